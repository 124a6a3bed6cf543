#include "platform/timeline/Lattice.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace platform {
namespace {

TEST(Lattice, KeepsItsRowsWhereALimbBendsAndNowhereElse) {
  const Picture sleeve{.source = {0, 0, 10, 60}};
  Lattice lattice{11, 61};
  for (int row = 0; row < lattice.rows; ++row) {
    const double elbow = std::clamp(row - 25, 0, 10) * 9;  // degrees
    for (int column = 0; column < lattice.columns; ++column) {
      lattice.points.push_back(Matrix::Compose({}, 1, 1, elbow).Apply(Point(column - 5, row - 30)));
    }
  }
  const Mesh mesh = lattice.Thinned(sleeve, 0.1);
  EXPECT_LT(mesh.vertices.size(), lattice.points.size() / 5);

  // An edge strays most in its middle.
  for (std::size_t i = 0; i < mesh.indices.size(); ++i) {
    const Mesh::Vertex& from = mesh.vertices[mesh.indices[i]];
    const Mesh::Vertex& to = mesh.vertices[mesh.indices[i % 3 == 2 ? i - 2 : i + 1]];
    const Point source = (from.source + to.source) * 0.5;
    const auto near = [&](double round) {
      return lattice.points[lattice.Index(static_cast<int>(source.x + round),
                                          static_cast<int>(source.y + round))];
    };
    EXPECT_LT(((from.position + to.position - near(0.25) - near(0.75)) * 0.5).Length(), 0.3);
  }
}

}  // namespace
}  // namespace platform
