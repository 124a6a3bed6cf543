#include "bench/Floor.h"

#include "platform/display/Canvas.h"
#include "platform/sdl/Renderer.h"

namespace bench {
namespace {

constexpr platform::Rgb kAnyColor = 0x336699;

platform::DrawList FullScreenQuad(platform::Device& device) {
  const platform::Size size = device.DisplaySize();
  const platform::Rect screen(0, 0, size.width, size.height);
  platform::Canvas texture(size);
  texture.Fill(platform::RoundedOutline(screen), kAnyColor, {});
  platform::Canvas canvas(size);
  canvas.Draw(platform::Picture{device.Snapshot(std::move(texture).Finish()), screen, screen}, {});
  return std::move(canvas).Finish();
}

}  // namespace

Floor::Floor(platform::HeadlessDevice& device) : device_(device), quad_(FullScreenQuad(device)) {}

double Floor::Time(Clock clock) {
  platform::Renderer& renderer = device_.StartedRenderer();
  renderer.RehearseAsItIs(quad_);  // so that its texture is made, and in the caches
  const Stopwatch watch(clock);
  renderer.RehearseAsItIs(quad_);
  return watch.Milliseconds();
}

}  // namespace bench
