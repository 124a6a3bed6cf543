/*
 * Builds the popup's text box from `message` on opening, so the text must be set before then; the
 * box sits 70 above the popup's origin.
 */
#include "game/elements/AlertPopup.h"

#include "game/LevelFunctions.h"
#include "game/elements/Textbox.h"

namespace game {
namespace {

constexpr double kRise = 70;

}  // namespace

AlertPopup::AlertPopup() : Popup("Empty") { closeOnClickAnywhere = true; }

void AlertPopup::onOpenCallbackUser() {
  Textbox& box = context->CreateTextbox(message, {.textAsBitmap = false});
  box.SetY(-kRise);
  AddChild(box);
}

}  // namespace game
