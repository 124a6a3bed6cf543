#include "game/tools/PemboHelper.h"

#include <algorithm>
#include <stdexcept>

#include "platform/timeline/Symbol.h"

namespace game {
namespace {

// The clip's counterpart in a fresh instance of the nearest clip, at or above it, with a class.
Clip& FreshCounterpart(const Clip& clip) {
  const auto* parent = dynamic_cast<const Clip*>(clip.Parent());
  if (clip.HasClass() || !parent) {
    Clip& copy = clip.MakeAnother();
    PemboHelper::CleanUp(copy);
    return copy;
  }
  // The parent may be in the middle of a script that is about to leave this frame.
  Clip& copyParent = FreshCounterpart(*parent);
  copyParent.SetFrameScript(parent->CurrentFrame(), [] {});
  copyParent.GotoAndStop(parent->CurrentFrame());
  Clip* copy = PemboHelper::FindChildFromParents(clip, *parent, copyParent);
  if (!copy) throw std::runtime_error("a copy of " + parent->Name() + " has no " + clip.Name());
  return *copy;
}

}  // namespace

Clip& PemboHelper::CreateMCCopy(const Clip& clip) {
  Clip& copy = FreshCounterpart(clip);
  if (clip.IsPlaying()) {
    copy.GotoAndPlay(clip.CurrentFrame());
  } else {
    copy.GotoAndStop(clip.CurrentFrame());
  }
  return copy;
}

// Every turn of the walk either ends it or lands on a later frame, so it cannot hang.
int PemboHelper::FindEndOfAnimationFrame(Clip& copy, bool fromLabel) {
  copy.Play();
  if (!fromLabel) copy.PlayAfresh(copy.CurrentFrame());
  while (copy.IsPlaying() && copy.CurrentFrame() < copy.TotalFrames()) {
    const int previous = copy.CurrentFrame();
    copy.NextFrame();
    if (copy.CurrentFrame() <= previous) {
      copy.GotoAndPlay(previous);
      return previous + 1;
    }
  }
  return copy.CurrentFrame();
}

bool PemboHelper::KeepsPlaying(const Clip& clip) {
  if (clip.TotalFrames() == 1) return false;
  // Most of a garden's clips have no script to try, and their copy would be a whole garden.
  if (!clip.GetSymbol()->scripts.contains(clip.CurrentFrame())) return true;
  Clip& copy = CreateMCCopy(clip);
  copy.PlayAfresh(clip.CurrentFrame());
  const bool plays = copy.IsPlaying();
  CleanUp(copy);
  return plays;
}

void PemboHelper::CleanUp(Clip& clip) {
  clip.Stop();
  for (Clip* child : clip.ChildrenOfType<Clip>()) CleanUp(*child);
}

Clip* PemboHelper::FindChildFromParents(const Clip& sourceChild, const Clip& sourceParent,
                                        const Clip& copyParent) {
  // The source may have made its children in another order, on its way through other frames; a
  // clip of another symbol is then no counterpart, whatever its place.
  const auto alike = [&](std::vector<Clip*> clips) {
    std::erase_if(clips, [&](Clip* clip) { return clip->GetSymbol() != sourceChild.GetSymbol(); });
    return clips;
  };
  if (!DisplayObjectHasInstanceName(sourceChild)) {
    const std::vector<Clip*> children = alike(copyParent.ChildrenOfType<Clip>());
    const auto named = std::find_if(children.rbegin(), children.rend(),
                                    [&](Clip* clip) { return clip->Name() == sourceChild.Name(); });
    if (named != children.rend()) return *named;
  }
  const std::vector<Clip*> sources = alike(GetOrderedUnNamedChildrenFrom(sourceParent));
  const std::vector<Clip*> copies = alike(GetOrderedUnNamedChildrenFrom(copyParent));
  if (copies.empty()) return nullptr;
  const std::size_t position = std::ranges::find(sources, &sourceChild) - sources.begin();
  return copies[std::min(position, copies.size() - 1)];
}

std::vector<Clip*> PemboHelper::GetOrderedUnNamedChildrenFrom(const Clip& clip) {
  std::vector<Clip*> children = clip.ChildrenOfType<Clip>();
  std::erase_if(children, [](const Clip* child) { return !DisplayObjectHasInstanceName(*child); });
  // The names differ only in their numbers, of which the shorter is the lower.
  std::ranges::sort(children, {}, [](const Clip* child) {
    return std::pair(child->Name().size(), child->Name());
  });
  return children;
}

bool PemboHelper::DisplayObjectHasInstanceName(const Node& node) {
  return node.Name().starts_with("instance");
}

}  // namespace game
