/*
 * Runs the title scene: it sets up the play button and the music, then sends a click down one of
 * two paths. With no completed levels the screen fades, the story page opens, and its callback
 * starts the night scene, whose end leads to the next level's transition. Otherwise the saved
 * level is streamed and entered. The frame rate, the content mask and the music switch outlive the
 * scene, so Exit and Remove have to put them back.
 */
#include "game/miscLogic/IntroOrvel.h"

#include <algorithm>

#include "game/Main.h"
#include "game/controllers/GraphicsController.h"
#include "game/controllers/LevelController.h"
#include "game/controllers/MenuController.h"
#include "game/controllers/PlaybackController.h"
#include "game/elements/Fader.h"
#include "game/elements/Textbox.h"
#include "game/tools/SaveLoader.h"

namespace game {
namespace {

constexpr const char* kSceneName = "menuStart";
constexpr double kPlaybackRate = 40;
constexpr double kMusicVolume = 0.3;
constexpr Point kPlayButtonPlace{Main::WIDTH / 2, Main::HEIGHT / 2 - 38};
constexpr TextboxStyle kPlayButtonStyle{.backgroundFrame = 5, .textSize = 8};
constexpr double kPlayButtonRise = 30;
constexpr double kPlayButtonFadeSeconds = 0.5;
constexpr double kStoryFadeSeconds = 1;
constexpr double kStoryShadeSeconds = 0.5;
constexpr double kStoryCloseDelay = 0.15;

}  // namespace

void IntroOrvel::Start() {
  CustomFunctions::Start();
  SetName(kSceneName);
  PlaybackController::me->SetFps(kPlaybackRate);
  if (Main::MOBILE) {
    // The picture runs on past the game space, to fill a wide phone.
    prevMask = GraphicsController::contentHolder->GetMask();
    GraphicsController::contentHolder->SetMask(std::nullopt);
  }
  isMenu = true;

  playKnop = &CreateTextBoxButton("Menu_play", kPlayButtonStyle);
  playKnop->SetPosition(kPlayButtonPlace);
  AddChild(*playKnop);
  PlayMusic("Sleigh_Bells");
  SetMusicVolume(kMusicVolume);
  Stop();
  OnClickButton(
      playKnop->inner, [this] { Play(); }, kRepeatable);
  brackwendButton->SetVisible(false);
}

void IntroOrvel::Enter() {
  CustomFunctions::Enter();
  // Play fades the button to 0, so coming back to the scene has to show it again. The handle is
  // tested because only Start fills it.
  if (playKnop) playKnop->SetAlpha(1);
}

void IntroOrvel::Exit() {
  PlaybackController::me->SetFps(Main::PLAYBACK_FRAMERATE);
  StopMusic();
}

void IntroOrvel::Remove() {
  // There is a value here only if the scene goes in mid-fade, before OpenStoryPage has given the
  // switch back.
  if (musicWasEnabled_) Main::MUSIC_ENABLED = *musicWasEnabled_;
  if (Main::MOBILE) GraphicsController::contentHolder->SetMask(prevMask);
  CustomFunctions::Remove();
}

void IntroOrvel::Play() {
  Animate(*playKnop, kPlayButtonFadeSeconds).Alpha(0).Y(playKnop->Y() - kPlayButtonRise);
  // This count only picks the path; the garden to open comes from another saved value, read in
  // Resume.
  if (SaveLoader::GetData(LevelController::me->GetCompletedLevelsString()).Integer() > 0) {
    Resume();
  } else {
    BeginStory();
  }
}

// With the music switch off, the fade leaves the tune playing.
void IntroOrvel::BeginStory() {
  // The button is repeatable, so a second click can come during the fade. Storing again would save
  // the false set here and lose the player's own setting.
  if (!musicWasEnabled_) musicWasEnabled_ = std::exchange(Main::MUSIC_ENABLED, false);
  Fader::FadeUp(
      [title = Handle(this)] {
        if (title) title->OpenStoryPage();
      },
      kStoryFadeSeconds);
}

void IntroOrvel::OpenStoryPage() {
  Main::MUSIC_ENABLED = *std::exchange(musicWasEnabled_, std::nullopt);
  RemoveClick(playKnop->inner);
  Fader::FadeDown();
  Popup& page = OpenPopup("IntroOrvelPopupExt", [this] { ShowNight(); },
                          {.drawOutline = false, .fromMouse = false});
  page.closeDelay = kStoryCloseDelay;
  page.noTweenDown = true;
  CanClosePopup(false, &page);
  Animate(*page.shade, kStoryShadeSeconds).Alpha(1);
}

void IntroOrvel::ShowNight() {
  GotoAndStop(nacht, 2);
  OnEvent("raam", [this] { Cue("zoom_in_window"); });
  OnReachedEndOfAnimation(
      twee_tuinen, [] { Fader::Transition([] { LevelController::me->NextLevelTransition(); }); });
}

void IntroOrvel::Resume() {
  // Loading doesn't need the title, so only the removal of the click depends on the handle.
  MenuController::me->ToggleMenuTranstion([title = Handle(this)] {
    if (title) title->RemoveClick(title->playKnop->inner);
    LevelController& levels = *LevelController::me;
    // The clamp turns a save of 0 into level 1 and, with five levels, a save of 7 into 5.
    const int saved = SaveLoader::GetData(levels.GetCurrentLevelString()).Integer();
    levels.StreamAndGotoLevel(std::clamp(saved, 1, LevelController::LevelCount()), kOrvelType,
                              [] { Fader::FadeDown(); });
  });
}

}  // namespace game
