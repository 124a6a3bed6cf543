/*
 * Sets the game up for a touch device in two steps. Joining the stage fills in the device
 * switches, makes the two controllers and adds the game root; the InitedMain callback then
 * initialises the controllers and connects the stage's signals. From there on activation and
 * deactivation set the idle mode and the global volume as a pair, and the opening of the credits
 * popup leads to a request for a rating.
 */
#include "game/MainAir.h"

#include "game/Main.h"
#include "game/controllers/SoundController.h"
#include "game/elements/Popup.h"
#include "game/tools/Callback.h"
#include "game/tools/Helper.h"
#include "game/tools/SaveLoader.h"
#include "game/tools/Settings.h"
#include "platform/Device.h"

namespace game {
namespace {

constexpr double kReviewDelaySeconds = 2;

}  // namespace

MainAir::MainAir() {
  addedToStage.ConnectOnce(*this, [this] { added(); });
}

void MainAir::added() {
  const platform::Size screen = TheDevice().Facts().screen;
  Main::MOBILE = true;
  Main::rectDevice = {0, 0, 1.0 * screen.width, 1.0 * screen.height};

  adapter_.emplace();
  camera_.emplace();
  // Registered before the root is added, so that the callback is heard however early the root
  // sends it.
  Callback::registerOnce(CallbackEvent::InitedMain, *this, [this] { InitedMain(); });
  TheStage().Add<Main>();
  SetUpReviews();
}

void MainAir::InitedMain() {
  adapter_->Init();
  camera_->Init();
  TheStage().clicked.Connect(*this, [this](const PointerEvent& click) { clickAnywhere(click); });
  TheStage().activated.Connect(*this, [this] { onAppActivated(); });
  TheStage().deactivated.Connect(*this, [this] { onAppDeactivated(); });
  onAppActivated();  // the first activation came while the logo showed
}

void MainAir::SetUpReviews() {
  TheDevice().Store().ReportLaunch(Settings::me->androidStoreId, Settings::me->iosStoreId);
  if (SaveLoader::GetData("shownRating").Flag()) return;

  outroWatch_ = Callback::register_(CallbackEvent::openedPopup, *this, [this](Popup& popup) {
    if (popup.ClassName() != Main::GetCreditsOutroPopup()) return;
    // Gives the watch up before the delay starts, so that a second opening of the popup cannot
    // start a second timer.
    Callback::unregister(outroWatch_);
    Helper::SetTimer(*this, kReviewDelaySeconds, [this] {
      TryRatingRequest();
      // Saved whatever the request returned: a store without reviews is not tried again on the
      // next launch either.
      SaveLoader::SetData("shownRating", true);
    });
  });
}

bool MainAir::TryRatingRequest() {
  platform::Reviews& store = TheDevice().Store();
  return store.IsSupported() && store.Request();
}

void MainAir::clickAnywhere(const PointerEvent& click) {
  Callback::execute(CallbackEvent::didTap, click.position);
}

void MainAir::onAppActivated() {
  TheDevice().SetIdleMode(platform::IdleMode::kKeepAwake);
  SoundController::SetGlobalVolume(1);
}

void MainAir::onAppDeactivated() {
  TheDevice().SetIdleMode(platform::IdleMode::kNormal);
  SoundController::SetGlobalVolume(0);
}

}  // namespace game
