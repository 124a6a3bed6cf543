// The studio's logo on black, which covers the screen while the game starts.
#pragma once

#include "game/Platform.h"

namespace game {

class StartupLogo : public Container {
 public:
  StartupLogo();

  // Plays the start-up sound, unless sound is switched off, and calls back once the logo shows.
  void FadeIn(Handler<> shown);
  // The logo fades, then the black, and then it leaves the display.
  void FadeOut();

 private:
  void LayOut();

  Shape& backdrop_;
  Clip& logo_;
};

}  // namespace game
