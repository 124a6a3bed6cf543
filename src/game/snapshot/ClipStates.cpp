/*
 * Turns the tree of clips under a level into a flat list of entries, and puts such a list back. An
 * entry's id is its path of names and child indexes from the level, built on the way down by
 * NoteChildren and walked again by FindClip. Parents stand before their children in the list, so a
 * parent is back on its frame before its children are looked up. Going back to a frame is done
 * with the level's event listening off.
 */
#include "game/snapshot/ClipStates.h"

#include <sstream>

#include "game/LevelFunctions.h"
#include "game/tools/Helper.h"

namespace game {
namespace {

constexpr char kSeparator = '#';

// Generated names differ from run to run.
bool HasOwnName(const Node& node) { return node.Name().find("instance") == std::string::npos; }

ClipEntry EntryOf(const LevelFunctions& level, Clip& clip, std::string id) {
  ClipEntry entry{std::move(id), clip.CurrentFrame(), level.IsPlaying(clip), clip.IsVisible()};
  if (Flags(clip).savePosition) entry.position = clip.Position();
  return entry;
}

void NoteChildren(const LevelFunctions& level, const Container& parent, const std::string& prefix,
                  std::vector<ClipEntry>& entries) {
  for (int index = 0; index < parent.ChildCount(); ++index) {
    auto* child = dynamic_cast<Container*>(parent.Children()[index]);
    auto* clip = dynamic_cast<Clip*>(child);
    // dontSave leaves out the clip and what is below it, since the recursion is skipped as well.
    if (!child || (clip && Flags(*clip).dontSave)) continue;

    // The third child of "tree" gets the id "tree#2" when its name is generated.
    const std::string id = prefix + (HasOwnName(*child) ? child->Name() : std::to_string(index));
    // A one-frame clip with a generated name gets no entry, yet its children are still visited.
    if (clip && (HasOwnName(*clip) || clip->TotalFrames() > 1)) {
      entries.push_back(EntryOf(level, *clip, id));
    }
    NoteChildren(level, *child, id + kSeparator, entries);
  }
}

Node* ChildOf(const Container& parent, const std::string& part) {
  std::size_t index = 0;
  if (!Helper::IsNumber(part, index)) return parent.FindChild(part);
  return index < parent.Children().size() ? parent.Children()[index] : nullptr;
}

Clip* FindClip(LevelFunctions& level, const std::string& id) {
  if (id == level.Name()) return &level;
  Container* found = &level;
  std::istringstream path(id);
  for (std::string part; found && std::getline(path, part, kSeparator);) {
    const Container& parent = *found;
    found = dynamic_cast<Container*>(ChildOf(parent, part));
    if (!found) Helper::Trace("COULDN'T FIND INSTANCE: " + part + " IN " + parent.Name());
  }
  return dynamic_cast<Clip*>(found);
}

}  // namespace

std::vector<ClipEntry> NoteClipStates(LevelFunctions& level) {
  std::vector<ClipEntry> entries;
  if (level.CurrentFrame() > 1) entries.push_back(EntryOf(level, level, level.Name()));
  NoteChildren(level, level, "", entries);
  return entries;
}

void PutClipStatesBack(LevelFunctions& level, const std::vector<ClipEntry>& entries) {
  for (const ClipEntry& entry : entries) {
    Clip* clip = FindClip(level, entry.id);
    if (!clip) continue;
    clip->SetVisible(entry.visible);
    if (entry.position) clip->SetPosition(*entry.position);
    // In two moves, or the frame's own stop would hold a clip that was just leaving it.
    ReturnToFrame(level, *clip, entry.frameNumber);
    if (entry.driven) level.GotoAndPlay(*clip);
  }
}

void ReturnToFrame(LevelFunctions& level, Clip& clip, int frame) {
  // The old value is put back rather than true, so a level that was not listening stays so.
  const bool wasListening = std::exchange(level.listenToEvents, false);
  level.GotoAndStop(clip, frame);
  level.listenToEvents = wasListening;
}

}  // namespace game
