/*
 * Builds the tree of layers in two steps: Layers makes the containers and fills the static
 * handles, then the controller hangs them under the root, each list from bottom to top. Layers
 * must come first, because Stack dereferences the handles.
 */
#include "game/controllers/GraphicsController.h"

#include <initializer_list>

namespace game {
namespace {

void Stack(Container& parent, std::initializer_list<Handle<Container>> layers) {
  for (const Handle<Container>& layer : layers) parent.AddChild(*layer);
}

}  // namespace

GraphicsController::Layers::Layers() {
  for (Handle<Container>* layer :
       {&game, &contentHolder, &level, &menu, &bars, &fadePopup, &popups, &uiShowAll, &effects, &ui,
        &uiFill, &uiShowAll2, &uiTop, &debug, &fade}) {
    *layer = *kept_.emplace_back(Make<Container>());
  }
}

GraphicsController::GraphicsController(Container& root) {
  Stack(root, {game, ui, uiFill, uiShowAll2, uiTop, debug, fade});
  Stack(game, {contentHolder, bars, fadePopup, popups, uiShowAll, effects});
  Stack(contentHolder, {level, menu});
  effects->SetTakesInput(false);
  fade->SetTakesInput(false);
}

}  // namespace game
