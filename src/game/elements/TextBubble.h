// A speech bubble: a tail that starts at the speaker, with a text box at its far end.
#pragma once

#include <string>

#include "game/Platform.h"
#include "game/scripting/Options.h"
#include "game/scripting/SceneTimer.h"

namespace game {

class Textbox;

// Scenes make them with CreateTextBubble.
class TextBubble : public Clip {
 public:
  TextBubble(LevelFunctions& owner, Point root, std::string key, const BubbleOptions& options);

  void SetTail(int frame = 1);
  void DetermineTextboxPosition();
  // Holds the box back until an animated tail has finished.
  void DetermineDelayTextbox();
  void StayWithinBounds();
  void FinishTailAnimation();
  // Drops the placeholder timer.
  void Remove();

  const std::string text;  // the translation key
  const double secondsToExist;
  Textbox& textbox;
  bool stayInBounds;

 private:
  Clip* AnimatedTail() const;
  void SlideTextboxOut();

  Handle<LevelFunctions> owner_;
  Instance<Clip> tail_{this, "tail"};
  Instance<Node> textboxPointer_{this, "textboxPointer"};
  TimerRef dummyTimer_;
  Tween tailWatch_;
};

}  // namespace game
