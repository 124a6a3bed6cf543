/*
 * Turns wishes such as tapping a named node into pointer, finger and key events on the device. Tap
 * and Drag repeat a try through Playthrough::Until. A try looks for a point in reach with PointOn
 * and acts there, or calls PanTowards to bring the node closer and answers false. Pointer and
 * touch events pass through Send, which remembers each finger's position for Release and Wheel.
 * The actions then run a frame, so that the game takes the events in.
 */
#include "walk/Player.h"

#include <algorithm>

#include "game/controllers/GraphicsController.h"

namespace walk {
namespace {

using game::Handle;
using game::TheStage;
using platform::InputEvent;

constexpr int kSwipeFrames = 10;
constexpr int kCarryFrames = 24;
constexpr double kSettleSeconds = 0.25;
constexpr double kLongestPan = 0.3;  // as a part of the screen
constexpr int kTriesForClearGround = 50;

Point ClampTo(const Rect& area, Point point) {
  return {std::clamp(point.x, area.x, area.Right()), std::clamp(point.y, area.y, area.Bottom())};
}

// The part of the screen about its centre that reaches `share` of its size to each side.
Rect Middle(double share) {
  const Rect screen = TheStage().Area();
  // BottomRight() serves as the size, which needs an area that starts at 0, 0. With a width of
  // 1000 and a share of 0.3, x runs from 200 to 800.
  const Point reach = screen.BottomRight() * share;
  return Rect::Between(screen.Center() - reach, screen.Center() + reach);
}

Point CenterOf(const Node& node) { return node.GlobalBounds().Center(); }

}  // namespace

// The dice follow from the device's seed, so a run can be repeated. Inverting the bits gives them
// a different seed from the device's own.
Player::Player(Playthrough& game) : game_(game), dice_(~game.GetOptions().device.seed) {}

bool Player::HasFingers() const {
  const std::string& os = game_.GetOptions().device.os;
  return os == "AND" || os == "IOS";
}

void Player::Tap(const std::string& name) {
  game_.Until([&] { return TryTap(name); }, name + " to be tappable");
}

void Player::Drag(const std::string& item, const std::string& target) {
  const auto tryDrag = [&] {
    const std::vector<Node*> targets = FindAll(target);
    for (Node* node : FindAll(item)) {
      // The first item that takes a drag settles this try, even when TryDrag only pans; Until asks
      // again a frame later.
      if (!targets.empty() && TakesDrag(*node)) return TryDrag(*node, *targets.front());
    }
    return false;
  };
  game_.Until(tryDrag, item + " to be draggable to " + target);
}

bool Player::TryTap(const std::string& name) {
  std::vector<Node*> nodes = FindAll(name);
  // Nodes in which nothing takes a click are dropped, so a name that matches only such nodes keeps
  // Tap waiting without a pan.
  std::erase_if(nodes, [](Node* node) { return Responding(*node, TakesClick).empty(); });
  if (nodes.empty()) return false;
  const auto inReach = std::ranges::find_if(
      nodes, [](Node* node) { return PointOn(*node, TakesClick).has_value(); });
  // A node in reach goes first. Otherwise the first one left is passed on, which makes the other
  // TryTap pan towards it.
  return TryTap(inReach != nodes.end() ? **inReach : *nodes.front());
}

bool Player::TryTap(Node& node) {
  const std::optional<Point> point = PointOn(node, TakesClick);
  if (point) {
    Click(*point);
  } else {
    PanTowards(node);
  }
  return point.has_value();
}

bool Player::TryDrag(Node& item, Node& target) {
  if (!TheStage().Area().Intersects(target.GlobalBounds().Inflated(1))) {
    PanTowards(target);
    return false;
  }
  // The carry runs many frames, in which the target may move or go away. The handle then tests
  // false, and the last centre that was seen stays the goal.
  return TryCarry(item, [target = Handle(target), goal = CenterOf(target)]() mutable {
    return target ? goal = CenterOf(target) : goal;
  });
}

bool Player::TryCarry(Node& item, const std::function<Point()>& goal) {
  const std::optional<Point> grip = PointOn(item, TakesDrag);
  if (!grip) {
    PanTowards(item);
    return false;
  }
  // Keeps the item's centre, not the grip, on course for the goal. With the centre at x = 100, the
  // grip at 110 and the goal at 300, the pointer ends at 310.
  const Point offset = *grip - CenterOf(item);
  Press(*grip);
  for (int i = 1; i <= kCarryFrames; ++i) {
    // Worked out anew on each step, since the goal may move. The last step has the fraction 1 and
    // lands on the newest goal, clamped to the screen.
    const Point way = goal() + offset - *grip;
    Move(ClampTo(TheStage().Area(), *grip + way * (1.0 * i / kCarryFrames)));
  }
  Release();
  return true;
}

// Both within one frame, so that what moves is still where it was seen.
void Player::Click(Point point) {
  Send(Phase::kDown, point, 0);
  Release();
}

void Player::Press(Point point, int finger) {
  Send(Phase::kDown, point, finger);
  game_.Frame();
}

void Player::Move(Point point, int finger) {
  Send(Phase::kMove, point, finger);
  game_.Frame();
}

void Player::Release(int finger) {
  // The finger goes up where it was last sent, so a move has to come before this to end elsewhere.
  Send(Phase::kUp, positions_[finger], finger);
  game_.Frame();
}

void Player::Swipe(Point from, Point to) {
  Press(from);
  for (int i = 1; i <= kSwipeFrames; ++i) Move(from + (to - from) * (1.0 * i / kSwipeFrames));
  Release();
}

void Player::Wheel(int notches) {
  game_.Device().Inject(
      {.kind = InputEvent::Kind::kWheel, .position = positions_[0], .wheel = notches});
  game_.Frame();
}

void Player::Key(platform::KeyCode key) {
  // Both events go in before the one frame, so the key is down and up again within it.
  for (const auto kind : {InputEvent::Kind::kKeyDown, InputEvent::Kind::kKeyUp}) {
    game_.Device().Inject({.kind = kind, .key = key});
  }
  game_.Frame();
}

double Player::Roll(double least, double most) {
  // `most` itself is left out of the range, and Pick relies on that to keep its index below the
  // size of its list.
  return std::uniform_real_distribution(least, most)(dice_);
}

Point Player::AnyPoint() {
  const Rect screen = TheStage().Area();
  return {Roll(0, screen.width), Roll(0, screen.height)};
}

void Player::Send(Phase phase, Point point, int finger) {
  using enum InputEvent::Kind;
  constexpr InputEvent::Kind kTouches[] = {kTouchBegin, kTouchMove, kTouchEnd};
  constexpr InputEvent::Kind kMouse[] = {kMouseDown, kMouseMove, kMouseUp};
  // Checked before the position is stored, so a refused finger leaves no trace in positions_.
  if (finger != 0 && !HasFingers()) throw Failure("a mouse has no second finger");
  positions_[finger] = point;
  // The phase is the index, so both tables have to keep the order of Phase: down, move, up.
  const InputEvent::Kind kind = (HasFingers() ? kTouches : kMouse)[static_cast<int>(phase)];
  game_.Device().Inject({.kind = kind, .position = point, .finger = finger});
}

void Player::PanTowards(const Node& node) {
  // Panning helps only with the touch configuration and for nodes inside the level; for others
  // nothing is sent.
  const bool cameraMovesIt = game_.GetOptions().configuration == game::Configuration::kTouch &&
                             game::GraphicsController::level->Contains(node);
  if (!cameraMovesIt || TopPopup() || IsMenuOpen()) return;
  if (Middle(kLongestPan).Contains(CenterOf(node))) return;  // something else is in the way

  // The swipe runs opposite to where the node lies, dragging it towards the centre. On a screen
  // 1000 wide, a node at x = 1400 is clamped to 800, which gives a way of 500 - 800 = -300.
  const Point way = TheStage().Area().Center() - ClampTo(Middle(kLongestPan), CenterOf(node));
  // From clear ground: a swipe that the camera refuses must not end as a tap on something.
  for (int i = 0; i < kTriesForClearGround; ++i) {
    // Starting within 0.2 of the centre leaves room for the longest way of 0.3. With a width of
    // 1000 the start lies between 300 and 700, so the end stays between 0 and 1000.
    const Point from = ClampTo(Middle(0.5 - kLongestPan), AnyPoint());
    if (Reaches(from, TakesClick) || Reaches(from, TakesDrag)) continue;
    Swipe(from, from + way);
    // Gives the camera time to settle before the next try looks for the node. If no try finds
    // clear ground, the method ends without a swipe.
    return game_.Wait(kSettleSeconds);
  }
}

}  // namespace walk
