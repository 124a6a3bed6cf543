// The task of carrying an item onto a target. It is the item's backdrop, whose arrow points at
// whatever the item comes near, and it lasts as long as it is the item's child.
#pragma once

#include <vector>

#include "game/Platform.h"
#include "game/scripting/Registration.h"

namespace game {

class DragTask : public Clip {
 public:
  static void Register(LevelFunctions& scene, Clip& item, Node& target, Handler<> handler,
                       const std::vector<Handle<Button>>& buttonsToIgnore);

  DragTask(RegistrationPtr registration, Clip& item, Node& target);

 private:
  struct Selection {
    Handle<Node> node;
    double distance = 0;
  };

  void Begin(const std::vector<Handle<Button>>& buttonsToIgnore);
  void PutItemOnBackdrop();
  void ClearSettingsButton();
  void End();

  void PickUp();
  void Drop();
  void SinkIntoTarget();
  void ReturnHome();

  void Aim();
  Selection Select() const;
  void TurnArrow(const Node& selected);
  void ShowNearness(double distance);

  RegistrationPtr registration_;
  Handle<Clip> item_;
  Handle<Node> target_;
  Instance<Node> pointer_{this, "pointer"};  // the arrow
  Point home_;
  double defScale_ = 1;
  std::vector<Handle<Button>> candidates_;
  Handle<Node> selected_;
  bool onHitbox_ = false;
  bool hidSettingsButton_ = false;
};

}  // namespace game
