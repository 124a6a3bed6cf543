/*
 * Plays a symbol's timeline: as the frame changes, children are made, placed or removed, and the
 * frame's script runs. Jumps end in Land, which brings the layers up to date before it runs the
 * script. Scripts and new children can cause another jump from within Land, so frame_ and a slot's
 * placement are written before anything that may call back.
 */
#include "platform/timeline/Clip.h"

#include <algorithm>
#include <stdexcept>

#include "platform/Runtime.h"
#include "platform/timeline/ClassSpace.h"
#include "platform/timeline/LayerNodes.h"
#include "platform/timeline/Symbol.h"

namespace platform {
namespace {

std::shared_ptr<const Symbol> EmptySymbol() {
  static const auto empty = std::make_shared<const Symbol>();
  return empty;
}

// Null when the layer is empty on that frame.
const Placement* PlacementOn(const Layer& layer, int frame) {
  // Placements must be sorted by frame. With some at 1, 5 and 9, frame 7 finds 9 as the next one
  // and so uses the one at 5.
  const auto next = std::ranges::upper_bound(layer.placements, frame, {}, &Placement::frame);
  return next != layer.placements.begin() && next[-1].present ? &next[-1] : nullptr;
}

}  // namespace

Clip::Clip() : Clip(EmptySymbol()) {}

Clip::Clip(std::string_view symbolName) : Clip(Classes().GetSymbol(symbolName)) {}

Clip::Clip(std::shared_ptr<const Symbol> symbol)
    : symbol_(std::move(symbol)), slots_(symbol_->layers.size()) {
  asClip_ = this;
  // frame_ is still 0 here, so Land does not take frame 1 for the current one and return early.
  Land(1);
}

bool Clip::HasClass() const { return !compiledClass_.empty() || symbol_->hasClass; }

const std::string& Clip::ClassName() const {
  return compiledClass_.empty() ? symbol_->name : compiledClass_;
}

Clip& Clip::MakeAnother() const {
  return compiledClass_.empty() ? Make<Clip>(symbol_) : Classes().Create(compiledClass_);
}

int Clip::TotalFrames() const { return symbol_->frameCount; }

std::string_view Clip::CurrentLabel() const {
  std::string_view nearest;
  int nearestFrame = 0;
  // The search relies on no frame order among the labels. With labels on 3 and 10, frame 7 gives
  // the one on 3; on frame 2 the result is empty.
  for (const auto& [label, frame] : symbol_->labels) {
    if (frame > frame_ || frame <= nearestFrame) continue;
    nearest = label;
    nearestFrame = frame;
  }
  return nearest;
}

int Clip::FrameNumber(const FrameRef& frame) const {
  if (!frame) return frame_;
  if (frame.label.empty()) return std::clamp(frame.number, 1, TotalFrames());
  const auto found = symbol_->labels.find(frame.label);
  if (found == symbol_->labels.end()) {
    throw std::runtime_error(Name() + " (" + symbol_->name + ") has no label " + frame.label);
  }
  return found->second;
}

void Clip::GotoAndPlay(const FrameRef& frame) {
  // Resolved first, so that an unknown label throws with the clip unchanged. Play comes before
  // Land so that a stop in the landing frame's script holds.
  const int number = FrameNumber(frame);
  Play();
  Land(number);
}

void Clip::GotoAndStop(const FrameRef& frame) {
  const int number = FrameNumber(frame);
  Stop();
  Land(number);
}

void Clip::PlayAfresh(int frame) {
  if (frame != frame_) return GotoAndPlay(frame);
  Play();
  RunScript();
}

void Clip::SetFrameScript(int frame, std::function<void()> script) {
  ownScripts_[frame] = std::move(script);
}

void Clip::Land(int frame) {
  if (frame == frame_) return;
  frame_ = frame;
  // UpdateLayer reads frame_ itself, so after a nested jump the remaining layers go straight to
  // the newer frame.
  for (std::size_t index = 0; index < slots_.size(); ++index) UpdateLayer(index);
  // A new child's first script may already have sent this clip elsewhere.
  if (frame_ == frame) RunScript();
}

void Clip::UpdateLayer(std::size_t index) {
  const Layer& layer = symbol_->layers[index];
  Slot& slot = slots_[index];
  const Placement* placement = PlacementOn(layer, frame_);
  const Placement* previous = std::exchange(slot.placement, placement);
  if (placement == previous) return;

  if (!placement) {
    if (Node* child = std::exchange(slot.child, nullptr).Get()) RemoveChild(*child);
  } else if (previous) {
    // The layer keeps its child from one placement to the next, so the child's own state carries
    // over.
    if (slot.child) slot.child->Place(*placement);
  } else {
    Node& child = MakeLayerNode(symbol_, layer);
    if (!slot.placement || slot.child) return;  // overtaken by a jump, as in Land
    slot.child = child;
    // Takes the slot's placement, not the local one, because a jump while the child was being made
    // may have moved the layer on.
    child.Place(*slot.placement);
    AddChildAtDepth(child, static_cast<int>(index));
  }
}

void Clip::RunScript() {
  if (const auto own = ownScripts_.find(frame_); own != ownScripts_.end()) {
    const std::function<void()> script = own->second;  // it may replace itself
    // An own script runs instead of the symbol's actions for that frame, not in addition to them.
    script();
  } else if (const auto drawn = symbol_->scripts.find(frame_); drawn != symbol_->scripts.end()) {
    for (const Action& action : drawn->second) Perform(action);
  }
}

void Clip::Perform(const Action& action) {
  switch (action.kind) {
    case Action::Kind::kStop:
      return Stop();
    case Action::Kind::kGotoAndPlay:
      return GotoAndPlay(action.frame);
    case Action::Kind::kGotoAndStop:
      return GotoAndStop(action.frame);
    case Action::Kind::kSend:
      return TheRuntime().sentByFrameScript.Emit(action.event);
    case Action::Kind::kCountLoop:
      ++loops_played_;
      return;
    case Action::Kind::kStopOnLoopCount:
      // loops_played_ starts at 1, so a count of 3 is reached after two kCountLoop actions.
      if (loops_played_ >= action.count) GotoAndStop(action.frame);
      return;
  }
}

}  // namespace platform
