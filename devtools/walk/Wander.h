// Plays a garden as a child would: in any order, with stray taps, dropped drags and visits to the
// menu. It knows nothing of the story but the answers to the puzzles.
#pragma once

#include <functional>

namespace walk {

class Player;

// Until the garden ends; it throws a Failure after an hour.
void Wander(Player& player);

// A garden with a puzzle that chance will not solve has one of these, in a file in answers/:
//
//   const PuzzleAnswers kAnswers(2, [](Player& player) {
//     if (!Holds(player.Game(), "popup popuptelefoon")) return false;
//     for (const char* key : {"knop1", "knop7"}) player.Tap(key);
//     return true;
//   });
class PuzzleAnswers {
 public:
  // `answer` is asked on most turns. It acts if one of its puzzles is open, in whatever state the
  // other turns have left that, and says whether it did.
  PuzzleAnswers(int garden, std::function<bool(Player&)> answer);
};

}  // namespace walk
