// The game root: the build settings, the start-up, the frame loop and the player's progress.
#pragma once

#include <memory>
#include <string>

#include "game/Platform.h"
#include "game/tools/MeScope.h"

namespace game {

class StartupLogo;

class Main : public Container {
 public:
  static inline Main* me = nullptr;

  // Build settings.
  static constexpr char kTitle[] = "Lumvale";
  static constexpr double BUILD_ID = 1.07;
  static constexpr char SPECIAL_BUILD[] = "Orvel";  // the edition
  static constexpr double WIDTH = 1284;             // of the game space
  static constexpr double HEIGHT = 845;
  static constexpr bool KESTOR_VERSION = false;  // a developer's build, which allows the next
  static constexpr bool SKIP_MENU = KESTOR_VERSION && false;  // start in garden START_LEVEL
  static constexpr int START_LEVEL = 2;
  static constexpr bool CUSTOM_PLAYBACK = true;
  static constexpr int PLAYBACK_FRAMERATE = 20;
  static constexpr bool SHINES_ENABLED = false;
  static constexpr bool STEAM = false;
  static constexpr bool TRANSITIONS = true;  // an interlude between gardens
  static constexpr Rect rectGame{0, 0, WIDTH, HEIGHT};

  // Switches. ResetSwitches gives them their values at the start of a run.
  static inline bool MOBILE;  // the touch configuration
  static inline bool DEBUG;   // developer mode
  static inline bool SOUND_ENABLED;
  static inline bool MUSIC_ENABLED;
  static inline bool FULLSCREEN;
  static inline bool preventNextStepHack;  // both only while a level snapshot is restored
  static inline bool loadingGame;
  static inline Rect rectDevice;      // the screen or the window, in pixels
  static inline Rect scaledGameRect;  // the game space fitted into it
  static void ResetSwitches();

  // The game starts when its root joins the display.
  Main();
  ~Main() override;

  void SetListenToClick(bool listen);
  void ToggleSound();
  void ToggleFullscreen();
  // Creates the developer tools, their overlay hidden.
  void EnterDeveloperMode();
  // Fits the layers to the desktop window.
  void scaleContent();

  // These three return to the title scene.
  void RestartGame(bool clearSave = true);
  static void RestartGameExcludingSave() { me->RestartGame(false); }
  static void CompletedGame();
  // Forgets which gardens were reached, and the gardens' snapshots; the second, only the latter.
  static void ResetLevels();
  static void ResetLevelsSave(bool save = true);

  // Class names. The title scene's is also its package's.
  static std::string GetIntroString() { return "miscLogic.IntroOrvel"; }
  static std::string GetCreditsOutroPopup() { return "elements::CreditsOutroPopupOrvel"; }

  bool gameStarted = false;   // the logo has made way; until then all input is ignored
  bool listenToClick = true;  // the current level's hot spots take clicks
  bool canPanAndZoom = true;
  int frame = 0;
  double deltaTime = 0;  // the previous frame's length, in milliseconds

 private:
  struct Services;

  // The start-up, in order.
  void added();
  void OpenSaveStore();
  void Init();
  void AddSideFrames();
  void Listen();
  void RestoreSwitches();
  void CheckIfProceed();
  void Init2();
  void StartGame();

  void Update();
  void CreatedLevel();
  void CompletedLevel(int n);
  void PlaceSideFrames();
  // No input while the screen is being covered.
  void fadeStart(double alpha);
  void closeApplication();
  void UpdateInput();

  MeScope<Main> scope_{this};
  std::unique_ptr<Services> services_;
  double lastGetTimer_ = 0;
  double lastGetTimerInit_ = 0;
  bool fadingUp_ = false;
  Connection logoWait_;
  Handle<StartupLogo> qnLogoHolder_;
  Handle<Clip> frameMCSideLeft_;
  Handle<Clip> frameMCSideRight_;
};

}  // namespace game
