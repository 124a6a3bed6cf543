/*
 * Paints one picture from a list of panels, without a window. Easel::Paint sets up a headless
 * device and a runtime with the fonts, makes one clip per panel, measures the clips to lay out a
 * grid, then draws each into its cell. The clips must stand on their frames before LayOut runs,
 * since it takes the area from their bounds. The panels share one clock, which is wound on between
 * them.
 */
#include "pack/look/Easel.h"

#include <algorithm>
#include <cmath>

#include "platform/Device.h"
#include "platform/Runtime.h"
#include "platform/display/Button.h"
#include "platform/display/Canvas.h"
#include "platform/headless/HeadlessDevice.h"
#include "platform/text/TextField.h"
#include "platform/timeline/Clip.h"
#include "platform/timeline/Skeleton.h"

namespace pack {
namespace {

using platform::Canvas;
using platform::Clip;

constexpr Rect kScreen{0, 0, 1284, 845};
constexpr double kSheetSide = 1800;
constexpr double kLargestScale = 4;
constexpr double kMargin = 6;
constexpr double kCaptionHeight = 22;
constexpr platform::Rgb kMarkColour = 0xE0115F;

// A clip on frame 3 of 10 goes to 4, and one on frame 10 goes to 1. A stopped clip stays, though
// the clips inside it still play.
void PlayChildren(Clip& clip) {
  for (Clip* child : clip.ChildrenOfType<Clip>()) {
    PlayChildren(*child);
    if (child->IsPlaying()) child->GotoAndPlay(child->CurrentFrame() % child->TotalFrames() + 1);
  }
}

// The symbol's own scripts are left out, so that it can stand on any frame.
Clip& ClipAt(const platform::Symbol& symbol, int frame, int after) {
  // Cleared in a copy, since the caller's symbol is shared and other panels may show it too.
  auto unscripted = std::make_shared<platform::Symbol>(symbol);
  unscripted->scripts.clear();
  Clip& clip = platform::Make<Clip>(SymbolPtr(unscripted));
  // With frame 3 and after 2 the steps run from 2 to 5: the clip goes to 2, 3, 3 and 3, while its
  // nested clips are played on four times, each time before the clip itself moves.
  for (int step = 2; step <= frame + after; ++step) {
    PlayChildren(clip);
    clip.GotoAndStop(std::min(step, frame));
  }
  return clip;
}

// Figures breathe and blink by the clock. Each panel shows its frame at the moment it would come
// in a clip that started with the clock, rather than every figure at the clock's start.
void WindClockTo(platform::Runtime& runtime, int frame) {
  // Time only runs forward here: if the due moment has passed, no frame runs.
  const double due = (frame - 1) * 1000.0 / platform::kFramesPerSecond;
  while (runtime.FrameMilliseconds() < due) runtime.RunFrame();
}

void Write(Canvas& canvas, const std::string& text, Point where, platform::Rgb colour) {
  const platform::TextBlock block{
      .text = text, .font = "Mali Regular", .size = 15, .color = colour};
  platform::Make<platform::TextField>(block).Draw(canvas, {Matrix::Translation(where)});
}

void MarkHotSpots(Canvas& canvas, const platform::Container& parent, const Matrix& view) {
  for (const auto* child : parent.ChildrenOfType<platform::Container>()) {
    MarkHotSpots(canvas, *child, view);
  }
  for (const auto* button : parent.ChildrenOfType<platform::Button>()) {
    const Rect bounds = view.Apply(button->GlobalBounds());
    canvas.Fill(platform::RoundedOutline(bounds), kMarkColour, {.alpha = 0.3});
    Write(canvas, button->Name(), bounds.TopLeft(), platform::kBlack);
  }
}

// The layer must hold a performance, or std::get throws, and that needs at least one pose. The
// first pose is marked, whatever the panel's frame.
void MarkBones(Canvas& canvas, const platform::Layer& layer, const Matrix& view) {
  const auto& performance = *std::get<std::shared_ptr<const platform::Performance>>(layer.content);
  const platform::Rig& rig = *performance.rig;
  const platform::Skeleton skeleton(rig, performance.poses.front().bones);
  for (int bone = 0; bone < std::ssize(rig.bones); ++bone) {
    const Point joint = (view * skeleton.Of(bone)).Apply(rig.bones[bone].pivot);
    canvas.FillRing(joint, 1.5, 4, kMarkColour, {});
  }
}

struct Layout {
  Rect area;
  int columns = 1;
  int rows = 1;
  double scale = 1;
  double captionHeight = 0;

  Point CellSize() const { return {area.width * scale, area.height * scale + captionHeight}; }
  Rect Cell(int index) const {
    const auto [row, column] = std::div(index, columns);
    return {column * CellSize().x, row * CellSize().y + captionHeight, area.width * scale,
            area.height * scale};
  }
};

Layout LayOut(const Easel& easel, const std::vector<Clip*>& clips) {
  Rect shown;
  for (const Clip* clip : clips) shown = shown.Union(clip->LocalBounds());
  const bool isScene = shown.width >= kScreen.width && shown.height >= kScreen.height;
  // A scene that starts less than 321 to the left and 211.25 above is framed by the screen. One
  // centred on its origin, starting at -642, is shown whole instead.
  const bool isOnScreen = shown.x > -kScreen.width / 4 && shown.y > -kScreen.height / 4;
  const int count = int(clips.size());

  Layout layout{easel.area.value_or(isScene && isOnScreen ? kScreen : shown.Inflated(kMargin))};
  // Solves columns * width = 1.2 * rows * height with rows = count / columns. For 24 panels of 100
  // by 200 this is the root of 57.6, about 7.6, so 8 columns and 3 rows.
  const double square = std::sqrt(1.2 * count * layout.area.height / layout.area.width);
  layout.columns =
      std::clamp(easel.columns > 0 ? easel.columns : int(std::round(square)), 1, count);
  layout.rows = (count + layout.columns - 1) / layout.columns;
  const double side = count == 1 ? kScreen.width : kSheetSide;
  // The tighter side decides: 8 columns of 100 allow 1800 / 800 = 2.25 and 3 rows of 200 allow 3,
  // so the scale is 2.25. Caption strips are not counted.
  layout.scale =
      easel.scale.value_or(std::min({kLargestScale, side / (layout.columns * layout.area.width),
                                     side / (layout.rows * layout.area.height)}));
  layout.captionHeight = count == 1 ? 0 : kCaptionHeight;
  return layout;
}

}  // namespace

platform::Pixels Easel::Paint(const std::vector<Panel>& panels) const {
  platform::HeadlessDevice device;
  platform::Runtime runtime(device);
  for (const platform::FontAsset& font : fonts) runtime.GetFonts().Register(font);

  // Held, since a frame frees the nodes that nothing holds.
  std::vector<platform::Kept<Clip>> held;
  const auto hold = [&held](Clip& clip) { return held.emplace_back(clip).Get(); };
  std::vector<Clip*> clips;
  clips.reserve(panels.size());
  for (const Panel& panel : panels)
    clips.push_back(hold(ClipAt(*panel.symbol, panel.frame, after)));
  const Clip* behind = backdrop ? hold(ClipAt(*backdrop, 1, 0)) : nullptr;
  const Layout layout = LayOut(*this, clips);
  const Rect sheet{0, 0, layout.CellSize().x * layout.columns, layout.CellSize().y * layout.rows};

  Canvas canvas({int(std::lround(sheet.width)), int(std::lround(sheet.height))});
  canvas.Fill(platform::RoundedOutline(sheet.Inflated(2)), paper, {});
  for (int index = 0; index < std::ssize(clips); ++index) {
    const Rect cell = layout.Cell(index);
    // Brings the area's corner to the cell's: with area.x -50, scale 2 and cell.x 300 the shift is
    // 400, and -50 * 2 + 400 is 300 again.
    const Matrix view = Matrix::Compose(cell.TopLeft() - layout.area.TopLeft() * layout.scale,
                                        layout.scale, layout.scale, 0);
    WindClockTo(runtime, panels[index].frame + after);
    canvas.PushClip(platform::RoundedOutline(cell), {});
    if (behind) behind->Draw(canvas, {view});
    clips[index]->Draw(canvas, {view});
    if (showsHotSpots) MarkHotSpots(canvas, *clips[index], view);
    if (showsBones) MarkBones(canvas, panels[index].symbol->layers.front(), view);
    // Taken off before the caption, which lies outside the cell.
    canvas.PopClip();
    if (layout.captionHeight > 0) {
      Write(canvas, panels[index].caption, {cell.x, cell.y - kCaptionHeight - 4}, kMarkColour);
    }
  }
  return device.Shot(std::move(canvas).Finish());
}

}  // namespace pack
