/*
 * Puts a text box in the middle of the scene, grows it from nothing and leaves it until a zoom
 * event or Close takes it away. Show connects the listener and Close cuts it, so the connection
 * also marks that a tip is open. The save is written on closing, so a tip that was never closed
 * comes again.
 */
#include "game/camera/ZoomTip.h"

#include "game/LevelFunctions.h"
#include "game/Main.h"
#include "game/elements/Textbox.h"
#include "game/tools/Callback.h"
#include "game/tools/SaveLoader.h"

namespace game {
namespace {

constexpr char kShownKey[] = "shownTutorial";
constexpr double kGrowSeconds = 0.8;
constexpr double kCloseSeconds = 1;
constexpr double kClosedScale = 1.5;

}  // namespace

void ZoomTip::Show(LevelFunctions& scene) {
  if (SaveLoader::GetData(kShownKey).Flag()) return;
  Textbox& box = scene.CreateTextbox("tip_touch_zoom", {.textAsBitmap = false});
  scene.AddChild(box);
  box.SetTakesInput(false);
  box.SetPosition(Main::rectGame.Center());
  box.SetScale(0);
  Animate(box, kGrowSeconds).Scale(1);
  box_ = box;
  zoomInstructionTextboxFunction_ =
      Callback::register_(CallbackEvent::zoomed, box, [this] { Close(); });
}

void ZoomTip::Close() {
  if (!zoomInstructionTextboxFunction_.IsConnected()) return;
  Callback::unregister(zoomInstructionTextboxFunction_);
  Animate(box_, kCloseSeconds).Alpha(0).Scale(kClosedScale).Then([box = box_] {
    box->RemoveFromParent();
  });
  SaveLoader::SetData(kShownKey, true);
}

}  // namespace game
