/*
 * Answers questions about the running game by reading its display tree and controllers: what scene
 * and popup are up, which nodes go by a name, and where the pointer would reach a node. Name
 * lookup and the hunt for responding nodes both walk the tree with VisitBelow, while PointOn tries
 * screen points through Reaches, which starts from the stage's own pointer target.
 * DescribeSituation joins these answers into one text. Scenes and nodes are looked up afresh on
 * each call; only the drag notes, once WatchDragTasks has registered, carry something over from
 * earlier events.
 */
#include "walk/Sight.h"

#include <algorithm>
#include <cmath>

#include "game/Main.h"
#include "game/controllers/GraphicsController.h"
#include "game/controllers/LevelController.h"
#include "game/controllers/MenuController.h"
#include "game/elements/MenuButtons.h"
#include "game/elements/MenuContent.h"
#include "game/elements/Textbox.h"
#include "game/tools/Callback.h"
#include "game/tools/TextfieldHandler.h"
#include "platform/Arguments.h"

namespace walk {
namespace {

using game::Clip;
using game::Container;
using game::LevelController;
using game::TheStage;

// A node is tried at so many points to each side of its middle.
constexpr int kSamplesPerSide = 6;

struct DragNote : game::Object {
  game::Handle<Node> target;
};

// Visits what is below `node`, in the order in which it is drawn.
void VisitBelow(const Node& node, const std::function<void(Node&)>& visit) {
  // `node` itself is not visited, so a caller that wants it included handles it first, as
  // Responding does. A parent comes before its children.
  const auto* container = dynamic_cast<const Container*>(&node);
  if (!container) return;
  for (Node* child : container->Children()) {
    visit(*child);
    VisitBelow(*child, visit);
  }
}

std::string KeyOf(const Node& node) {
  const auto* button = dynamic_cast<const game::TextButton*>(&node);
  return button ? game::TextfieldHandler::KeyOf(button->inner) : "";
}

std::string ClassOf(const Node& node) {
  const auto* clip = dynamic_cast<const Clip*>(&node);
  return clip && clip->GetSymbol() ? clip->GetSymbol()->name : "";
}

// One step of a path.
std::vector<Node*> FindBelow(const std::vector<Node*>& roots, std::string_view step) {
  // Without a '#', `mark` is npos and the name is the whole step; "knop#2" gives the name "knop"
  // and, further down, the number 2.
  const size_t mark = step.find('#');
  const std::string_view name = step.substr(0, mark);
  std::vector<Node*> found;
  for (const Node* root : roots) {
    VisitBelow(*root, [&](Node& node) {
      const bool matches = node.Name() == name || ClassOf(node) == name || KeyOf(node) == name;
      // Roots may lie inside one another, so a node can be met twice. It keeps its first place
      // only, or else "#2" could mean the first match again.
      if (matches && std::ranges::find(found, &node) == found.end()) found.push_back(&node);
    });
  }
  if (mark == step.npos) return found;
  // Numbers start at 1 and run over the matches of all roots together: with three matches "#3" is
  // found[2], while "#0" and "#4" find nothing.
  const size_t number = platform::ParseWhole(step.substr(mark + 1));
  if (number < 1 || number > found.size()) return {};
  return {found[number - 1]};
}

// From the middle outwards.
const std::vector<Point>& SamplePattern() {
  // Built once, as fractions of an area's size: 13 by 13 points, from -6/13 to 6/13 on each axis,
  // so that none lies on the area's edge.
  static const std::vector<Point> pattern = [] {
    std::vector<Point> points;
    for (int y = -kSamplesPerSide; y <= kSamplesPerSide; ++y) {
      for (int x = -kSamplesPerSide; x <= kSamplesPerSide; ++x) {
        points.push_back(Point{1.0 * x, 1.0 * y} * (1.0 / (2 * kSamplesPerSide + 1)));
      }
    }
    // The stable sort keeps points at equal distance in row order, so the same point is chosen on
    // every run.
    std::ranges::stable_sort(points, {}, &Point::Length);
    return points;
  }();
  return pattern;
}

// A node that is visible itself is still not shown if one of its ancestors is hidden, hence the
// climb to the root.
bool IsShown(const Node& node) {
  return node.IsVisible() && (!node.Parent() || IsShown(*node.Parent()));
}

// Leaves out nodes that respond but that no sampled point reaches, such as covered ones. Each name
// brings its own leading space, so the list can follow a colon directly.
std::string ListReachable(Responds responds) {
  std::string list;
  for (Node* node : Responding(TheStage(), responds)) {
    if (PointOn(*node, responds)) list += " " + NameOf(*node);
  }
  return list.empty() ? " nothing" : list;
}

// CurrentScene is null without a LevelController, so testing it first makes the use of `me` after
// it valid. A garden reads like "garden 2, step 5"; the interlude gets no step.
std::string DescribeScene() {
  if (!game::Main::me || !game::Main::me->gameStarted) return "the game has not started";
  if (!CurrentScene() || LevelController::me->IsInterludeShowing()) return SceneName();
  return SceneName() + ", step " + std::to_string(CurrentScene()->stepNum);
}

}  // namespace

game::CustomFunctions* CurrentGarden() {
  return LevelController::me && LevelController::me->IsGardenRunning() ? CurrentScene() : nullptr;
}

// The current level wins over the menu's item. MenuController::me must exist by the time
// LevelController::me does, as it is not tested.
game::CustomFunctions* CurrentScene() {
  if (!LevelController::me) return nullptr;
  const auto& level = LevelController::me->currentLevel;
  return level ? level.Get() : game::MenuController::me->menuItem.Get();
}

std::string SceneName() {
  if (!CurrentScene()) return "no scene";
  if (LevelController::me->IsInterludeShowing()) return "the interlude";
  return CurrentGarden() ? "garden " + std::to_string(CurrentGarden()->levelNum)
                         : "the title scene";
}

game::Popup* TopPopup() {
  // The order decides: a popup of the menu hides one that the scene has open. Any of the three may
  // be null.
  const game::LevelFunctions* const scenes[] = {game::MenuButtons::me, game::MenuContent::me,
                                                CurrentScene()};
  for (const game::LevelFunctions* scene : scenes) {
    if (scene && scene->IsPopupOpen()) return scene->GetTopPopup();
  }
  return nullptr;
}

bool IsMenuOpen() { return game::MenuButtons::me && game::MenuButtons::me->menuOpen; }

std::vector<Node*> FindAll(std::string_view name) {
  std::vector<Node*> found;
  if (const game::Popup* popup = TopPopup()) {
    found = {popup->holder.Get(), popup->popupHolderHolder.Get()};
    // FindBelow dereferences its roots, so empty handles must go.
    std::erase(found, nullptr);
  }
  found.push_back(&TheStage());
  // Each step searches below what the step before it found. For "draaiknop1/draaiknopknop" `end`
  // is first 10 and `start` becomes 11; then `end` is npos, the rest is taken and the loop stops.
  for (size_t start = 0, end = 0; end != name.npos; start = end + 1) {
    end = name.find('/', start);
    found = FindBelow(found, name.substr(start, end - start));
  }
  return found;
}

// A Textbox goes by its holder's name. Otherwise the key comes first, then the class in place of a
// name that starts with "instance", then the name, each of which FindBelow would match too.
std::string NameOf(const Node& node) {
  if (const auto* face = dynamic_cast<const game::Textbox*>(&node); face && face->holder) {
    return NameOf(face->holder);
  }
  if (std::string key = KeyOf(node); !key.empty()) return key;
  const bool isUnnamed = node.Name().starts_with("instance") && !ClassOf(node).empty();
  return isUnnamed ? ClassOf(node) : node.Name();
}

bool IsOfClass(const game::Popup& popup, std::string_view className) {
  const std::string& qualified = popup.ClassName();
  // Without a separator find_last_of gives npos, and npos + 1 wraps to 0, so the whole name is
  // compared.
  return qualified == className || ClassOf(popup) == className ||
         qualified.substr(qualified.find_last_of(".:") + 1) == className;
}

bool TakesClick(const Node& node) {
  // The developer overlay belongs to no scene, so that its buttons work in cut-scenes too.
  const bool isDeveloperButton =
      node.HasHandCursor() && game::GraphicsController::debug->Contains(node);
  return isDeveloperButton || game::LevelFunctions::AcceptsClick(node);
}

bool TakesDrag(const Node& node) { return game::LevelFunctions::CanBePickedUp(node); }

// A later request for the same item overwrites the target, so DragTargetOf gives the latest one.
void WatchDragTasks(game::Object& owner) {
  game::Callback::register_(
      game::CallbackEvent::StartOnDragTo, owner,
      [](Clip& item, Node& target) { item.Attached<DragNote>().target = target; });
}

Node* DragTargetOf(const Node& item) { return item.Attached<DragNote>().target.Get(); }

std::vector<Node*> Responding(Node& root, Responds responds) {
  std::vector<Node*> found;
  const auto consider = [&](Node& node) {
    if (IsShown(node) && responds(node)) found.push_back(&node);
  };
  consider(root);
  VisitBelow(root, consider);
  return found;
}

// Clipping to the stage comes first, so a node half off the screen is sampled around the middle of
// its visible half. For an area 200 by 100 around (300, 200) the first try is (300, 200), and no
// try is more than about 92 across or 46 down from it.
std::optional<Point> PointOn(Node& node, Responds responds) {
  for (const Node* part : Responding(node, responds)) {
    const Rect area = part->GlobalBounds().Intersection(TheStage().Area());
    if (area.IsEmpty()) continue;
    for (const Point sample : SamplePattern()) {
      const Point point = area.Center() + Point{sample.x * area.width, sample.y * area.height};
      if (Reaches(point, [part](const Node& reached) { return &reached == part; })) return point;
    }
  }
  return std::nullopt;
}

// The stage may name a child of the wanted node as its target, so the parents are asked as well.
// With no target at all the answer is false.
bool Reaches(Point point, const std::function<bool(const Node&)>& wanted) {
  for (const Node* node = TheStage().PointerTargetAt(point); node; node = node->Parent()) {
    if (wanted(*node)) return true;
  }
  return false;
}

std::string DescribeSituation() {
  if (!game::Main::me) return "";
  std::string text = "  after " + std::to_string(std::lround(platform::Now())) + " s";
  text += " in: " + DescribeScene();
  if (TopPopup()) text += ", popup " + TopPopup()->ClassName();
  if (IsMenuOpen()) text += ", menu open";
  if (game::LevelFunctions::cinematicBarsPresent) text += ", interaction locked";
  return text + "\n  could be tapped:" + ListReachable(TakesClick) +
         "\n  could be dragged:" + ListReachable(TakesDrag) + "\n";
}

}  // namespace walk
