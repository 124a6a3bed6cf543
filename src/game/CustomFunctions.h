// What every scene of the game derives from: the scripting base, plus the alert, secrets, the
// yes/no prompt, falling snow and requests to the touch camera.
#pragma once

#include "game/LevelFunctions.h"

namespace game {

class Snowfall;

class CustomFunctions : public LevelFunctions {
 public:
  static constexpr unsigned kDefaultSnowflakes = 8;

  CustomFunctions();
  explicit CustomFunctions(std::shared_ptr<const platform::Symbol> symbol);
  explicit CustomFunctions(std::string_view symbolName);

  void Update() override;
  void Remove() override;
  // The game root tells the title scene that the player has seen the story before.
  virtual void PassIntro() {}

  // Over the current level, whichever scene asks.
  static void showMessage(std::string message, PopupHandler onCloseCallback = {});

  // Opens the popup with its caption, and records the current garden's secret.
  Popup& OpenSecretPopup(const std::string& popupClass, PopupHandler onClosePopupCallback = {});
  void FoundSecret();

  void OpenPromptOnClick(Clip& button, PopupHandler clickYesCallback, PromptOptions options = {});

  void startSneeuw(unsigned count = kDefaultSnowflakes);  // snow
  void stopSneeuw();

  static void FollowObject(Clip& clip, double zoom = 1);
  static void UnfollowObject();
  static void ResetZoom();

 private:
  Snowfall& AddSnowfall();

  Snowfall& snow_ = AddSnowfall();
};

}  // namespace game
