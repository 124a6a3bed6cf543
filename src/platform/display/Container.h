// A node that owns other nodes and draws them back to front.
#pragma once

#include <string_view>
#include <vector>

#include "platform/display/Node.h"

namespace platform {

class Clip;

class Container : public Node {
 public:
  Container() { asContainer_ = this; }
  ~Container() override;

  // Makes a node and puts it on top.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    T& child = Make<T>(std::forward<Args>(args)...);
    AddChild(child);
    return child;
  }
  // Both take the child from wherever it was, which may be this container.
  void AddChild(Node& child);
  void AddChildAt(Node& child, int index);
  void RemoveChild(Node& child);
  // From the last to the first.
  void RemoveChildren();

  // Back to front. Walk a copy when the walk may change the tree: removed nodes outlive the frame.
  const std::vector<Node*>& Children() const { return children_; }
  int ChildCount() const { return static_cast<int>(children_.size()); }
  int IndexOf(const Node& child) const;  // -1 when it is no child
  // This container if it is a clip; like Node::AsContainer.
  Clip* AsClip() const { return asClip_; }

  // The direct children of one type.
  template <class T>
  std::vector<T*> ChildrenOfType() const {
    std::vector<T*> found;
    for (Node* child : children_) {
      if (auto* typed = dynamic_cast<T*>(child)) found.push_back(typed);
    }
    return found;
  }

  // Null when there is none.
  Node* FindChild(std::string_view name) const;
  // The same at any depth, the shallowest first.
  Node* FindDescendant(std::string_view name) const;
  // FindDescendant, but it throws when there is no such T.
  template <class T>
  T& Get(std::string_view name) const {
    auto* found = dynamic_cast<T*>(FindDescendant(name));
    if (!found) ThrowMissing(name);
    return *found;
  }

 protected:
  Rect ContentBounds(const Matrix& transform) const override;
  void DrawContent(Canvas& canvas, const Paint& paint) const override;
  Node* HitContent(Point point, Node* catcher) override;

  // Children lie in order of depth. A timeline gives each its layer's number, so that its children
  // come and go in their places, beneath those that code has put on top.
  void AddChildAtDepth(Node& child, int depth);

  Clip* asClip_ = nullptr;

 private:
  void Insert(Node& child, int index, int depth);
  // Takes the child out of its parent's list, on its way into this container.
  void Claim(Node& child);
  void Unlink(Node& child);
  static void MarkOnStage(Node& node, bool onStage);
  static void Announce(Node& node, bool onStage);
  [[noreturn]] void ThrowMissing(std::string_view name) const;

  std::vector<Node*> children_;
};

}  // namespace platform
