// The camera's arithmetic: how the game space can lie on a screen of a given size.
#pragma once

#include "game/Platform.h"

namespace game {

// Shows the scene's point p at `position + p * scale` on the screen.
struct View {
  Point position;
  double scale = 1;

  static View Of(const Node& layer) { return {layer.Position(), layer.ScaleX()}; }
  static View Between(const View& from, const View& to, double part);
  void ApplyTo(Node& layer) const;

  Point ToScreen(Point inScene) const { return position + inScene * scale; }
  Point ToScene(Point onScreen) const { return (onScreen - position) * (1 / scale); }
  // What lies under the pivot, a point of the screen, stays there.
  View ScaledAbout(Point pivot, double newScale) const;
  bool operator==(const View&) const = default;
};

class Framing {
 public:
  Framing(const Rect& screen, bool isTablet);

  // Moved until it leaves no gap at the screen's edges; show-all if it is too small for that.
  View forceBounds(View view) const;
  // Where the layer is to head while a finger holds the target past an edge: the further the layer
  // has already come in, the more of the gap is taken back.
  Point PushedBack(const View& target, const View& layer) const;
  // The part of a gap that is taken back when the layer's edge is that many pixels inside.
  static double Push(double layerGap);

  const Rect screen;
  const Point scalePoint = screen.Center();  // about which the timed zooms scale
  const View showAllMat;                     // the whole game space, with bars beside it
  const View noBorderMat;                    // the screen just covered
  const double showAllScale = showAllMat.scale;
  const double noBorderScale = noBorderMat.scale;
  const double minScale = noBorderScale;
  const double maxScale;
  // Where the first touch zooms to. Zooming out below it snaps to show-all.
  const double nearScale;
};

}  // namespace game
