/*
 * Plays a garden by random turns until it is over. Wander hands Until a condition that also does
 * the playing: whenever the next turn is due, TakeTurn visits the menu, taps at random, asks the
 * garden's puzzle answer or tries something that responds. The answers sit in one map by garden
 * number, which PuzzleAnswers objects fill as they are constructed.
 */
#include "walk/Wander.h"

#include <array>
#include <map>

#include "game/CustomFunctions.h"
#include "game/controllers/GraphicsController.h"
#include "walk/Player.h"

namespace walk {
namespace {

using game::GraphicsController;
using game::Handle;

constexpr double kPatienceSeconds = 3600;
// The longest pause between turns, of which each wandering picks one: some children never wait.
constexpr std::array kLongestPauses = {0.2, 1.5};
constexpr double kLongestDaydream = 20;

// How often, of all turns, each happens.
constexpr double kDaydreams = 0.01;
// TakeTurn rolls these in order, each only if the ones before it failed. With the menu closed, an
// answer is thus asked on 0.98 × 0.92 × 0.8, or about 72%, of turns.
constexpr double kMenuVisits = 0.02;
constexpr double kStrayTaps = 0.08;
constexpr double kAnswering = 0.8;
constexpr double kDroppedDrags = 0.3;

constexpr std::array kViewIcons = {"LevelsButton", "AchievementsButton", "HelpButton",
                                   "LanguageIconMC", "InfoButton"};

// The map is a local static so that it exists whenever a PuzzleAnswers in another file is
// constructed, whatever the order of initialisation.
std::map<int, std::function<bool(Player&)>>& AnswersByGarden() {
  static std::map<int, std::function<bool(Player&)>> answers;
  return answers;
}

// Needs a running garden. False, for no answer or one that did not act, lets TakeTurn try
// something else.
bool AnswerPuzzle(Player& player) {
  const auto found = AnswersByGarden().find(CurrentGarden()->levelNum);
  return found != AnswersByGarden().end() && found->second(player);
}

// In the garden's top popup if it has one, else in the garden.
std::vector<Node*> Choices(Responds responds) {
  const game::Popup* popup = CurrentGarden()->GetTopPopup();
  return Responding(popup ? *popup->popupHolderHolder : *GraphicsController::level, responds);
}

void DragSomewhere(Player& player, Node& item) {
  Node* target = DragTargetOf(item);
  if (target && !player.Chance(kDroppedDrags)) {
    player.TryDrag(item, *target);
  } else {
    // The goal is drawn once, in the capture, so it stays put however often it is asked for.
    player.TryCarry(item, [goal = player.AnyPoint()] { return goal; });
  }
}

void TrySomething(Player& player) {
  const std::vector<Node*> items = Choices(TakesDrag);
  const std::vector<Node*> buttons = Choices(TakesClick);
  if (!items.empty() && (buttons.empty() || player.Chance(0.5))) {
    DragSomewhere(player, *player.Pick(items));
  } else if (!buttons.empty()) {
    player.TryTap(*player.Pick(buttons));
  } else if (const game::Popup* popup = TopPopup(); popup && popup->closeOnClickAnywhere) {
    // Nothing responds here, but a click anywhere still closes this popup.
    player.Click(player.AnyPoint());
  }
}

void TakeTurn(Player& player) {
  if (IsMenuOpen()) {
    player.TryTap(player.Chance(0.5) ? player.Pick(kViewIcons) : "SettingsButton");
  } else if (player.Chance(kMenuVisits)) {
    player.TryTap("SettingsButton");
  } else if (player.Chance(kStrayTaps)) {
    player.Click(player.AnyPoint());
  } else if (!(player.Chance(kAnswering) && AnswerPuzzle(player))) {
    TrySomething(player);
  }
}

}  // namespace

void Wander(Player& player) {
  Playthrough& game = player.Game();
  game.Until([] { return CurrentGarden() != nullptr; }, "a garden");

  const Handle<game::CustomFunctions> garden = CurrentGarden();
  const double longestPause = player.Pick(kLongestPauses);
  double nextTurn = 0;
  const auto playOn = [&] {
    // Entering another garden ends the wandering too; the check after Until then reports it.
    if (!garden || garden.Get() != CurrentGarden()) return true;
    if (game.Seconds() >= nextTurn) {
      TakeTurn(player);
      // Counted from the end of the turn, which may itself have taken game time.
      nextTurn = game.Seconds() +
                 player.Roll(0, player.Chance(kDaydreams) ? kLongestDaydream : longestPause);
    }
    return false;
  };
  game.Until(playOn, "the garden to end", kPatienceSeconds);
  // The interlude or the title comes after a garden that has been played to its end.
  if (CurrentGarden()) throw Failure("it has strayed into another garden");
}

PuzzleAnswers::PuzzleAnswers(int garden, std::function<bool(Player&)> answer) {
  // A second answer for the same garden replaces the first.
  AnswersByGarden()[garden] = std::move(answer);
}

}  // namespace walk
