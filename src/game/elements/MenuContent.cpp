/*
 * Holds the menu's views on one black ground, shows one at a time and scales them to the room
 * below the settings button. MenuButtons drives it: OnOpen and FadeIn on the way in, OnClose and
 * FadeOut on the way out, and SetToView when an icon is clicked. The views are kept in the order
 * of kMenuViews, so a name leads through IndexOfView to its holder and also decides to which side
 * it slides. Events refresh the levels and achievements and fit the panel to a new screen size.
 */
#include "game/elements/MenuContent.h"

#include <algorithm>

#include "game/Main.h"
#include "game/controllers/MenuController.h"
#include "game/elements/MenuButtons.h"
#include "game/elements/menu/HelpView.h"
#include "game/elements/menu/InfoView.h"
#include "game/elements/menu/LanguageView.h"
#include "game/elements/menu/LevelsView.h"
#include "game/elements/menu/SecretsView.h"
#include "game/tools/Callback.h"
#include "game/tools/DeviceCapabilities.h"
#include "game/tools/Helper.h"
#include "game/tools/SaveLoader.h"
#include "platform/Device.h"
#include "platform/display/Shape.h"

namespace game {
namespace {

constexpr double kGroundAlphaOverGarden = 0.9;
constexpr double kPanelFadeSeconds = 0.4;

constexpr double kDropIn = -20;
constexpr double kDropSeconds = 0.55;
constexpr double kLiftOut = -40;
constexpr double kLiftSeconds = 1.64;

constexpr double kAside = 200;  // where the other views wait, to the left or the right
constexpr double kSlideSeconds = 0.9;
constexpr double kCrossFadeSeconds = 0.45;
constexpr double kEntranceDelay = 0.05;

constexpr double kRoomToSwell = 5;  // for a pressed button on the bottom line
constexpr double kOverlapWithButton = 10;
constexpr double kTabletMargin = 0.12;  // both as parts of the area's shorter side
constexpr double kPhoneMargin = 0.04;

}  // namespace

void MenuContent::Start() {
  CustomFunctions::Start();
  bg_ = Add<Shape>();
  auto& helpHolder = Add<HelpView>(*this);
  auto& languageHolder = Add<LanguageView>(*this);
  levelsHolder_ = Add<LevelsView>(*this);
  achievementsHolder_ = Add<SecretsView>(*this);
  auto& infoHolder = Add<InfoView>(*this);
  // Must match kMenuViews, unlike the order above, in which the views are added as children.
  holders_ = {levelsHolder_, achievementsHolder_, helpHolder, languageHolder, infoHolder};

  Listen();
  languageHolder.SelectLanguageButton(SaveLoader::GetData("language").Text());
  Fit();
}

void MenuContent::Listen() {
  Callback::register_(CallbackEvent::buttonClicked, *this, [](const std::string& id) {
    if (id == "review") TheDevice().OpenLink(GetStoreLinkOfSpecialBuild(true));
  });
  Callback::register_(CallbackEvent::scaledContent, *this, [this] { Fit(); });
  Callback::register_(CallbackEvent::preCreatedLevel, *this, [](CustomFunctions& scene) {
    scene.PlaySoundOnEvent("Kitten_miauw", "kittenmauw");
  });
  Callback::register_(CallbackEvent::createdLevel, *this, [this] { UpdateAchievements(); });
  Callback::register_(CallbackEvent::DebugLevelsUnlock, *this, [this] { UpdateLevels(); });
  Callback::register_(CallbackEvent::DebugGameReset, *this, [this] {
    UpdateLevels();
    UpdateAchievements();
  });
}

void MenuContent::OnOpen() {
  currentView = kMenuViews.front();
  // Opaque over the title; over a garden a little of it shows through.
  bg_->SetAlpha(MenuController::me->IsActive() ? 1 : kGroundAlphaOverGarden);
  levelsHolder_->OnOpen();
  UpdateAchievements();
  if (!Main::MOBILE) Fit();
  // CreditsRollPopup reads this to tell whether it was opened from the menu or at the end of the
  // game.
  isOpen = true;
}

void MenuContent::FadeIn() {
  SetVisible(true);
  // FadeOut switched input off, so a reopened panel needs it back.
  SetTakesInput(true);
  StopTweens(*this);
  SetAlpha(0);
  Animate(*this, kPanelFadeSeconds).Alpha(1);

  for (const Handle<Container>& holder : holders_) {
    // The lift begun by OnClose takes 1.64 seconds, far longer than the panel's 0.4 second fade,
    // so it may still be running when the menu is opened again.
    StopTweens(holder);
    holder->SetVisible(false);
    holder->SetAlpha(0);
    holder->SetPosition({kAside, 0});
  }
  levelsHolder_->SetVisible(true);
  // SetToView leaves this off if the player last went to another view.
  levelsHolder_->SetTakesInput(true);
  levelsHolder_->SetPosition({0, kDropIn});
  Animate(levelsHolder_, kDropSeconds).Y(0).Alpha(1);
  Callback::execute(CallbackEvent::SwitchedMenuView, currentView);
}

void MenuContent::OnClose() {
  isOpen = false;
  // The panel has faded out long before the lift ends, so only its beginning is seen.
  Animate(holders_.at(IndexOfView(currentView)), kLiftSeconds).Y(kLiftOut);
}

void MenuContent::FadeOut() {
  // A quick tap meant for the garden must not land on another garden's icon.
  SetTakesInput(false);
  // Stops a fade in that is still running, so that the two do not both drive the alpha.
  StopTweens(*this);
  Animate(*this, kPanelFadeSeconds).Alpha(0).Then([this] { SetVisible(false); });
}

void MenuContent::SetToView(const std::string& view) {
  currentView = view;
  const size_t target = IndexOfView(view);
  for (size_t i = 0; i < holders_.size(); ++i) {
    const Handle<Container> holder = holders_[i];
    StopTweens(holder);
    // A view that is fading away must not catch a click meant for the one arriving.
    holder->SetTakesInput(i == target);
    // Fade and slide are separate tweens because they differ in length and easing: a leaving view
    // is hidden after 0.45 seconds, though its slide lasts 0.9.
    Tween fade = Animate(holder, kCrossFadeSeconds).Ease(ease::Linear);
    Tween slide = Animate(holder, kSlideSeconds).Ease(ease::QuartOut);
    if (i == target) {
      holder->SetVisible(true);
      fade.Alpha(1).Delay(kEntranceDelay);
      slide.Position({}).Delay(kEntranceDelay);
    } else {
      fade.Alpha(0).Then([holder] { holder->SetVisible(false); });
      // Views before the target wait on the left and later ones on the right, like their icons:
      // for target 2, views 0 and 1 go to -200 and views 3 and 4 to 200.
      slide.X(i < target ? -kAside : kAside);
    }
  }
  Callback::execute(CallbackEvent::SwitchedMenuView, view);
}

size_t MenuContent::IndexOfView(std::string_view view) {
  // An unknown name gives the size of the list, which is no valid index; in SetToView no view
  // would then match, and all would fade out.
  return std::ranges::find(kMenuViews, view) - kMenuViews.begin();
}

void MenuContent::UpdateLevels() { levelsHolder_->UpdateLevels(); }

void MenuContent::UpdateAchievements() { achievementsHolder_->UpdateAchievements(); }

// Whatever view is shown, it is the gardens that are measured, so all views have the same scale.
void MenuContent::Fit() {
  // From y = 0, wherever the language's letters put the title's garlands.
  const Rect drawn = levelsHolder_->LocalBounds();
  const Rect views = Rect::Between({drawn.x, 0}, drawn.BottomRight() + Point{0, kRoomToSwell});
  const Rect fitted = Helper::FitShowAll(views, AreaForViews());
  // The measured area starts at y = 0, so the fitted top is the panel's own y. Horizontally the
  // views are drawn around x = 0, which goes to the centre.
  SetPosition({fitted.Center().x, fitted.y});
  SetScale(fitted.width / views.width);

  bg_->Clear();
  // Comes after the position and scale, because it converts the device's rectangle back through
  // them to cover the whole screen. The extra unit on each side keeps the edges covered.
  bg_->FillRect(GlobalTransform().Inverse().Apply(Main::rectDevice).Inflated(1), platform::kBlack);
}

// Below the settings button, in the space of the layer that holds the panel.
Rect MenuContent::AreaForViews() const {
  const Container& layer = *Parent();
  const double top = MenuButtons::me->GetBottomButton() - kOverlapWithButton / layer.ScaleX();
  const Rect area = Rect::Between(layer.GlobalToLocal({0, top}),
                                  layer.GlobalToLocal(Main::rectDevice.BottomRight()));
  // The margins follow the shorter side. On a tablet 800 gives 96 all round; on a phone 400 gives
  // 16 at the left and right, 32 at the top and none at the bottom.
  const double side = std::min(area.width, area.height);
  if (DeviceCapabilities::isTablet()) return area.Inflated(-side * kTabletMargin);
  const double margin = side * kPhoneMargin;
  return Rect::Between(area.TopLeft() + Point{margin, 2 * margin},
                       area.BottomRight() - Point{margin, 0});
}

}  // namespace game
