// Anything in the display tree: where it stands, how it shows, and what it hears.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/display/Image.h"
#include "platform/input/PointerEvent.h"
#include "platform/lifetime/Handle.h"
#include "platform/lifetime/Signal.h"

namespace platform {

class Canvas;
class Container;
class Stage;
struct Paint;
struct Placement;

// The rectangle outside which a node neither shows nor takes the pointer.
struct Mask {
  Rect rect;
  double cornerRadius = 0;
  bool inParentSpace = false;  // it then stays put when the node moves
};

// Nodes are made with Make. One that has no parent at the end of a frame is freed then, unless a
// Kept holds it.
class Node : public Object {
 public:
  Node();
  ~Node() override;

  // Until it is given one, a node's name is "instance" and a number that grows with every node.
  std::string Name() const;
  void SetName(std::string name) { name_ = std::move(name); }

  Container* Parent() const { return parent_; }
  // This node if it is a container. Much cheaper than dynamic_cast, for walks of the whole tree.
  Container* AsContainer() const { return asContainer_; }
  bool IsOnStage() const { return onStage_; }
  // Whether `node` is this node or lies below it.
  bool Contains(const Node& node) const;
  void RemoveFromParent();

  double X() const { return position_.x; }
  double Y() const { return position_.y; }
  Point Position() const { return position_; }
  double ScaleX() const { return scaleX_; }
  double ScaleY() const { return scaleY_; }
  double Rotation() const { return rotation_; }
  double Alpha() const { return alpha_; }
  Rgb Tint() const { return tint_; }
  bool IsVisible() const { return visible_; }
  const std::optional<Mask>& GetMask() const { return mask_; }

  void SetX(double x) { Change(position_.x, x, kX); }
  void SetY(double y) { Change(position_.y, y, kY); }
  void SetPosition(Point position);
  void SetScaleX(double scale) { Change(scaleX_, scale, kScaleX); }
  void SetScaleY(double scale) { Change(scaleY_, scale, kScaleY); }
  void SetScale(double scale);
  void SetRotation(double degrees) { Change(rotation_, degrees, kRotation); }
  void SetAlpha(double alpha) { Change(alpha_, alpha, kAlpha); }
  // Multiplies the colours of the node and of everything below it.
  void SetTint(Rgb tint);
  void SetVisible(bool visible) { visible_ = visible; }
  void SetMask(std::optional<Mask> mask) { mask_ = mask; }

  // From its own space to its parent's, and to the screen.
  Matrix Transform() const;
  Matrix GlobalTransform() const;
  Point LocalToGlobal(Point point) const { return GlobalTransform().Apply(point); }
  Point GlobalToLocal(Point point) const { return GlobalTransform().Inverse().Apply(point); }

  // Bounds include hidden children and are cut to masks.
  Rect LocalBounds() const { return BoundsUnder({}); }
  Rect Bounds() const { return BoundsUnder(Transform()); }  // in the parent's space
  Rect GlobalBounds() const { return BoundsUnder(GlobalTransform()); }
  Rect BoundsIn(const Node& space) const;
  // The bounds of its own space seen through `transform`.
  Rect BoundsUnder(const Matrix& transform) const;
  double Width() const { return Bounds().width; }
  double Height() const { return Bounds().height; }
  // Scales the node to that size.
  void ScaleToWidth(double width);
  void ScaleToHeight(double height);

  // When off, the pointer passes through the node and everything below it.
  bool TakesInput() const { return takesInput_; }
  void SetTakesInput(bool takesInput) { takesInput_ = takesInput; }
  // Artwork and text stop the pointer only inside a node that listens to it or that is solid, so
  // decoration never covers a button. Shapes and invisible buttons are solid from the start.
  void SetSolid(bool solid) { solid_ = solid; }
  bool HasHandCursor() const { return handCursor_; }
  void SetHandCursor(bool handCursor) { handCursor_ = handCursor; }
  // The node, this one or one below it, that a pointer at this screen point would reach.
  Node* PointerTargetAt(Point screenPoint);

  // The one T that goes with this node, made on first use: the game's own data about a node.
  template <std::derived_from<Object> T>
  T& Attached() const {
    for (const auto& attachment : attachments_) {
      Object& object = *attachment;
      if (typeid(object) == typeid(T)) return static_cast<T&>(object);
    }
    return static_cast<T&>(*attachments_.emplace_back(std::make_unique<T>()));
  }

  // Draws the node, given the paint of its parent.
  void Draw(Canvas& canvas, const Paint& outer) const;
  // The same given its own, whatever its own transform, alpha and visibility are.
  void DrawWith(Canvas& canvas, const Paint& paint) const;
  // Frees the nodes that nothing holds any more. The runtime does this after every frame.
  static void FreeDetached();

  // Pointer events go to the node under the pointer and then up to the stage.
  Signal<const PointerEvent&> pressed;
  Signal<const PointerEvent&> released;
  Signal<const PointerEvent&> clicked;
  // The pointer came over, or left, the node with everything below it.
  Signal<const PointerEvent&> hoveredIn;
  Signal<const PointerEvent&> hoveredOut;
  // Both come while the node is on the stage, parents before their children.
  Signal<> addedToStage;
  Signal<> removedFromStage;

 protected:
  // What a kind of node defines, all in its own space. A leaf needs only the first two.
  virtual Rect ContentBounds(const Matrix& transform) const = 0;
  virtual void DrawContent(Canvas& canvas, const Paint& paint) const = 0;
  // `catcher` is the nearest node at or above this one that stops the pointer, if any.
  virtual Node* HitContent(Point point, Node* catcher);
  // The picture or pose that the timeline asks for.
  virtual void ShowLook(int /*look*/) {}

 private:
  friend class Clip;
  friend class Container;
  friend class Stage;
  template <class>
  friend class Kept;
  template <class T, class... Args>
  friend T& Make(Args&&... args);

  enum Property : std::uint8_t {
    kX = 1,
    kY = 2,
    kScaleX = 4,
    kScaleY = 8,
    kRotation = 16,
    kAlpha = 32,
    kTint = 64
  };

  void Change(double& field, double value, Property property);
  // Takes over what the timeline says, except for the properties that code has set.
  void Place(const Placement& placement);
  bool CatchesPointer() const;
  Node* Hit(Point inParent, Node* catcher);
  void Release();
  // Takes over one count of `holders_` and gives it up at the end of the frame.
  void HoldUntilFrameEnd();

  std::string name_;
  std::uint64_t serial_;
  Container* parent_ = nullptr;
  Container* asContainer_ = nullptr;
  int holders_ = 1;
  int depth_ = 0;  // the order among siblings; see Container
  Point position_;
  double scaleX_ = 1;
  double scaleY_ = 1;
  double rotation_ = 0;
  double alpha_ = 1;
  Rgb tint_ = kWhite;
  std::uint8_t setByCode_ = 0;
  bool visible_ = true;
  bool takesInput_ = true;
  bool solid_ = false;
  bool handCursor_ = false;
  bool onStage_ = false;
  bool announced_ = false;  // addedToStage has been sent, removedFromStage not yet
  std::optional<Mask> mask_;
  mutable std::vector<std::unique_ptr<Object>> attachments_;
};

// A new node. Give it a parent before the frame ends.
template <class T, class... Args>
T& Make(Args&&... args) {
  T* node = new T(std::forward<Args>(args)...);
  static_cast<Node*>(node)->HoldUntilFrameEnd();
  return *node;
}

// Keeps a node alive while it has no parent. For fields, never for closures.
template <class T>
class Kept {
 public:
  Kept() = default;
  Kept(T& node) : node_(&node) { ++static_cast<Node*>(node_)->holders_; }
  Kept(Kept&& other) noexcept : node_(std::exchange(other.node_, nullptr)) {}
  Kept& operator=(Kept&& other) noexcept {
    std::swap(node_, other.node_);
    return *this;
  }
  ~Kept() {
    if (node_) static_cast<Node*>(node_)->HoldUntilFrameEnd();
  }

  T* Get() const { return node_; }
  explicit operator bool() const { return node_ != nullptr; }
  T& operator*() const { return *node_; }
  T* operator->() const { return node_; }
  operator T&() const { return *node_; }

 private:
  T* node_ = nullptr;
};

}  // namespace platform
