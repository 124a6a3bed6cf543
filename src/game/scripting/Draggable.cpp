/*
 * Lets the pointer pick an item up and put it down, and passes presses, releases and frames on to
 * the handlers given to Start. The item's isDragging flag links the steps: a press sets it, and a
 * release anywhere on the stage or onRemoveDrag clears it.
 */
#include "game/scripting/Draggable.h"

#include "game/LevelFunctions.h"
#include "game/Main.h"

namespace game {
namespace {

// Keeps the movement that ends a drag from panning the camera.
constexpr double kCameraPauseSeconds = 0.1;

}  // namespace

void Draggable::Start(LevelFunctions& scene, Clip& item, Handlers handlers) {
  // Ends what an earlier Start connected, or one press would be handled twice.
  EndTasks();
  item_ = item;
  onRemoveDragTo_ = std::move(handlers.onRemoveDragTo);
  item.SetHandCursor(true);

  item.pressed.Connect(*this, [this, onPress = handlers.onPress](const PointerEvent& event) {
    if (!CanBePickedUp()) return;
    PickUp();
    if (onPress) onPress(item_, event);
  });
  TheStage().released.Connect(*this, [this, scene = Handle(scene),
                                      onRelease = handlers.onRelease](const PointerEvent& event) {
    if (!Flags(item_).isDragging) return;
    LetGo();
    if (onRelease) scene->ExecuteCallback([&] { onRelease(item_, event); });
  });
  if (!handlers.onUpdate) return;
  EveryFrame(*this,
             [this, onUpdate = handlers.onUpdate] { onUpdate(item_, Flags(item_).isDragging); });
}

void Draggable::onRemoveDrag() {
  if (!item_) return;
  if (Flags(item_).isDragging) LetGo();
  // The item is cleared before the callback, so a nested call returns at once.
  std::exchange(item_, nullptr)->SetHandCursor(false);
  EndTasks();
  if (const Handler<> onRemoveDragTo = std::exchange(onRemoveDragTo_, nullptr)) onRemoveDragTo();
}

void Draggable::PickUp() {
  Flags(item_).isDragging = true;
  TheStage().StartDrag(item_);
  Main::me->canPanAndZoom = false;
}

void Draggable::LetGo() {
  Flags(item_).isDragging = false;
  TheStage().StopDrag();
  // The timer belongs to Main, so panning returns even if the item goes first.
  After(*Main::me, kCameraPauseSeconds, [] { Main::me->canPanAndZoom = true; });
}

}  // namespace game
