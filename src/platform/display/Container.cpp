/*
 * Children sit in one list sorted by depth, which is both the drawing order and, reversed, the
 * order of hit tests. Adding goes through Claim, which detaches the child and settles who holds
 * it, and then Insert, which places it. Stage flags are set over a whole subtree before its
 * arrival is announced, and cleared only after its departure is. Listeners run in the middle of
 * these steps and may change the tree, so the code walks copies and checks parents again.
 */
#include "platform/display/Container.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace platform {
namespace {

constexpr int kBottomDepth = -1;
constexpr int kTopDepth = std::numeric_limits<int>::max();

}  // namespace

Container::~Container() {
  // The list is emptied first, so nothing that a release sets off can find these children here.
  // They lose their stage flags without any event.
  for (Node* child : std::exchange(children_, {})) {
    child->parent_ = nullptr;
    if (child->onStage_) MarkOnStage(*child, false);
    child->Release();
  }
}

void Container::AddChild(Node& child) {
  Claim(child);
  Insert(child, ChildCount(), kTopDepth);
}

void Container::AddChildAt(Node& child, int index) {
  Claim(child);
  // Clamping has to follow Claim, which shortens this list when the child was already in it:
  // moving the first of three to index 3 ends at index 2.
  index = std::clamp(index, 0, ChildCount());
  // Sharing the depth of the neighbour below keeps the list sorted, which the binary search in
  // AddChildAtDepth relies on.
  Insert(child, index, index == 0 ? kBottomDepth : children_[index - 1]->depth_);
}

void Container::AddChildAtDepth(Node& child, int depth) {
  Claim(child);
  // A newcomer goes above those of equal depth: among depths 1, 4, 4 and 9, another 4 lands at
  // index 3.
  const auto above = std::ranges::upper_bound(children_, depth, {}, &Node::depth_);
  Insert(child, static_cast<int>(above - children_.begin()), depth);
}

void Container::RemoveChild(Node& child) {
  if (child.parent_ != this) return;
  // Listeners hear of the removal while the child is still in its place.
  if (onStage_) Announce(child, false);
  if (child.parent_ != this) return;  // a listener has moved it
  Unlink(child);
  if (child.onStage_) MarkOnStage(child, false);
  child.HoldUntilFrameEnd();
}

void Container::RemoveChildren() {
  // Children that a listener moves elsewhere meanwhile are passed over by RemoveChild's parent
  // check.
  const std::vector<Node*> children = children_;
  std::for_each(children.rbegin(), children.rend(), [this](Node* child) { RemoveChild(*child); });
}

int Container::IndexOf(const Node& child) const {
  const auto found = std::ranges::find(children_, &child);
  return found == children_.end() ? -1 : static_cast<int>(found - children_.begin());
}

Node* Container::FindChild(std::string_view name) const {
  const auto found = std::ranges::find_if(children_, [name](const Node* child) {
    // An unnamed child is asked for its Name() only if the sought name could match one, and an
    // empty name finds nothing.
    return child->name_.empty() ? name.starts_with("instance") && child->Name() == name
                                : child->name_ == name;
  });
  return found == children_.end() ? nullptr : *found;
}

Node* Container::FindDescendant(std::string_view name) const {
  std::vector<const Container*> queue = {this};
  // The queue grows during the walk, which would invalidate iterators, hence the index.
  for (std::size_t i = 0; i < queue.size(); ++i) {
    if (Node* found = queue[i]->FindChild(name)) return found;
    for (const Container* inner : queue[i]->ChildrenOfType<Container>()) queue.push_back(inner);
  }
  return nullptr;
}

Rect Container::ContentBounds(const Matrix& transform) const {
  Rect bounds;
  for (const Node* child : children_) {
    Rect part = child->BoundsUnder(transform * child->Transform());
    // Such a mask takes the container's transform alone, without the child's own.
    if (child->mask_ && child->mask_->inParentSpace) {
      part = part.Intersection(transform.Apply(child->mask_->rect));
    }
    if (!part.IsEmpty()) bounds = bounds.Union(part);
  }
  // With nothing to enclose, the result is a rectangle of no size at the container's transformed
  // origin, not at (0, 0).
  return bounds.IsEmpty() ? transform.Apply(Rect{}) : bounds;
}

void Container::DrawContent(Canvas& canvas, const Paint& paint) const {
  for (const Node* child : children_) child->Draw(canvas, paint);
}

Node* Container::HitContent(Point point, Node* catcher) {
  for (auto child = children_.rbegin(); child != children_.rend(); ++child) {
    if (Node* target = (*child)->Hit(point, catcher)) return target;
  }
  return nullptr;
}

void Container::Claim(Node& child) {
  if (child.Contains(*this)) throw std::logic_error(child.Name() + " cannot be its own child");
  // Moving from one place on the stage to another is neither a removal nor an addition.
  if (child.parent_ && !onStage_) child.RemoveFromParent();
  // A child taken straight from another parent brings that parent's hold along, so the count rises
  // only for one that had no parent.
  if (child.parent_) {
    child.parent_->Unlink(child);
  } else {
    ++child.holders_;
  }
}

void Container::Insert(Node& child, int index, int depth) {
  children_.insert(children_.begin() + index, &child);
  child.parent_ = this;
  child.depth_ = depth;
  if (child.onStage_ == onStage_) return;
  MarkOnStage(child, onStage_);
  if (onStage_) Announce(child, true);
}

void Container::Unlink(Node& child) {
  std::erase(children_, &child);
  child.parent_ = nullptr;
}

void Container::MarkOnStage(Node& node, bool onStage) {
  node.onStage_ = onStage;
  // Without this reset, a node that returned to the stage would not be announced again.
  if (!onStage) node.announced_ = false;
  if (const Container* container = node.AsContainer()) {
    for (Node* child : container->children_) MarkOnStage(*child, onStage);
  }
}

void Container::Announce(Node& node, bool onStage) {
  // An earlier listener may already have taken the node off the stage.
  if (!node.onStage_) return;
  // The flag changes before the dispatch, so a listener that causes another announcement does not
  // make this node repeat its own.
  if (std::exchange(node.announced_, onStage) != onStage) {
    (onStage ? node.addedToStage : node.removedFromStage).Dispatch();
  }
  if (const Container* container = node.AsContainer()) {
    for (Node* child : std::vector(container->children_)) {
      if (child->parent_ == container) Announce(*child, onStage);
    }
  }
}

void Container::ThrowMissing(std::string_view name) const {
  throw std::runtime_error(Name() + " has no instance " + std::string(name) + " of that kind");
}

}  // namespace platform
