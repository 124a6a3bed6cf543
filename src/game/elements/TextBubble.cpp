/*
 * Joins a text box to the end of a tail and brings both in. SetTail picks the tail's drawing, puts
 * the box at its marker and, if the tail is animated, hides the box while a tween watches for the
 * tail's last frame. The box then slides out from the tail. Rebuilding the text places the box
 * again, as its size may have changed.
 */
#include "game/elements/TextBubble.h"

#include <algorithm>
#include <cmath>

#include "game/LevelFunctions.h"
#include "game/Main.h"
#include "game/controllers/GraphicsController.h"
#include "game/elements/Textbox.h"
#include "game/tools/Callback.h"
#include "game/tools/Helper.h"

namespace game {
namespace {

constexpr char kOpening[] = "opening";  // hides the box's edge where the tail joins it
constexpr double kWidthLimit = 380;
constexpr double kPlaceholderSeconds = 1'000'000;
constexpr double kPopInSeconds = 0.4;
constexpr double kPopInOvershoot = 1.2;
constexpr double kSidewaysReach = 35;  // a marker further up or down has its box above or below
constexpr double kOverhang = 30;

constexpr double kHeldBackScale = 0.5;
constexpr double kLongestTailSeconds = 100;
constexpr double kSlideDistance = 40;
constexpr double kSlideSeconds = 0.5;

}  // namespace

TextBubble::TextBubble(LevelFunctions& owner, Point root, std::string key,
                       const BubbleOptions& options)
    : Clip("TextBubbleMC"),
      text(std::move(key)),
      secondsToExist(options.secondsToExist),
      textbox(owner.CreateTextbox(text, {.backgroundFrame = options.backgroundFrame,
                                         .widthLimit = kWidthLimit,
                                         .textAsBitmap = false})),
      stayInBounds(options.stayInBounds),
      owner_(owner) {
  // Every bubble makes one timer, so that the timers after it are numbered alike either way.
  if (secondsToExist == kUnlimited) {
    dummyTimer_ = owner.OnSecondsPassed(kPlaceholderSeconds, [] {});
  } else {
    owner.OnSecondsPassed(secondsToExist,
                          [&owner, bubble = Handle(this)] { owner.RemoveTextBubble(bubble); });
  }

  Flags(*this).dontSave = true;
  SetTakesInput(false);
  SetPosition(root);
  AddChild(textbox);
  AddChild(Get<Clip>(kOpening));
  textbox.RebuildDoneCallback = [this] { DetermineTextboxPosition(); };
  SetTail(options.tailFrame);
  SetScale(0);
  Animate(*this, kPopInSeconds).Scale(1).Ease(ease::BackOut(kPopInOvershoot));
}

void TextBubble::SetTail(int frame) {
  // This also ends the watch and the slide of the previous tail, which may have left the box
  // transparent and at half scale; hence the two resets.
  StopTweens(textbox);
  textbox.SetAlpha(1);
  textbox.SetScale(1);
  tail_->GotoAndStop(frame);
  Get<Clip>(kOpening).GotoAndStop(frame);
  textboxPointer_->SetVisible(false);
  DetermineTextboxPosition();
  DetermineDelayTextbox();
  Callback::execute(CallbackEvent::SetTail, *this, frame);
}

void TextBubble::DetermineTextboxPosition() {
  // The marker is moved from the tail's space to the bubble's, where the box is placed.
  const Point marker = tail_->Transform().Apply(textboxPointer_->Position());
  const Rect background = textbox.textBoxBg->Bounds();
  // Half the background's size puts the box's near edge on the marker. With the marker at (10,
  // -60) and a background 80 high, the offset is (0, -40) and the centre (10, -100), so the lower
  // edge is at -60.
  textbox.off = std::abs(marker.y) > kSidewaysReach
                    ? Point{0, Helper::sign(marker.y) * background.height / 2}
                    : Point{Helper::sign(marker.x) * background.width / 2, 0};
  textbox.SetPosition(marker + textbox.off);
  if (stayInBounds) StayWithinBounds();
}

void TextBubble::DetermineDelayTextbox() {
  const Handle<Clip> tail = AnimatedTail();
  if (!tail) return;
  textbox.SetAlpha(0);
  textbox.SetScale(kHeldBackScale);
  // The tween changes nothing itself; it only runs a check at each step. A tail has to finish
  // within its duration for the box to appear.
  tailWatch_ = Animate(textbox, kLongestTailSeconds).OnStep([this, tail] {
    if (tail->CurrentFrame() == tail->TotalFrames()) SlideTextboxOut();
  });
}

void TextBubble::StayWithinBounds() {
  // During construction there is no parent yet, so the bounds can only be applied by a call after
  // the bubble has been added.
  if (!Parent()) return;
  // The camera moves the scene but not the popups, so each has a game space of its own.
  const Container& popups = *GraphicsController::popups;
  const Container& space = popups.Contains(*this) ? popups : *GraphicsController::contentHolder;
  const Matrix toGameSpace = space.GlobalTransform().Inverse() * Parent()->GlobalTransform();
  // A space scaled to nothing has no inverse, which the last line needs.
  if (toGameSpace.Determinant() == 0) return;

  // As it will be when it has popped in and its box has come out.
  const Rect box = Matrix::Translation(textbox.Position()).Apply(textbox.LocalBounds());
  const Rect bounds =
      (toGameSpace * Matrix::Translation(Position())).Apply(box.Union(tail_->Bounds()));
  // A left edge at -50 gives a shift of 20, and a right edge 50 past the game's width gives -20.
  // If both stick out, the minimum lets the right side win.
  const double shift =
      std::min(std::max(0.0, -kOverhang - bounds.x), Main::WIDTH + kOverhang - bounds.Right());
  if (shift == 0) return;
  SetPosition(toGameSpace.Inverse().Apply(toGameSpace.Apply(Position()) + Point{shift, 0}));
}

// The watch notices the last frame at its next step and then lets the box out.
void TextBubble::FinishTailAnimation() {
  if (Clip* tail = AnimatedTail()) owner_->GotoAndStop(*tail, tail->TotalFrames());
}

void TextBubble::Remove() { owner_->RemoveTimerObj(dummyTimer_); }

Clip* TextBubble::AnimatedTail() const {
  std::vector<Clip*> clips = tail_->ChildrenOfType<Clip>();
  std::erase(clips, textboxPointer_.Get());
  return clips.empty() ? nullptr : clips.back();
}

void TextBubble::SlideTextboxOut() {
  // Without this the next step would start the slide again.
  tailWatch_.Stop();
  const Point place = textbox.Position();
  // The box starts 40 units back towards the tail: with an offset of (0, -50), a box bound for
  // (10, -110) starts at (10, -70). A zero offset has no direction, so the box then only grows and
  // fades in.
  if (const double length = textbox.off.Length(); length > 0) {
    textbox.SetPosition(place - textbox.off * (kSlideDistance / length));
  }
  Animate(textbox, kSlideSeconds).Position(place).Scale(1).Alpha(1).Ease(ease::BackOut());
}

}  // namespace game
