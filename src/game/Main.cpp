/*
 * Brings the game up in stages, then drives it frame by frame and records progress. Joining the
 * stage opens the save store and shows the logo; Init constructs the controllers and streams the
 * first packages, Init2 builds the title behind the logo, and StartGame lets input and updates
 * through. The later stages use the static pointers of the controllers made earlier, so their
 * order matters. From then on the levels report through the callback bus, and the handlers here
 * write the level reached into the save store.
 */
#include "game/Main.h"

#include <algorithm>
#include <optional>

#include "game/CustomFunctions.h"
#include "game/DesktopLayout.h"
#include "game/controllers/DebugController.h"
#include "game/controllers/GraphicsController.h"
#include "game/controllers/LevelController.h"
#include "game/controllers/MenuController.h"
#include "game/controllers/PlaybackController.h"
#include "game/controllers/SaveController.h"
#include "game/controllers/SoundController.h"
#include "game/elements/CinematicBars.h"
#include "game/elements/Fader.h"
#include "game/elements/MenuButtons.h"
#include "game/elements/MenuContent.h"
#include "game/elements/StartupLogo.h"
#include "game/tools/Callback.h"
#include "game/tools/LanguageClass.h"
#include "game/tools/SaveLoader.h"
#include "game/tools/Streamer.h"
#include "game/tools/TextfieldHandler.h"
#include "platform/Device.h"
#include "platform/storage/Files.h"

namespace game {
namespace {

// Counted from added, so loading time is part of it: after 2000 ms of loading the logo stays about
// 1000 more, after 5000 the game starts at the next check.
constexpr double kLogoMilliseconds = 3000;

// Never lowers the stored value, so replaying an early level costs nothing: with 7 stored, level 3
// leaves 7 and level 8 makes it 8.
void RaiseHighestReached(int level) {
  const std::string key = LevelController::me->GetCompletedLevelsString();
  SaveLoader::SetData(key, std::max(level, SaveLoader::GetData(key).Integer()));
}

}  // namespace

// In the order of creation, which is also the order in which they hear the bus.
struct Main::Services {
  // Not optional like the rest, because the store is opened before Init constructs the
  // controllers. As the first member it is also destroyed last.
  SaveLoader store;
  // Filled in developer mode only, so users of DebugController::me have to test it for null.
  std::optional<DebugController> debug;
  std::optional<SoundController> sound;
  std::optional<PlaybackController> playback;
  std::optional<LevelController> levels;
  std::optional<GraphicsController> graphics;
  std::optional<MenuController> menu;
  std::optional<SaveController> snapshots;
  std::optional<LanguageClass> language;
};

// The switches are static and would carry over from one Main to the next. MOBILE becomes false
// here too, so set it after this call and before Main joins the stage.
void Main::ResetSwitches() {
  MOBILE = DEBUG = FULLSCREEN = preventNextStepHack = loadingGame = false;
  SOUND_ENABLED = MUSIC_ENABLED = true;
  LevelFunctions::cinematicBarsPresent = false;
  rectDevice = scaledGameRect = {};
}

Main::Main() : services_(std::make_unique<Services>()) {
  addedToStage.ConnectOnce(*this, [this] { added(); });
}

Main::~Main() = default;

void Main::added() {
  // Taken first, so that the logo's minimum time covers everything that follows.
  lastGetTimerInit_ = NowMilliseconds();
  UpdateInput();
  OpenSaveStore();
  if (!MOBILE) {
    rectDevice = TheStage().Area();
    FitWindowToScreen();
  }
  qnLogoHolder_ = TheStage().Add<StartupLogo>();
  qnLogoHolder_->FadeIn([this] { Init(); });
}

// The save name and the choice between file and other storage must be settled before Load reads
// anything. The build number is written after Load, so loaded data cannot put an older one back.
// Developer mode is switched on by the mere existence of a folder.
void Main::OpenSaveStore() {
  SaveLoader::SetSaveName(kTitle);
  DEBUG =
      platform::FolderExists(SaveLoader::getBaseFile() + "/" + SaveLoader::saveFolder + "debug");
  SaveLoader::SetSaveToFile(!MOBILE);
  SaveLoader::me->Load();
  SaveLoader::SetData("buildID", BUILD_ID);
}

void Main::EnterDeveloperMode() {
  DEBUG = true;
  services_->debug.emplace();
}

// The controllers come first because all that follows uses the layers of GraphicsController.
// Listen precedes RestoreSwitches, so the resize handler is in place when full screen is restored;
// scaleContent is then called once by hand, and later calls come from the resized signal.
void Main::Init() {
  if (DEBUG) EnterDeveloperMode();
  services_->sound.emplace();
  services_->playback.emplace(PLAYBACK_FRAMERATE);
  services_->levels.emplace();
  services_->graphics.emplace(*this);
  services_->menu.emplace();
  services_->snapshots.emplace();
  TextfieldHandler::init(*this);
  Fader::Init(platform::kBlack);
  CinematicBars::Init();
  GraphicsController::debug->SetVisible(false);

  AddSideFrames();
  Listen();
  RestoreSwitches();
  if (!MOBILE) scaleContent();
  GraphicsController::contentHolder->SetMask(
      platform::Mask{.rect = rectGame, .inParentSpace = !MOBILE});
  Streamer::StreamMultiplePackages(
      {std::string("fontsAndPopups") + SPECIAL_BUILD, GetIntroString()},
      [this] { CheckIfProceed(); });
}

// One piece of art serves both edges: the left strip stands at 0 as drawn, the right one at WIDTH,
// mirrored by a scale of -1. Input is turned off so that the strips do not catch clicks.
void Main::AddSideFrames() {
  const auto add = [](double x, double facing) -> Clip& {
    Clip& strip = GraphicsController::contentHolder->Add<Clip>("FrameMCSide");
    strip.SetX(x);
    strip.SetScaleX(facing);
    strip.SetScaleY(HEIGHT);
    strip.SetTakesInput(false);
    return strip;
  };
  frameMCSideLeft_ = add(0, 1);
  frameMCSideRight_ = add(WIDTH, -1);
}

void Main::Listen() {
  Callback::register_(CallbackEvent::overlayFadeStart, *this,
                      [this](double alpha) { fadeStart(alpha); });
  Callback::register_(CallbackEvent::createdLevel, *this, [this] { CreatedLevel(); });
  // The event also carries the level type, which this handler leaves out.
  Callback::register_(CallbackEvent::CompletedLevel, *this, [this](int n) { CompletedLevel(n); });

  EveryFrame(*this, [this] { Update(); });
  // Escape is ignored until the game has started, since MenuButtons is only created in Init2.
  TheStage().keyDown.Connect(*this, [this](platform::KeyCode key) {
    if (gameStarted && key == platform::key::kEscape) MenuButtons::me->NotifyEscPressed();
  });
  TheStage().exiting.Connect(*this, [this] { closeApplication(); });
  if (!MOBILE) TheStage().resized.Connect(*this, [this] { scaleContent(); });
}

// Works by toggling, so it is right only while the switches still have their defaults: windowed,
// sound on. HasSetData tells a sound setting that was never stored, which leaves sound on, from
// one stored as off.
void Main::RestoreSwitches() {
  if (!MOBILE && SaveLoader::GetData("fullscreenEnabled").Flag()) ToggleFullscreen();
  if (SaveLoader::HasSetData("soundEnabled") && !SaveLoader::GetData("soundEnabled").Flag()) {
    ToggleSound();
  }
}

void Main::CheckIfProceed() {
  OnNextFrame(*this, [this] {
    Init2();
    SoundController::StopMusic();  // the title's music waits for the logo
    // Checked on each frame until StartGame disconnects it, which is what keeps StartGame from
    // running again.
    logoWait_ = EveryFrame(*this, [this] {
      if (NowMilliseconds() - lastGetTimerInit_ > kLogoMilliseconds) StartGame();
    });
  });
}

void Main::Init2() {
  LevelController::me->currentLevelType = kOrvelType;
  services_->language.emplace();
  // Fills an empty setting only, so a language stored earlier is kept.
  if (SaveLoader::GetData("language").Text().empty()) {
    SaveLoader::SetData("language", LanguageClass::me->getLanguageShort());
  }
  GraphicsController::ui->Add<MenuButtons>();

  CustomFunctions& title = MenuController::me->GotoMenu(GetIntroString());
  if (SKIP_MENU || SaveLoader::GetData("completedLevels").Number() > 0) title.PassIntro();
  if (SKIP_MENU) {
    MenuController::me->ToggleMenu();
    LevelController::me->StreamAndGotoLevel(START_LEVEL, kOrvelType);
  }
  // The first deltaTime is measured from here, and so includes the rest of the wait for the logo.
  lastGetTimer_ = NowMilliseconds();
  Callback::execute(CallbackEvent::InitedMain);
}

// gameStarted must be set before UpdateInput, which reads it.
void Main::StartGame() {
  logoWait_.Disconnect();
  qnLogoHolder_->FadeOut();
  gameStarted = true;
  UpdateInput();
  SoundController::PlayMusic();
}

// deltaTime is renewed after the controllers have run, so they see the previous value. With
// updates at 1000, 1016 and 1033, the controllers read 16 during the third, and it becomes 17
// afterwards.
void Main::Update() {
  if (!gameStarted) return;
  MenuController::me->Update();
  LevelController::me->Update();
  MenuButtons::me->Update();
  MenuContent::me->Update();
  deltaTime = NowMilliseconds() - lastGetTimer_;
  lastGetTimer_ = NowMilliseconds();
  ++frame;
}

// An alpha of 1 means that the overlay is going to cover the screen; input stays off until a fade
// to another value begins.
void Main::fadeStart(double alpha) {
  fadingUp_ = alpha == 1;
  UpdateInput();
}

void Main::closeApplication() { Callback::execute(CallbackEvent::CloseApplication); }

void Main::UpdateInput() { SetTakesInput(gameStarted && !fadingUp_); }

// Listeners get the old value as well, so they can tell a change from a repeated call.
void Main::SetListenToClick(bool listen) {
  const bool previous = std::exchange(listenToClick, listen);
  Callback::execute(CallbackEvent::SetListenToClick, listen, previous);
}

// Only the master volume changes, so sounds that are playing run on unheard and return when it is
// switched back.
void Main::ToggleSound() {
  SOUND_ENABLED = !SOUND_ENABLED;
  TheDevice().Speakers().SetMasterVolume(SOUND_ENABLED ? 1 : 0);
  SaveLoader::SetData("soundEnabled", SOUND_ENABLED);
}

void Main::ToggleFullscreen() {
  FULLSCREEN = !FULLSCREEN;
  TheDevice().SetFullScreen(FULLSCREEN);
  Callback::execute(CallbackEvent::scaledContent);
}

// Both rectangles are renewed before the event, because its listeners may read them.
void Main::scaleContent() {
  rectDevice = TheStage().Area();
  scaledGameRect = FitLayersToWindow(rectDevice);
  Callback::execute(CallbackEvent::scaledContent);
}

// An interlude counts neither as the current level nor as progress.
void Main::CreatedLevel() {
  const LevelController& levels = *LevelController::me;
  if (levels.IsInterludeShowing()) return;
  if (levels.currentLevel)
    SaveLoader::SetData(levels.GetCurrentLevelString(), levels.currentLevelInt);
  PlaceSideFrames();
  RaiseHighestReached(levels.currentLevelInt);
}

// Finishing 4 stores 5 both as the highest and as the current level. After the last level the
// value lies one past the end; CompletedGame then sets the current one back to 1, and the highest
// keeps it.
void Main::CompletedLevel(int n) {
  RaiseHighestReached(n + 1);
  SaveLoader::SetData(LevelController::me->GetCurrentLevelString(), n + 1);
}

// The title scene moves the content layer, so the frames must not move along.
void Main::PlaceSideFrames() {
  const bool onTitle = MenuController::me->IsActive();
  for (const Handle<Clip>& strip : {frameMCSideLeft_, frameMCSideRight_}) {
    if (MOBILE) {
      strip->SetVisible(!onTitle);
    } else {
      (onTitle ? GraphicsController::game : GraphicsController::contentHolder)->AddChild(*strip);
    }
  }
}

// Listeners hear of the restart while the old level still exists. The store is cleared before
// GotoMenu, so the title is built on the emptied data.
void Main::RestartGame(bool clearSave) {
  Callback::execute(CallbackEvent::restartGame);
  frame = 0;
  if (clearSave) SaveLoader::Clear();
  SoundController::StopAllSounds();
  LevelController::me->RemoveLevel();
  LevelController::me->Clear();
  MenuController::me->GotoMenu(GetIntroString());
}

// Only the current level returns to 1; the highest level reached stays, so finishing the game
// takes no progress away.
void Main::CompletedGame() {
  SaveLoader::SetData(LevelController::me->GetCurrentLevelString(), 1);
  LevelController::me->RemoveLevel();
  LevelController::me->currentLevelInt = 1;
  MenuController::me->GotoMenu(GetIntroString());
  GraphicsController::ui->SetVisible(true);
}

void Main::ResetLevels() {
  for (const char* key :
       {"currentLevel", "currentLevelOrvel", "completedLevels", "completedLevelsOrvel"}) {
    SaveLoader::SetData(key, 0, false);
  }
  ResetLevelsSave();
}

// For level 3 this clears both the key from GetLevelString(3) and "level3". The loop leaves
// writing to the single Save at the end, which a caller with more to change can leave out.
void Main::ResetLevelsSave(bool save) {
  for (int n = 1; n <= LevelController::LevelCount(); ++n) {
    SaveLoader::SetData(LevelController::me->GetLevelString(n), {}, false);
    SaveLoader::SetData("level" + std::to_string(n), {}, false);
  }
  if (save) SaveLoader::me->Save();
}

}  // namespace game
