// The speech bubbles that a scene has made and not yet removed.
#pragma once

#include <string>
#include <vector>

#include "game/Platform.h"
#include "game/scripting/Options.h"

namespace game {

class LevelFunctions;
class TextBubble;

class Bubbles {
 public:
  explicit Bubbles(LevelFunctions& scene) : scene_(scene) {}

  TextBubble& Create(Point root, const std::string& key, const BubbleOptions& options);
  void Remove(Handle<TextBubble> bubble, bool instant);
  std::vector<Handle<TextBubble>> Live() const;

 private:
  void Attach(TextBubble& bubble, Container* parent);

  LevelFunctions& scene_;
  std::vector<Handle<TextBubble>> textBubbles_;
};

}  // namespace game
