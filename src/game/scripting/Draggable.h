// Lets the pointer carry an item. It is attached to the item and goes with it.
#pragma once

#include "game/Platform.h"

namespace game {

class LevelFunctions;

class Draggable : public Object {
 public:
  struct Handlers {
    Handler<Clip&, const PointerEvent&> onPress;
    Handler<Clip&, const PointerEvent&> onRelease;
    Handler<Clip&, bool> onUpdate;
    Handler<> onRemoveDragTo;  // ends what the drag was for
  };

  static Draggable& Of(const Node& item) { return item.Attached<Draggable>(); }

  void Start(LevelFunctions& scene, Clip& item, Handlers handlers);
  // Undoes Start.
  void onRemoveDrag();
  bool CanBePickedUp() const { return item_ && item_->HasHandCursor(); }

 private:
  void PickUp();
  void LetGo();

  Handle<Clip> item_;  // empty unless it is draggable
  Handler<> onRemoveDragTo_;
};

}  // namespace game
