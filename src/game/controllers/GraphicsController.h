// The fixed tree of layers in which everything that the game shows has its place.
#pragma once

#include <vector>

#include "game/Platform.h"
#include "game/tools/MeScope.h"

namespace game {

class GraphicsController {
 public:
  // Makes the layers and keeps them. They are needed before the game root that they will hang in.
  class Layers {
   public:
    Layers();

   private:
    std::vector<Kept<Container>> kept_;
  };

  static inline GraphicsController* me = nullptr;

  // From the bottom to the top.
  static inline Handle<Container> game;           // the game space, holding the next seven
  static inline Handle<Container> contentHolder;  // what the camera moves: `level` and `menu`
  static inline Handle<Container> level;
  static inline Handle<Container> menu;  // the title scene
  static inline Handle<Container> bars;
  static inline Handle<Container> fadePopup;
  static inline Handle<Container> popups;
  static inline Handle<Container> uiShowAll;   // the menu's views
  static inline Handle<Container> effects;     // tap rings
  static inline Handle<Container> ui;          // the settings button
  static inline Handle<Container> uiFill;      // the shades of popups that lie over the menu
  static inline Handle<Container> uiShowAll2;  // those popups
  static inline Handle<Container> uiTop;
  static inline Handle<Container> debug;
  static inline Handle<Container> fade;

  explicit GraphicsController(Container& root);

 private:
  MeScope<GraphicsController> scope_{this};
};

}  // namespace game
