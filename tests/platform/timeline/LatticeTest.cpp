#include "platform/timeline/Lattice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace platform {
namespace {

// The source is in lattice steps. An edge strays most in its middle.
void ExpectEdgesToFollowTheLattice(const Lattice& lattice, const Mesh& mesh) {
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

  ExpectEdgesToFollowTheLattice(lattice, mesh);
}

// A tail that is stiff at the root and curls towards its tip, more on its outer side.
TEST(Lattice, ABandThatStaysStraightKeepsOnlyItsEdgesAndMeetsItsNeighboursWithoutACrack) {
  const Picture tail{.source = {0, 0, 20, 40}};
  Lattice lattice{21, 41};
  for (int row = 0; row < lattice.rows; ++row) {
    for (int column = 0; column < lattice.columns; ++column) {
      const double curl = std::max(0, row - 20) * column * 0.2;  // degrees
      lattice.points.push_back(Matrix::Compose({}, 1, 1, curl).Apply(Point(column, row)));
    }
  }
  const Mesh mesh = lattice.Thinned(tail, 0.1);
  ExpectEdgesToFollowTheLattice(lattice, mesh);

  const auto onTopRow = [](const Mesh::Vertex& vertex) { return vertex.source.y == 0; };
  EXPECT_EQ(std::ranges::count_if(mesh.vertices, onTopRow), 2);

  // Every edge inside is shared by two triangles; one that is used once lies on the outline.
  std::map<std::pair<int, int>, int> uses;
  for (std::size_t i = 0; i < mesh.indices.size(); ++i) {
    const int from = mesh.indices[i];
    const int to = mesh.indices[i % 3 == 2 ? i - 2 : i + 1];
    ++uses[std::minmax(from, to)];
  }
  const auto onOutline = [&](int a, int b) {
    const Point p = mesh.vertices[a].source;
    const Point q = mesh.vertices[b].source;
    const auto same = [](double u, double v, double side) { return u == side && v == side; };
    return same(p.x, q.x, 0) || same(p.x, q.x, 20) || same(p.y, q.y, 0) || same(p.y, q.y, 40);
  };
  for (const auto& [edge, count] : uses) {
    EXPECT_TRUE(count == 2 || (count == 1 && onOutline(edge.first, edge.second)))
        << edge.first << "-" << edge.second << " used " << count;
  }
}

}  // namespace
}  // namespace platform
