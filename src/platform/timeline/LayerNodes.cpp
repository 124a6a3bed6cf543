#include "platform/timeline/LayerNodes.h"

#include <algorithm>
#include <cmath>

#include "platform/Runtime.h"
#include "platform/display/Button.h"
#include "platform/display/Canvas.h"
#include "platform/text/TextField.h"
#include "platform/timeline/ClassSpace.h"
#include "platform/timeline/Rig.h"

namespace platform {
namespace {

// One of a layer's pictures.
class Drawing : public Node {
 public:
  explicit Drawing(std::shared_ptr<const Artwork> artwork) : artwork_(std::move(artwork)) {}

 private:
  const Picture& Shown() const { return artwork_->pictures.at(look_); }

  Rect ContentBounds(const Matrix& transform) const override {
    return transform.Apply(Shown().bounds);
  }
  void DrawContent(Canvas& canvas, const Paint& paint) const override {
    canvas.Draw(Shown(), paint);
  }
  void ShowLook(int look) override { look_ = look; }

  std::shared_ptr<const Artwork> artwork_;
  int look_ = 0;
};

// A rig in one of its poses. It breathes and blinks by the clock, so also on a stop frame.
class Figure : public Node {
 public:
  explicit Figure(std::shared_ptr<const Performance> performance)
      : performance_(std::move(performance)) {}

 private:
  Rect ContentBounds(const Matrix& transform) const override {
    return transform.Apply(performance_->poses.at(pose_).bounds);
  }
  void DrawContent(Canvas& canvas, const Paint& paint) const override {
    constexpr double kSwayMargin = 20;
    // A soft painted edge hides a bend that is a pixel out, and each triangle costs every frame:
    // at a fifth of a pixel, figures took three times as many.
    constexpr double kUnseenPixels = 1.0;
    const Rect reach = ContentBounds({}).Inflated(kSwayMargin);
    if (!canvas.CouldShow(paint.matrix.Apply(reach))) return;
    const Matrix& m = paint.matrix;
    const double tolerance = kUnseenPixels / std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d));
    canvas.Draw(FigureMeshes(*performance_, pose_, Now(), tolerance), paint);
  }
  void ShowLook(int look) override { pose_ = look; }

  std::shared_ptr<const Performance> performance_;
  int pose_ = 0;
};

struct NodeMaker {
  Node& operator()(const Artwork& artwork) const {
    return Make<Drawing>(std::shared_ptr<const Artwork>(owner, &artwork));
  }
  Node& operator()(const std::shared_ptr<const Symbol>& symbol) const {
    Clip* compiled = symbol->hasClass ? Classes().CreateCompiled(symbol->name) : nullptr;
    return compiled ? *compiled : Make<Clip>(symbol);
  }
  Node& operator()(const std::shared_ptr<const Performance>& performance) const {
    return Make<Figure>(performance);
  }
  Node& operator()(const HotSpot& hotSpot) const { return Make<Button>(hotSpot.outline); }
  Node& operator()(const TextBlock& block) const { return Make<TextField>(block); }

  const std::shared_ptr<const Symbol>& owner;
};

}  // namespace

Node& MakeLayerNode(const std::shared_ptr<const Symbol>& symbol, const Layer& layer) {
  Node& node = std::visit(NodeMaker{symbol}, layer.content);
  if (!layer.name.empty()) node.SetName(layer.name);
  if (layer.window) node.SetMask(Mask{layer.window->rect, layer.window->cornerRadius, true});
  return node;
}

}  // namespace platform
