// The interlude before a garden: its chapter title, and a line about it that appears letter by
// letter as the rabbit hops past.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/CustomFunctions.h"

namespace game {

class LevelTransition : public CustomFunctions {
 public:
  LevelTransition() : CustomFunctions("LevelTransitionMC") {}

  void Start() override;
  void Update() override;
  void Remove() override;

 private:
  void SetUpTitle(int chapter);
  void SetUpDescription(int chapter);
  void StartWalk();
  void TypeNextLetter();

  Instance<Clip> catw{this, "catw"};
  Instance<Clip> catWalking{this, "bunny"};  // the walker of this edition
  Instance<TextField> levelNumTF{this, "levelNumTF2"};
  Instance<TextField> levelTF{this, "levelTF2"};

  std::u32string origText;
  std::size_t currentCharI = 0;
  std::string lastText;  // what has been typed
  int frames = 0;
  double textWidth = 0;
  std::vector<std::optional<Rect>> charRects;
  Connection changedLanguage_;
};

}  // namespace game
