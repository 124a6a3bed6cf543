/*
 * Asks for a yes or no before a button's action is carried out. RegisterPrompt ties the popup to
 * the button; once it opens, it is lifted to the menu's layers and Ask connects the two answers.
 * Both answers merely close the popup, and the close handler reads a shared flag to tell them
 * apart. Closing in any other way therefore counts as No.
 */
#include "game/scripting/Prompt.h"

#include "game/LevelFunctions.h"
#include "game/controllers/GraphicsController.h"
#include "game/controllers/SoundController.h"

namespace game {
namespace {

constexpr double kAnswerFeedback = 0.35;  // of the scene's usual scale offset
constexpr double kSecondsBeforeNo = 0.05;

void LiftAboveMenu(Popup& prompt) {
  GraphicsController::uiFill->AddChild(prompt.shade);
  GraphicsController::uiShowAll2->AddChild(prompt.holder);
  if (!prompt.openedInMenu) return;
  const Point pointer = GraphicsController::uiShowAll2->GlobalToLocal(TheStage().PointerPosition());
  // Set after the move, in the new layer's coordinates. The origin changes too, so that the prompt
  // shrinks back to the pointer.
  prompt.holder->SetPosition(pointer);
  prompt.originX = pointer.x;
  prompt.originY = pointer.y;
}

void Ask(Popup& prompt, const PopupHandler& onYes, bool closeOnYes) {
  LevelFunctions& scene = prompt.context;
  const auto saidYes = std::make_shared<bool>(false);
  // Holds for the whole scene while the prompt is up; the close handler puts the default back.
  scene.scaleOffsetButton *= kAnswerFeedback;

  const auto yes = [&scene, saidYes] {
    *saidYes = true;
    // The flag must be set before this call, since the close handler reads it.
    scene.ClosePopup();
  };
  auto& butYes = prompt.Get<Clip>("butYes");
  scene.OnClickButton(butYes, yes, kRepeatable);
  Flags(butYes).ClickSound = "Sounds3Wav";

  // Only this prompt, however often No is pressed before it has gone.
  const auto close = [&scene, prompt = Handle(prompt)] {
    if (prompt && scene.GetTopPopup() == prompt.Get()) scene.ClosePopup(true);
  };
  const auto no = [&scene, close] { scene.OnSecondsPassed(kSecondsBeforeNo, close); };
  auto& butNo = prompt.Get<Clip>("butNo");
  scene.OnClickButton(butNo, no, kRepeatable);
  Flags(butNo).ClickSound.clear();

  scene.OnClosePopup(prompt, [&scene, saidYes, onYes, closeOnYes](Popup& closed) {
    scene.scaleOffsetButton = scene.scaleOffsetButtonDef;
    if (!*saidYes) return scene.PlaySound("ClickOffWav", SoundController::uiVol);
    // The closing animation is already running when close handlers are called, so stopping the
    // tweens of both pieces keeps the prompt up for onYes.
    if (!closeOnYes) {
      StopTweens(closed.holder);
      StopTweens(closed.shade);
    }
    onYes(closed);
  });
}

}  // namespace

void RegisterPrompt(LevelFunctions& scene, Clip& button, PopupHandler onYes,
                    PromptOptions options) {
  const auto onOpen = [onYes = std::move(onYes), options](Popup& prompt) {
    if (options.onOpenCallback) options.onOpenCallback(prompt);
    prompt.closeButton->SetVisible(false);
    LiftAboveMenu(prompt);
    Ask(prompt, onYes, options.closeOnYes);
  };
  scene.OpenPopupOnClickButton(button, "PopupResetPrompt",
                               {.onOpenCallback = onOpen,
                                .isActiveCheck = options.isActiveCheck,
                                .look = {.drawOutline = false, .fromMouse = false}});
}

}  // namespace game
