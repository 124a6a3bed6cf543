// What a player can see of the running game: which things are where, and which would answer a tap.
// Nothing here changes the game.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/Platform.h"

namespace game {
class CustomFunctions;
class Popup;
}  // namespace game

namespace walk {

using game::Node;
using game::Point;
using game::Rect;

// Each is null when there is none.
game::CustomFunctions* CurrentGarden();
game::CustomFunctions* CurrentScene();  // a garden, the interlude or the title scene
game::Popup* TopPopup();                // of whichever scene
bool IsMenuOpen();
std::string SceneName();

// A node goes by its instance name, its symbol's class, and a text button by its translation key.
// `name` is a path of those, each of which may end in "#2" for the second match. What lies in the
// top popup comes first.
std::vector<Node*> FindAll(std::string_view name);
std::string NameOf(const Node& node);
bool IsOfClass(const game::Popup& popup, std::string_view className);

// Whether a node would answer the pointer now, if the pointer reached it.
using Responds = bool (*)(const Node&);
bool TakesClick(const Node& node);
bool TakesDrag(const Node& node);

// Notes, for as long as `owner` lives, where the game asks for each item to be dragged.
void WatchDragTasks(game::Object& owner);
Node* DragTargetOf(const Node& item);

// The shown nodes at or below `root` that respond.
std::vector<Node*> Responding(Node& root, Responds responds);
// A screen point where the pointer would reach the node, or a part of it, that responds.
std::optional<Point> PointOn(Node& node, Responds responds);
// Whether the pointer at that point would reach a node like this.
bool Reaches(Point point, const std::function<bool(const Node&)>& wanted);

// The scene, the step and what could be tapped, for a walk that has failed.
std::string DescribeSituation();

}  // namespace walk
