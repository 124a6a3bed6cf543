// The end of the game: Yvonne brings Marleen her "rabbit", Marleen's father brings the real one,
// and the credits roll.
#include "game/Main.h"
#include "game/controllers/GraphicsController.h"
#include "game/controllers/SaveController.h"
#include "game/elements/CreditsRollPopup.h"
#include "game/elements/TextBubble.h"
#include "game/levelLogic/orvel/Level5Orvel.h"
#include "game/tools/Callback.h"
#include "game/tools/CallbackEvent.h"

namespace game {
namespace {

// Plays the closing scene as a chain of cues. The handlers are registered together at the start,
// and events and finished animations then decide when each one runs, carrying the scene from the
// delivery of the box to Toby's return. The "fade" event leads, after a pause, to the credits,
// whose callback opens the outro.
constexpr int kHomePicture = 3;

constexpr Point kYvonneAtDoor{200, 171};
constexpr Point kMarleenStanding{841, 230};
// Her speech starts 103 units lower than when she stands, at the same x.
constexpr Point kMarleenKneeling{841, 333};
constexpr int kSpeechTail = 3;
constexpr double kShortSpeechSeconds = 4;
constexpr double kLongSpeechSeconds = 5;

constexpr double kMusicInSeconds = 3;
constexpr double kMusicOutSeconds = 5;
constexpr double kSecondsBeforeCredits = 5;
constexpr double kSecondsBeforeOutro = 0.5;

}  // namespace

void Level5Orvel::ComeHome() {
  Cue("show_all_locked");
  PlayMusic("This_Could_be_Orvel_soft");
  FadeMusicTo(1, kMusicInSeconds);
  GotoAndStop(kHomePicture);
  DeliverBox();
  OpenBox();
  WelcomeToby();
}

void Level5Orvel::DeliverBox() {
  OnEvent("Marleen_kijkt_opzij", [this] { GotoAndPlay(Marleen_slot, "Marleen_kijkt_opzij"); });
  OnEvent("Ifoundyourrabbit",
          [this] { Say(kYvonneAtDoor, "found_rabbit", "Ifoundyourrabbit", kLongSpeechSeconds); });
  OnEvent("Marleen_slot", [this] { GotoAndStop(Marleen_slot, kAtRest); });
  // Pembo's clip waits for Yvonne's to finish, and the click in WelcomeToby waits in turn for a
  // label of Pembo's clip.
  OnReachedEndOfAnimationLabel("Yvonne_brengt_Pembo", Yvonne_slot,
                               [this] { GotoAndPlay(Pembo_slot, kUnderWay); });
}

// There is a cat under the rabbit's ears.
void Level5Orvel::OpenBox() {
  OnEvent("Marleen_lacht", [this] { GotoAndPlay(Marleen_slot, "Marleen_lacht"); });
  OnEvent("thatsnotToby",
          [this] { Say(kMarleenStanding, "not_Toby", "notToby", kShortSpeechSeconds); });
  OnEvent("Yvonne_lacht", [this] {
    GotoAndStop(Yvonne_slot, "Yvonne_lacht");
    PlaySound("vrouwenlach3");
    FadeMusicTo(0, kMusicOutSeconds);
  });
}

void Level5Orvel::WelcomeToby() {
  // Once the cat is in her arms, his clip plays Marleen too.
  PlayOnClickAfter("Pembo_uit_doos", Pembo_slot, Pemboknop,
                   [this] { Marleen_slot->SetVisible(false); });
  OnEvent("yourfatherfoundToby3", [this] {
    Say(kMarleenKneeling, "father_brought_Toby", "father_brought", kLongSpeechSeconds);
  });
  OnEvent("fade", [this] {
    // The long fade and the credits start together, five seconds after the event.
    OnSecondsPassed(kSecondsBeforeCredits, [this] {
      GotoAndPlay(langefade, kUnderWay);
      RollCredits();
    });
  });
}

// The key picks the bubble's text and the voice picks the sound. Both start at once, but the
// bubble lasts for the given seconds, whatever the length of the recording.
void Level5Orvel::Say(Point where, const std::string& key, const std::string& voice,
                      double seconds) {
  PlaySound(voice);
  CreateTextBubble(where.x, where.y, key, {.secondsToExist = seconds}).SetTail(kSpeechTail);
}

// The outro's own button completes the garden.
void Level5Orvel::RollCredits() {
  // Cleared before the credits open, so quitting during them comes too late to keep the level's
  // save.
  SaveController::ClearLevelSave();
  // The long fade has only just begun, so the garden must keep running behind the credits.
  pauseBehindPopup = false;
  GraphicsController::ui->SetVisible(false);
  OpenPopup(CreditsRollPopup::kClassName, [this] {
    OnSecondsPassed(kSecondsBeforeOutro, [this] {
      GraphicsController::ui->SetVisible(true);
      OpenPopup(Main::GetCreditsOutroPopup(), {}, {.drawOutline = false, .fromMouse = false});
    });
  });
  // Runs once the credits have been opened, without waiting for their callback.
  Callback::execute(CallbackEvent::PemboTobyHug);
}

}  // namespace game
