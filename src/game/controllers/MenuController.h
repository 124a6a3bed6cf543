// Hosts the title scene (the "menu item"), which makes way as soon as a level is created.
#pragma once

#include <string>

#include "game/Platform.h"
#include "game/tools/MeScope.h"

namespace game {

class CustomFunctions;

class MenuController : public Object {
 public:
  static inline MenuController* me = nullptr;

  MenuController();

  CustomFunctions& GotoMenu(const std::string& className);
  void DestroyMenu();
  // Hides the title scene, or shows it again.
  void ToggleMenu();
  // The same under a fade up. The callback has to fade down again.
  void ToggleMenuTranstion(Handler<> callback = {});
  // The title scene is showing.
  bool IsActive() const;
  void Update();

  Handle<CustomFunctions> menuItem;

 private:
  void preCreatedLevel(CustomFunctions& scene);

  MeScope<MenuController> scope_{this};
};

}  // namespace game
