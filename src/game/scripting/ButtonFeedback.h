// Makes a button swell under the pointer and give way when pressed. It is the button's top child:
// an area that takes the pointer and keeps its size while the button scales.
#pragma once

#include "game/Platform.h"
#include "game/scripting/Options.h"

namespace game {

class ButtonFeedback : public Clip {
 public:
  static constexpr const char* kName = "buttonMouse";

  ButtonFeedback(Clip& button, double sceneOffset, ActiveCheck isActiveCheck);

 private:
  void FitArea();
  bool IsActive() const { return !isActiveCheck_ || isActiveCheck_(button_); }
  void Press();
  void Release();
  void HoverIn();
  void HoverOut();
  void ScaleButtonTo(double scale);

  Handle<Clip> button_;
  Bitmap& area_;
  ActiveCheck isActiveCheck_;
  double restingScale_;
  double hoverScale_;
  double pressScale_;
  bool isPressed_ = false;
  bool isHovered_ = false;
};

}  // namespace game
