// What developer mode puts on the developer layer: buttons, the step, a description and a meter.
#pragma once

#include <string_view>

#include "game/Platform.h"

namespace game {

class DeveloperOverlay : public Container {
 public:
  DeveloperOverlay();

  Container& uiButtonHolder = Add<Container>();
  Container& uiTextHolder = Add<Container>();
  TextField& debugTextStep;
  TextField& debugTextStepDescr;

 private:
  Clip& AddButton(std::string_view symbol, Point position, Handler<> onClick);
  void AddButtons();
  void ShowArrows();
  void ResetGame();
  void UnlockLevels();

  Handle<Clip> previous_;
  Handle<Clip> next_;
  Handle<Clip> unlock_;
};

}  // namespace game
