/*
 * Runs the frame loop that joins the device to the display tree. A frame reads the clock once,
 * then handles input, finished background work, timers, clips, frame handlers and tweens in that
 * order, and at last draws and frees detached nodes. The runtime under way is reached through one
 * global pointer, which the constructor sets and the destructor clears.
 */
#include "platform/Runtime.h"

#include <stdexcept>

#include "platform/Device.h"
#include "platform/display/Canvas.h"
#include "platform/input/InputDispatcher.h"
#include "platform/timeline/ClassSpace.h"

namespace platform {
namespace {

Runtime* current = nullptr;

void CollectPlayingClips(const Container& container, std::vector<Clip*>& clips) {
  for (Node* child : container.Children()) {
    const Container* inner = child->AsContainer();
    if (!inner) continue;
    Clip* clip = inner->AsClip();
    if (clip && clip->IsPlaying() && clip->TotalFrames() > 1) clips.push_back(clip);
    // Goes on below stopped clips too, so a playing clip inside a stopped one still advances.
    // Parents come before their children in the list.
    CollectPlayingClips(*inner, clips);
  }
}

}  // namespace

Runtime& TheRuntime() {
  if (!current) throw std::logic_error("there is no runtime");
  return *current;
}

double Random() { return TheDevice().Random(); }

Runtime::Runtime(Device& device)
    : device_(device),
      milliseconds_(device.Milliseconds()),
      classes_(std::make_unique<ClassSpace>()),
      stage_(Make<Stage>()),
      input_(std::make_unique<InputDispatcher>(*stage_, device.Facts().dpi)) {
  // A constructor that throws runs no destructor, so the first runtime stays current.
  if (current) throw std::logic_error("there is a runtime already");
  current = this;
  SetFailureReporter([&device](const std::string& what) { device.ReportFailure(what); });
  MeasureStage();
}

Runtime::~Runtime() {
  // The nodes go while TheRuntime still answers and failures can still be reported.
  stage_ = {};
  Node::FreeDetached();
  SetFailureReporter(nullptr);
  current = nullptr;
}

void Runtime::Run() {
  while (!hasQuit_) RunFrame();
}

void Runtime::RunFrame() {
  device_.WaitForFrame();
  milliseconds_ = device_.Milliseconds();
  TakeInput();
  for (const auto& done : device_.TakeCompletions()) RunGuarded(done);
  timers_.Advance(Now());
  AdvanceClips();
  stage_->enterFrame.Dispatch();
  tweens_.Advance(Now());
  stage_->exitFrame.Dispatch();
  UpdateCursor();
  if (device_.WantsFrame()) RunGuarded([this] { Draw(); });
  Node::FreeDetached();
}

void Runtime::Draw() {
  Canvas canvas(device_.DisplaySize());
  stage_->Draw(canvas, {});
  device_.Show(std::move(canvas).Finish());
}

void Runtime::TakeInput() {
  for (const InputEvent& event : device_.TakeEvents()) {
    // Measured before the event is sent on, so that its handlers find the new area.
    if (event.kind == InputEvent::Kind::kResize) MeasureStage();
    // The rest of this frame still runs; Run looks at the flag only between frames.
    if (event.kind == InputEvent::Kind::kQuit) hasQuit_ = true;
    input_->Dispatch(event);
  }
}

void Runtime::MeasureStage() {
  const Size size = device_.DisplaySize();
  stage_->area_ = {0, 0, static_cast<double>(size.width), static_cast<double>(size.height)};
}

// The list is made first, so a clip placed in this frame shows its first frame before it moves.
void Runtime::AdvanceClips() {
  std::vector<Clip*> clips;
  CollectPlayingClips(*stage_, clips);
  for (Clip* clip : clips) {
    // The step of an earlier clip in the list may have stopped this one or taken it off the stage.
    if (!clip->IsOnStage() || !clip->IsPlaying()) continue;
    // The last frame wraps to the first: of 5 frames, frame 4 goes to 4 % 5 + 1 = 5, and frame 5
    // to 0 + 1 = 1.
    RunGuarded([clip] { clip->GotoAndPlay(clip->CurrentFrame() % clip->TotalFrames() + 1); });
  }
}

void Runtime::UpdateCursor() {
  // The tree may have moved beneath a resting pointer, so the hover is brought up to date before
  // the cursor is chosen.
  input_->UpdateHover();
  const Cursor shown = input_->IsOverHandCursor() ? Cursor::kHand : Cursor::kArrow;
  device_.SetCursor(stage_->IsPointerVisible() ? shown : Cursor::kHidden);
}

}  // namespace platform
