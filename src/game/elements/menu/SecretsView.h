// The five secrets, wrapped up until they are found and then there to be opened again.
#pragma once

#include <vector>

#include "game/elements/menu/MenuView.h"

namespace game {

class SecretsView : public MenuView {
 public:
  explicit SecretsView(MenuContent& panel);

  void UpdateAchievements();

 private:
  struct Icon {
    Handle<Bitmap> secretIcon;  // the picture
    Handle<Clip> lock;
  };

  Clip& CreateSecretButton(int index);
  static void SetSecretIconActive(const Icon& icon, bool found);
  void UpdateButtons();
  void ForgetSecrets();

  std::vector<Icon> secretIcons_;
  TextButton& restartButHolderAchievements_;
  TextButton& prizeAchievements_;
};

}  // namespace game
