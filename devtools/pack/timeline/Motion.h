// Where a layer is on every frame, and how it looks as a whole.
#pragma once

#include <functional>
#include <vector>

#include "pack/timeline/Keys.h"

namespace pack {

// Red, green and blue, each 0 to 1.
struct Tint {
  double red = 1;
  double green = 1;
  double blue = 1;

  static Tint Of(platform::Rgb colour);
  platform::Rgb Packed() const;
  Tint operator*(const Tint& other) const;
};

Tint Mix(const Tint& from, const Tint& to, double t);

// A layer on one frame.
struct Stance {
  Matrix matrix;
  double alpha = 1;
  Tint tint;
  bool present = true;
  int look = 0;

  // As seen from outside a group that stands like `outer`.
  Stance Within(const Stance& outer) const;
};

// A matrix without shear, as a timeline places it. A mirror shows as a negative scale across.
struct Parts {
  Point position;
  Point scale;
  double turn = 0;
};

Parts Decompose(const Matrix& matrix);

// The space in which a layer moves, frame by frame.
using Carrier = std::function<Matrix(int frame)>;

class Motion {
 public:
  // `findCarrier` answers for the value of a `follow`.
  Motion(const Yaml& layer, const std::vector<Key>& keys, int frameCount, Point start,
         const std::function<Carrier(const Yaml&)>& findCarrier);

  // Without the height of a jump, which a figure takes on its root so that its shadow stays down.
  Stance OnGround(int frame) const;
  double Lift(int frame) const { return lift_.At(frame); }
  // How far the key's range takes the layer, in the layer's own units and directions.
  Point Travel(const Key& key) const;

 private:
  struct Wobble {
    FrameRange range;
    Point by;
    double turn, scale, alpha, times;
    bool fades;
  };

  void Follow(int frame, const Carrier& carrier);
  void ReadPath(const Key& key);
  void ReadFacing(const Key& key, Point way);
  void ReadLook(const Key& key);
  void ReadWobble(const Key& key, const Yaml& wobble);
  Matrix Own(int frame) const;

  int frameCount_;
  std::vector<Wobble> wobbles_;
  Track<Carrier> carrier_{[](int) { return Matrix{}; }};
  Track<Point> position_;
  Track<double> lift_{0};
  Track<Point> scale_{{1, 1}};
  Track<double> facing_{1};
  Track<double> turn_{0};
  Track<double> alpha_{1};
  Track<Tint> tint_{{}};
  Track<bool> shown_{true};
};

}  // namespace pack
