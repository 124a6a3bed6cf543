#include "game/elements/Textbox.h"

#include <algorithm>
#include <map>

#include "game/ClipFlags.h"
#include "game/Main.h"
#include "game/tools/Helper.h"
#include "platform/Device.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"
#include "platform/text/TextField.h"

namespace game {
namespace {

constexpr int kPlainFrame = 1;   // drawn by code, so that its corners are not stretched
constexpr int kSquareFrame = 5;  // as high as it is wide
constexpr double kWidthWithoutLimit = 1000;
constexpr double kMarginPerPoint = 0.9;
constexpr double kInkFringe = 2;
constexpr double kLiveTextThickness = -25;
constexpr Rgb kEdgeColor = 0x43302F;  // the drawings' ink, which sets a white box off from snow
constexpr double kEdgeThickness = 2;

double CornerRadius(double width, double height) {
  constexpr double kUsualArea = 410 * 130;
  return (25 + 10 * width * height / kUsualArea) / 2;
}

// Pixels to the unit that keep a button's face sharp when the game fills this screen.
double FaceDensity() {
  constexpr double kLeast = 2;
  constexpr double kMost = 4;
  return std::clamp(kLeast * TheDevice().Facts().screen.height / Main::HEIGHT, kLeast, kMost);
}

}  // namespace

Textbox::Textbox(const TextboxStyle& style)
    : Clip("TextboxMC"),
      backgroundFrame(style.backgroundFrame),
      textAsBitmap(style.textAsBitmap),
      textField(Get<TextField>("textField")),
      textBoxBg(Get<Clip>("textBoxBg")),
      textAndBgHolder_(Add<Container>()) {
  SetTakesInput(false);
  textBoxBg->GotoAndStop(backgroundFrame);
  Flags(textBoxBg).ignoreCustomPlayback = true;
  tfDimensions_ = {textField->Width(), textField->Height()};
  origDimensions_ = {textBoxBg->Width(), textBoxBg->Height()};

  if (style.textSize != TextboxStyle::kDrawnSize) {
    platform::TextFormat format = textField->Format();
    format.size = 2 * style.textSize;
    textField->SetFormat(format);
  }
  textField->SetThickness(textAsBitmap ? 0 : kLiveTextThickness);
  textField->SetBoxWidth(style.widthLimit == kUnlimited ? kWidthWithoutLimit : style.widthLimit);

  textAndBgHolder_.AddChild(textBoxBg);
  plainBackground_ = textAndBgHolder_.Add<Shape>();
  if (textAsBitmap) {
    textField->RemoveFromParent();
    bitmap_ = textAndBgHolder_.Add<Bitmap>();
  } else {
    textAndBgHolder_.AddChild(textField);
  }
}

Textbox::~Textbox() = default;

void Textbox::Rebuild() {
  const double margin = textField->Format().size * kMarginPerPoint;
  const Rect ink = Helper::GetExactBoundsFromTextfield(textField);
  const double width = (ink.width + 2 * margin) / tfDimensions_.x * origDimensions_.x;
  const double height = textAsBitmap
                            ? GetStaticHeightFor(textField->Format()) + 2 * margin
                            : (ink.height + 2 * margin) / tfDimensions_.y * origDimensions_.y;
  FitBackground({width, backgroundFrame == kSquareFrame ? width : height});

  // The letters' middle is the box's origin.
  if (textAsBitmap) {
    bitmap_->SetPicture(
        Helper::CreateBitmapdataFromTextfield(textField, FaceDensity(), kInkFringe));
    bitmap_->SetPosition(ink.Center() * -1);
  } else {
    textField->SetPosition(ink.Center() * -1);
    // The field is far larger than its text; this keeps the rest out of the box's bounds.
    textField->SetMask(platform::Mask{ink.Inflated(kInkFringe)});
  }
  if (RebuildDoneCallback) RebuildDoneCallback();
}

double Textbox::GetStaticHeightFor(const platform::TextFormat& format) {
  static std::map<std::pair<std::string, double>, double> cachedStaticHeights;
  double& height = cachedStaticHeights[{format.font, format.size}];
  if (height == 0) {
    auto& field = Make<TextField>();
    field.SetFormat(format);
    field.SetText("e");
    height = Helper::GetExactBoundsFromTextfield(field).height;
  }
  return height;
}

void Textbox::FitBackground(Point size) {
  textBoxBg->ScaleToWidth(size.x);
  textBoxBg->ScaleToHeight(size.y);
  textBoxBg->SetPosition(textBoxBg->Position() - textBoxBg->Bounds().Center());

  plainBackground_->Clear();
  if (backgroundFrame != kPlainFrame) return;
  textBoxBg->SetVisible(false);
  const Rect area = textBoxBg->Bounds();
  const double radius = CornerRadius(size.x, size.y);
  // The white ends under the edge, so that no pale fringe shows around it.
  constexpr double kInset = kEdgeThickness / 2;
  plainBackground_->FillRect(area.Inflated(-kInset), platform::kWhite, radius - kInset);
  plainBackground_->StrokeRect(area, kEdgeColor, radius, kEdgeThickness);
}

TextButton::TextButton(Textbox& face) : inner(face) {
  AddChild(face);
  face.holder = this;
  face.SetTakesInput(true);
}

}  // namespace game
