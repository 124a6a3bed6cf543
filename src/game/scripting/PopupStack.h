// The popups that a scene has open, and how they come and go.
#pragma once

#include <string>
#include <vector>

#include "game/elements/Popup.h"

namespace game {

class PopupStack {
 public:
  explicit PopupStack(LevelFunctions& scene) : scene_(scene) {}

  Popup& Open(const std::string& popupClass, PopupHandler onCloseCallback, PopupLook look);
  void CloseTop(bool instant);
  // Takes a closed popup off the display.
  static void Dismiss(Popup& popup, bool instant);
  void AllowClosing(bool canClose, Popup* popup);
  Popup* Top() const { return open_.empty() ? nullptr : open_.back().Get(); }

 private:
  static void Mount(Popup& popup);
  static void StartGrowing(Popup& popup, Point goal, PopupLook look);
  void AddCloseButton(Popup& popup);
  static void KeepCloseButtonClear(Popup& popup, Point goal);
  void ListenForClickOutside(Popup& popup);
  bool IsClosedByPress(const Popup& popup, Point position) const;
  void RunCloseRoutine(Popup& popup);
  static void AnimateAway(Popup& popup);

  LevelFunctions& scene_;
  std::vector<Kept<Popup>> open_;
  bool canClosePopup_ = true;
};

}  // namespace game
