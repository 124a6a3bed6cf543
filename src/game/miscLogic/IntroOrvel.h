// The title scene: the neighbourhood at night, with a play button. The first play goes through the
// story page and the night scene; later ones go straight to the garden where the player left off.
#pragma once

#include <optional>

#include "game/CustomFunctions.h"

namespace game {

class IntroOrvel : public CustomFunctions {
 public:
  IntroOrvel() : CustomFunctions("IntroOrvelMC") {}

  void Start() override;
  void Enter() override;
  void Exit() override;
  void Remove() override;

 private:
  void Play();
  void BeginStory();
  void OpenStoryPage();
  void ShowNight();
  void Resume();

  Instance<Clip> nacht{this, "nacht"};              // night: the cover, then the scene
  Instance<Clip> twee_tuinen{this, "twee_tuinen"};  // two gardens
  Instance<Clip> brackwendButton{this, "brackwendButton"};

  Handle<TextButton> playKnop;
  std::optional<platform::Mask> prevMask;
  std::optional<bool> musicWasEnabled_;  // while the first play's fade holds the switch off
};

}  // namespace game
