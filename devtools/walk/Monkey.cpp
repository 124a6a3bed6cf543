/*
 * Feeds the game random input until a stretch of its own time has passed. Each round of Monkey
 * draws one entry of kWhims, which aims and acts through the Player, whose dice make the choices.
 * Presses by the mouse or the first finger are checked with WouldConfirm beforehand, which keeps
 * them off "butYes".
 */
#include "walk/Monkey.h"

#include "game/elements/MenuButtons.h"
#include "walk/Player.h"

namespace walk {
namespace {

using game::TheStage;
namespace key = platform::key;

constexpr double kLongestPause = 0.4;
constexpr int kPinchFrames = 8;
// Escape stands here twice and so comes up in two draws out of eight.
constexpr platform::KeyCode kKeys[] = {key::kEscape, key::kEscape, key::kSpace, key::kEnter,
                                       key::kLeft,   key::kRight,  'K',         '3'};

// A click needs its press on the button too, so only presses have to keep clear.
bool WouldConfirm(Point point) {
  return Reaches(point, [](const Node& node) { return node.Name() == "butYes"; });
}

// On something that responds, if the dice pick one that is in reach.
Point Aim(Player& player, Responds responds) {
  const std::vector<Node*> nodes = Responding(TheStage(), responds);
  // One node is drawn and only that one is tried. If it has no point in reach, the aim falls back
  // to a random point, just as it does when nothing responds.
  const auto point = nodes.empty() ? std::nullopt : PointOn(*player.Pick(nodes), responds);
  return point ? *point : player.AnyPoint();
}

void ClickAt(Player& player, Point point) {
  if (!WouldConfirm(point)) player.Click(point);
}

void SwipeFrom(Player& player, Point point) {
  if (!WouldConfirm(point)) player.Swipe(point, player.AnyPoint());
}

void TapAnywhere(Player& player) { ClickAt(player, player.AnyPoint()); }

void TapButton(Player& player) { ClickAt(player, Aim(player, TakesClick)); }

void TapTwice(Player& player) {
  const Point point = Aim(player, TakesClick);
  ClickAt(player, point);
  // Goes through the check again, because the first click ran a frame and may have brought
  // "butYes" under the same point.
  ClickAt(player, point);
}

void Hold(Player& player) {
  const Point point = Aim(player, TakesClick);
  if (WouldConfirm(point)) return;
  player.Press(point);
  player.Game().Wait(player.Roll());
  player.Release();
}

void SwipeAnywhere(Player& player) { SwipeFrom(player, player.AnyPoint()); }

void DragItem(Player& player) { SwipeFrom(player, Aim(player, TakesDrag)); }

void Pinch(Player& player) {
  const Point from[] = {player.AnyPoint(), player.AnyPoint()};
  const Point to[] = {player.AnyPoint(), player.AnyPoint()};
  if (WouldConfirm(from[0])) return;
  for (const int finger : {0, 1}) player.Press(from[finger], finger);
  for (int i = 1; i <= kPinchFrames; ++i) {
    for (const int finger : {0, 1}) {
      // Each move runs a frame, so the fingers advance in turn and the pinch takes 16 frames. At i
      // = 4 both are halfway, and at 8 they are at their ends.
      player.Move(from[finger] + (to[finger] - from[finger]) * (1.0 * i / kPinchFrames), finger);
    }
  }
  const int first = player.Chance(0.5) ? 0 : 1;
  player.Release(first);
  player.Release(1 - first);
}

void Zoom(Player& player) {
  // A mouse turns the wheel instead, since Send throws for a second finger. The move comes first
  // because Wheel acts at the last position of finger 0.
  if (player.HasFingers()) return Pinch(player);
  player.Move(player.AnyPoint());
  player.Wheel(player.Pick(std::array{-3, -1, 1, 3}));
}

void PressKey(Player& player) {
  const platform::KeyCode code = player.Pick(kKeys);
  const bool askedAboutExit = game::MenuButtons::me && game::MenuButtons::me->IsPopupOpen();
  if (code != key::kEscape || !askedAboutExit) player.Key(code);
}

// Repeated entries are weights: TapButton is drawn 3 times in 11 and TapAnywhere twice.
constexpr void (*kWhims[])(Player&) = {TapAnywhere, TapAnywhere, TapButton, TapButton,
                                       TapButton,   TapTwice,    Hold,      SwipeAnywhere,
                                       DragItem,    Zoom,        PressKey};

}  // namespace

void Monkey(Player& player, double seconds) {
  Playthrough& game = player.Game();
  for (const double end = game.Seconds() + seconds; game.Seconds() < end;) {
    // Time passes in every round through this frame, even if the whim holds back and the pause
    // rounds to no frames. It also throws once the game has quit, which Wait would pass over in
    // silence.
    game.Frame();
    player.Pick(kWhims)(player);
    game.Wait(player.Roll(0, kLongestPause));
  }
}

}  // namespace walk
