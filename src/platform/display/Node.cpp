/*
 * Keeps a node's place, look and mask, and turns them into matrices, bounds, pointer hits and
 * drawing. Placement values arrive through Place, while the setters mark in setByCode_ what code
 * has taken over. Pointer hits go down through Hit and HitContent with a point in ever more local
 * space, and drawing goes down through Draw, DrawWith and DrawContent with a combined paint.
 * Lifetime is a count, holders_, given up through a list shared by all nodes that FreeDetached
 * empties.
 */
#include "platform/display/Node.h"

#include <algorithm>

#include "platform/display/Canvas.h"
#include "platform/display/Container.h"
#include "platform/display/Outline.h"
#include "platform/timeline/Symbol.h"

namespace platform {
namespace {

std::uint64_t nodesMade = 0;
std::vector<Node*> heldUntilFrameEnd;

// Works on one channel at a time, with 0xFF as one: white changes nothing, and 0x80 times 0x80
// gives 0x40.
Rgb Multiply(Rgb a, Rgb b) {
  Rgb product = 0;
  for (const int shift : {0, 8, 16}) {
    product |= ((a >> shift & 0xFF) * (b >> shift & 0xFF) / 0xFF) << shift;
  }
  return product;
}

std::vector<Point> OutlineOf(const Mask& mask) {
  return RoundedOutline(mask.rect, mask.cornerRadius);
}

}  // namespace

Node::Node() : serial_(++nodesMade) { ++LiveCounts::Current().nodes; }

Node::~Node() { --LiveCounts::Current().nodes; }

std::string Node::Name() const {
  return name_.empty() ? "instance" + std::to_string(serial_) : name_;
}

bool Node::Contains(const Node& node) const {
  const Node* ancestor = &node;
  while (ancestor && ancestor != this) ancestor = ancestor->parent_;
  return ancestor != nullptr;
}

void Node::RemoveFromParent() {
  if (parent_) parent_->RemoveChild(*this);
}

void Node::SetPosition(Point position) {
  SetX(position.x);
  SetY(position.y);
}

void Node::SetScale(double scale) {
  SetScaleX(scale);
  SetScaleY(scale);
}

void Node::SetTint(Rgb tint) {
  tint_ = tint;
  setByCode_ |= kTint;
}

void Node::Change(double& field, double value, Property property) {
  field = value;
  setByCode_ |= property;
}

// Each property has its own bit, so after SetX the timeline still moves the node up and down. The
// look has no bit and is passed on each time.
void Node::Place(const Placement& placement) {
  if (!(setByCode_ & kX)) position_.x = placement.x;
  if (!(setByCode_ & kY)) position_.y = placement.y;
  if (!(setByCode_ & kScaleX)) scaleX_ = placement.scaleX;
  if (!(setByCode_ & kScaleY)) scaleY_ = placement.scaleY;
  if (!(setByCode_ & kRotation)) rotation_ = placement.rotation;
  if (!(setByCode_ & kAlpha)) alpha_ = placement.alpha;
  if (!(setByCode_ & kTint)) tint_ = placement.tint;
  ShowLook(placement.look);
}

Matrix Node::Transform() const { return Matrix::Compose(position_, scaleX_, scaleY_, rotation_); }

Matrix Node::GlobalTransform() const {
  return parent_ ? parent_->GlobalTransform() * Transform() : Transform();
}

// A space that is not this node or above it can only be reached by way of the screen.
Rect Node::BoundsIn(const Node& space) const {
  if (!space.Contains(*this)) {
    return BoundsUnder(space.GlobalTransform().Inverse() * GlobalTransform());
  }
  // Going no higher than needed gives an answer even inside an ancestor of scale 0.
  Matrix transform;
  for (const Node* node = this; node != &space; node = node->parent_) {
    // The ancestor's matrix goes on the left, so that the node's own is applied first.
    transform = node->Transform() * transform;
  }
  return BoundsUnder(transform);
}

Rect Node::BoundsUnder(const Matrix& transform) const {
  const Rect bounds = ContentBounds(transform);
  // A mask in the parent's space is not cut here, because `transform` starts from the node's own
  // space.
  if (!mask_ || mask_->inParentSpace || bounds.IsEmpty()) return bounds;
  return bounds.Intersection(transform.Apply(mask_->rect));
}

// The local bounds leave out the node's own scale, so repeated calls do not add up: content 50
// wide asked for 100 gets scale 2. Content without width keeps its scale.
void Node::ScaleToWidth(double width) {
  if (const double own = LocalBounds().width; own > 0) SetScaleX(width / own);
}

void Node::ScaleToHeight(double height) {
  if (const double own = LocalBounds().height; own > 0) SetScaleY(height / own);
}

Node* Node::PointerTargetAt(Point screenPoint) {
  // The search starts without a catcher, so a listening ancestor of this node is not found.
  return Hit(parent_ ? parent_->GlobalToLocal(screenPoint) : screenPoint, nullptr);
}

bool Node::CatchesPointer() const {
  if (!parent_) return false;  // the stage hears everything, but covers nothing
  return solid_ || !(pressed.IsEmpty() && released.IsEmpty() && clicked.IsEmpty() &&
                     hoveredIn.IsEmpty() && hoveredOut.IsEmpty());
}

Node* Node::Hit(Point inParent, Node* catcher) {
  // A scale of 0 flattens the node, and its matrix then has no inverse for the step below.
  if (!visible_ || !takesInput_ || scaleX_ == 0 || scaleY_ == 0) return nullptr;
  const Point point = Transform().Inverse().Apply(inParent);
  if (mask_ && !OutlineContains(OutlineOf(*mask_), mask_->inParentSpace ? inParent : point)) {
    return nullptr;
  }
  // A node that catches the pointer replaces the catcher from above, so the nearest one wins.
  return HitContent(point, CatchesPointer() ? this : catcher);
}

Node* Node::HitContent(Point point, Node* catcher) {
  return catcher && ContentBounds({}).Contains(point) ? catcher : nullptr;
}

void Node::Draw(Canvas& canvas, const Paint& outer) const {
  if (!visible_ || alpha_ <= 0 || scaleX_ == 0 || scaleY_ == 0) return;
  const bool maskedFromOutside = mask_ && mask_->inParentSpace;
  // This clip uses the parent's matrix, which is why the mask stays put when the node moves.
  // DrawWith handles the other kind, under the node's own matrix.
  if (maskedFromOutside) canvas.PushClip(OutlineOf(*mask_), outer.matrix);
  DrawWith(canvas, {outer.matrix * Transform(), outer.alpha * std::min(alpha_, 1.0),
                    Multiply(outer.tint, tint_)});
  if (maskedFromOutside) canvas.PopClip();
}

void Node::DrawWith(Canvas& canvas, const Paint& paint) const {
  const bool masked = mask_ && !mask_->inParentSpace;
  if (masked) canvas.PushClip(OutlineOf(*mask_), paint.matrix);
  DrawContent(canvas, paint);
  if (masked) canvas.PopClip();
}

void Node::HoldUntilFrameEnd() { heldUntilFrameEnd.push_back(this); }

void Node::Release() {
  // The node may be gone after this, so nothing may touch it afterwards.
  if (--holders_ == 0) delete this;
}

void Node::FreeDetached() {
  // Freeing a node can let go of others that it kept.
  while (!heldUntilFrameEnd.empty()) {
    // The list is emptied before the walk, so nodes added by destructors go into a fresh list and
    // not into the one being walked. The outer loop then picks them up.
    for (Node* node : std::exchange(heldUntilFrameEnd, {})) node->Release();
  }
}

}  // namespace platform
