// The buttons under the gardens. In a garden, one button folds out into two that restart the garden
// and the whole game; on the title scene the latter stands alone.
#pragma once

#include "game/Platform.h"

namespace game {

class MenuContent;
class TextButton;

class ResetControls : public Container {
 public:
  explicit ResetControls(MenuContent& panel);

  // Folded in, without animation.
  void OnOpen();

 private:
  void AddClicks();
  void Listen();
  void OpenedMenu();
  void FoldOut();
  void FoldIn();
  void PlacePair();
  void StopMoving();
  bool IsNearPair(Point screenPoint) const;

  MenuContent& panel_;
  TextButton& restartLevelButHolderLevel_;  // the garden
  TextButton& restartGameButHolderLevel_;   // all progress
  TextButton& restartFoldOutButHolderLevel_;
  bool foldedOut_ = false;
};

}  // namespace game
