/*
 * Keeps a dragged node at a fixed offset from the pointer, reckoned in its parent's coordinates,
 * so that each pointer move allows for where the parent is by then.
 */
#include "platform/display/Stage.h"

namespace platform {

Stage::Stage() {
  onStage_ = true;
  SetName("stage");
}

void Stage::StartDrag(Node& node) {
  if (!node.Parent()) return;
  dragged_ = node;
  dragOffset_ = node.Position() - node.Parent()->GlobalToLocal(pointer_);
}

void Stage::MovePointer(Point position) {
  pointer_ = position;
  if (dragged_ && dragged_->Parent()) {
    dragged_->SetPosition(dragged_->Parent()->GlobalToLocal(pointer_) + dragOffset_);
  }
}

}  // namespace platform
