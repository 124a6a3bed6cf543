/*
 * Tests handles that empty when their object dies, and signals whose listeners live as long as
 * their owner. Listeners may take fewer arguments than are sent, and may destroy their owner or
 * the signal itself while it is being emitted.
 */
#include "platform/lifetime/Signal.h"

#include <gmock/gmock.h>

#include <optional>
#include <string>

#include "platform/lifetime/Handle.h"

namespace platform {
namespace {

static_assert(std::is_constructible_v<Handler<int, const char*>, void (*)(int)>);
// Only leading arguments may be taken: one that skips the int is refused, and so is one that wants
// more than is sent.
static_assert(!std::is_constructible_v<Handler<int, const char*>, void (*)(const char*)>);
static_assert(!std::is_constructible_v<Handler<int>, void (*)(int, int)>);

TEST(Handle, EmptiesWithItsObjectAndThenThrows) {
  std::optional<Object> object(std::in_place);
  const Handle<Object> handle = *object;
  EXPECT_EQ(handle.Get(), &*object);

  // The handle must not mistake the newcomer for its old object, as a bare pointer would.
  object.emplace();  // another one at the same address
  EXPECT_FALSE(handle);
  EXPECT_THROW(handle->EndTasks(), std::logic_error);
}

TEST(Signal, ListenersTakeTheLeadingArgumentsAndEndWithTheirOwner) {
  const LiveCounts before = LiveCounts::Current();
  Signal<int, const std::string&> signal;
  std::string heard;
  {
    Object owner;
    signal.Connect(owner, [&] { heard += "-"; });
    signal.ConnectOnce(owner, [&](int number) { heard += std::to_string(number); });
    signal.Connect(owner, [&](int, const std::string& word) { heard += word; });
    signal.Emit(1, "a");
    signal.Emit(2, "b");
  }
  // The signal is still alive here, so the listeners must have gone with their owner alone.
  EXPECT_EQ(LiveCounts::Current(), before);
  signal.Emit(3, "c");
  EXPECT_EQ(heard, "-1a-b");
}

TEST(Signal, APassSurvivesWhateverItsListenersDo) {
  std::optional<Signal<>> signal(std::in_place);
  std::optional<Object> doomed(std::in_place);
  Object owner;
  std::string heard;
  signal->Connect(*doomed, [&] {
    // The running listener ends its own owner and then goes on using its captures, so it must be
    // kept alive until it returns. The listener connected below must wait for a later pass.
    doomed.reset();
    signal->Connect(owner, [&] { heard += "late "; });
    heard += "first ";
  });
  signal->Connect(*doomed, [&] { heard += "ended "; });
  signal->Connect(owner, [&] {
    // The signal goes away in the middle of its own pass.
    signal.reset();
    heard += "last";
  });
  signal->Emit();
  EXPECT_EQ(heard, "first last");
}

}  // namespace
}  // namespace platform
