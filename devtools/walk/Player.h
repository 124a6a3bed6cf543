// A person at the game. It acts only through pointer, finger and key events, and each action takes
// at least a frame.
#pragma once

#include <functional>
#include <map>
#include <random>
#include <string>

#include "walk/Playthrough.h"
#include "walk/Sight.h"

namespace walk {

class Player {
 public:
  explicit Player(Playthrough& game);

  Playthrough& Game() { return game_; }
  // On a phone or tablet; anywhere else it has a mouse.
  bool HasFingers() const;

  // These two wait for their chance, and throw a Failure when it does not come.
  void Tap(const std::string& name);
  void Drag(const std::string& item, const std::string& target);
  // These act only if they can now. For what is off the screen they pan instead, and answer false.
  bool TryTap(const std::string& name);
  bool TryTap(Node& node);
  bool TryDrag(Node& item, Node& target);
  // `goal` is asked on every frame where on the screen the item's centre should go.
  bool TryCarry(Node& item, const std::function<Point()>& goal);

  // In screen pixels.
  void Click(Point point);
  void Press(Point point, int finger = 0);
  void Move(Point point, int finger = 0);
  void Release(int finger = 0);
  void Swipe(Point from, Point to);
  void Wheel(int notches);
  void Key(platform::KeyCode key);

  // Its own dice, so that its whims leave the game's random numbers alone.
  double Roll(double least = 0, double most = 1);
  bool Chance(double share) { return Roll() < share; }
  Point AnyPoint();
  template <class List>
  auto Pick(const List& items) {
    return std::begin(items)[static_cast<size_t>(Roll(0, static_cast<double>(std::size(items))))];
  }

 private:
  enum class Phase : std::uint8_t { kDown, kMove, kUp };

  void Send(Phase phase, Point point, int finger);
  void PanTowards(const Node& node);

  Playthrough& game_;
  std::mt19937_64 dice_;
  std::map<int, Point> positions_;  // where each finger last was
};

}  // namespace walk
