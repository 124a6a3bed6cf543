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
    Handle<Bitmap> picture;
    Handle<Clip> lock;
  };

  Clip& CreateSecretButton(int index);
  void UpdateButtons();
  void ForgetSecrets();

  std::vector<Icon> secretIcons_;
  TextButton& reset_;
  TextButton& prize_;
};

}  // namespace game
