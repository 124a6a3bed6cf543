/*
 * Looks for the cat by name, from the level's direct children down to a walk through its nested
 * clips.
 */
#include "game/camera/CatFinder.h"

#include "game/tools/Helper.h"

namespace game {
namespace {

bool NameContains(const Node& node, std::string_view text) {
  return node.Name().find(text) != std::string::npos;
}

Node* TryName(const Clip& level, std::string_view text) {
  if (Node* exact = level.FindChild(text)) return exact;
  for (Clip* child : level.ChildrenOfType<Clip>()) {
    if (NameContains(*child, text)) return child;
  }
  return nullptr;
}

}  // namespace

Node* FindCat(Clip& level) {
  // Each name is tried exactly and then as part of a name before the next one: without a child
  // called kat, a clip kat2 still wins over Pembo.
  for (const char* name : {"kat", "Pembo", "katbijsloot"}) {
    if (Node* cat = TryName(level, name)) return cat;
  }
  Node* cat = nullptr;
  Helper::FunctionForMeAndAllMCChildren(level, [&](Clip& clip) {
    // The walk visits the level too, whose own name must not pass for the cat's.
    if (&clip != &level && NameContains(clip, "kat")) cat = &clip;
    return cat == &clip;
  });
  return cat;
}

}  // namespace game
