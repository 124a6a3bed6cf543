/*
 * Builds the developer's controls: buttons that change, reset, unlock, save and load the game, and
 * a text layer with two fields and a meter. The buttons act directly on the controllers and then,
 * where other parts must follow, send an event through Callback. The arrows are brought up to date
 * whenever a level is created, so they follow level changes made elsewhere too.
 */
#include "game/elements/DeveloperOverlay.h"

#include "game/Main.h"
#include "game/controllers/DebugController.h"
#include "game/controllers/LevelController.h"
#include "game/controllers/SaveController.h"
#include "game/tools/Callback.h"
#include "game/tools/LanguageClass.h"
#include "game/tools/SaveLoader.h"
#include "platform/text/Meter.h"

namespace game {
namespace {

constexpr double kMargin = 40;
constexpr double kTopRow = 100;
constexpr double kBottomRow = Main::HEIGHT - kMargin;
constexpr double kLeftColumn = Main::WIDTH / 2 - 100;
constexpr double kRightColumn = Main::WIDTH / 2 + 100;

constexpr Point kStepPlace{130, 10};
constexpr Point kDescriptionPlace{130, 40};
constexpr Point kMeterPlace{130, 90};
constexpr double kTextSize = 25;
constexpr double kTextWidth = 300;
constexpr platform::Halo kShadow{.strength = 3, .offset = {2, 2}};

void Style(TextField& field, Point position) {
  field.SetFormat({.font = LanguageClass::getFontForLanguage("en"),
                   .size = kTextSize,
                   .color = platform::kWhite});
  field.SetHalo(kShadow);
  field.SetBoxWidth(kTextWidth);
  field.SetPosition(position);
}

}  // namespace

DeveloperOverlay::DeveloperOverlay()
    : debugTextStep(uiTextHolder.Add<TextField>()),
      debugTextStepDescr(uiTextHolder.Add<TextField>()) {
  // The text layer lies above the buttons, so it must let clicks through to what is under it.
  uiTextHolder.SetTakesInput(false);
  Style(debugTextStep, kStepPlace);
  Style(debugTextStepDescr, kDescriptionPlace);
  Style(uiTextHolder.Add<platform::Meter>(), kMeterPlace);

  AddButtons();
  Callback::register_(CallbackEvent::createdLevel, *this, [this] { ShowArrows(); });
  if (LevelController::me) ShowArrows();  // developer mode has come on in mid-game
}

Clip& DeveloperOverlay::AddButton(std::string_view symbol, Point position, Handler<> onClick) {
  Clip& button = uiButtonHolder.Add<Clip>(symbol);
  button.SetPosition(position);
  button.SetHandCursor(true);
  button.clicked.Connect(*this, [onClick = std::move(onClick)] { onClick(); });
  return button;
}

void DeveloperOverlay::AddButtons() {
  previous_ =
      AddButton("ArrowRight", {kMargin, kBottomRow}, [] { LevelController::me->PreviousLevel(); });
  // Both arrows use the same symbol, which is mirrored here to point left.
  previous_->SetScaleX(-1);
  next_ = AddButton("ArrowRight", {Main::WIDTH - kMargin, kBottomRow},
                    [] { LevelController::me->NextLevel(); });
  AddButton("ButtonReset", {kLeftColumn, kBottomRow}, [this] { ResetGame(); });
  unlock_ = AddButton("ButtonUnlock", {kRightColumn, kBottomRow}, [this] { UnlockLevels(); });
  AddButton("ButtonSave", {kLeftColumn, kTopRow}, [] { SaveController::SaveGame2(); });
  AddButton("ButtonLoad", {kRightColumn, kTopRow}, [] { SaveController::LoadGame2(); });
}

// Levels count from 1. With 30 levels, level 1 shows only the next arrow and level 30 only the
// previous one, so neither can step outside the range. LevelController::me must exist by now.
void DeveloperOverlay::ShowArrows() {
  const int level = LevelController::me->currentLevelInt;
  previous_->SetVisible(level > 1);
  next_->SetVisible(level < LevelController::LevelCount());
}

// The restart comes before the event, so listeners such as MenuContent, which refreshes its levels
// and achievements, react to a game that is already reset. The unlock button returns because
// UnlockLevels hides it after use.
void DeveloperOverlay::ResetGame() {
  Main::me->RestartGame();
  unlock_->SetVisible(true);
  Callback::execute(CallbackEvent::DebugGameReset);
  DebugController::me->ToggleVisiblity();
}

// Marks both sets of levels as completed up to the last one. The data is written before the event,
// on which MenuContent updates its level icons.
void DeveloperOverlay::UnlockLevels() {
  SaveLoader::SetData("completedLevels", LevelController::LevelCount(), false);
  SaveLoader::SetData("completedLevelsOrvel", LevelController::LevelCount());
  unlock_->SetVisible(false);
  Callback::execute(CallbackEvent::DebugLevelsUnlock);
}

}  // namespace game
