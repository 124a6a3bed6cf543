/*
 * Ties names to compiled classes in a ClassSpace, so that scenes and popups can be made from a
 * string. Popups are registered under their class name alone, while the intro and the gardens pass
 * through helpers that give the same name for the package too. Where a function or constant
 * supplies the name, a change there reaches this table by itself.
 */
#include "game/ScriptClasses.h"

#include "game/Main.h"
#include "game/controllers/LevelController.h"
#include "game/elements/AlertPopup.h"
#include "game/elements/CreditsOutroPopupOrvel.h"
#include "game/elements/CreditsRollPopup.h"
#include "game/elements/IntroOrvelPopupExt.h"
#include "game/levelLogic/orvel/Level1Orvel.h"
#include "game/levelLogic/orvel/Level2Orvel.h"
#include "game/levelLogic/orvel/Level3Orvel.h"
#include "game/levelLogic/orvel/Level4Orvel.h"
#include "game/levelLogic/orvel/Level5Orvel.h"
#include "game/miscLogic/IntroOrvel.h"
#include "game/miscLogic/LevelTransition.h"
#include "platform/timeline/ClassSpace.h"

namespace game {
namespace {

// Such a class is named after its package, and exists once that is in.
template <class Scene>
void RegisterScene(platform::ClassSpace& classes, const std::string& name) {
  classes.Register<Scene>(name, name);
}

template <class Scene>
void RegisterGarden(platform::ClassSpace& classes, int number) {
  // The number alone picks the name, so it has to fit the class: a mix-up compiles and registers
  // the wrong garden.
  RegisterScene<Scene>(classes, LevelController::GetLevelClassName(number, kOrvelType));
}

}  // namespace

void RegisterScriptClasses(platform::ClassSpace& classes) {
  classes.Register<AlertPopup>("AlertPopup");
  classes.Register<CreditsOutroPopupOrvel>(Main::GetCreditsOutroPopup());
  classes.Register<CreditsRollPopup>(CreditsRollPopup::kClassName);
  classes.Register<IntroOrvelPopupExt>("IntroOrvelPopupExt");

  RegisterScene<IntroOrvel>(classes, Main::GetIntroString());
  // Registered without a package, so it does not wait for one as the scenes around it do.
  classes.Register<LevelTransition>(kInterludeClass);
  RegisterGarden<Level1Orvel>(classes, 1);
  RegisterGarden<Level2Orvel>(classes, 2);
  RegisterGarden<Level3Orvel>(classes, 3);
  RegisterGarden<Level4Orvel>(classes, 4);
  RegisterGarden<Level5Orvel>(classes, 5);
}

}  // namespace game
