#include "platform/timeline/Lattice.h"

#include <algorithm>
#include <iterator>
#include <numeric>
#include <span>

namespace platform {
namespace {

double Squared(Point point) { return point.x * point.x + point.y * point.y; }

// Lines are the rows or the columns. `at(line, place)` is a point on one.
template <class At>
class LineChooser {
 public:
  LineChooser(At at, const std::vector<int>& places, double tolerance)
      : at_(at), places_(places), tolerance_(tolerance) {}

  std::vector<int> Choose(int count) && {
    ChooseUpTo(count - 1);
    return std::move(chosen_);
  }

 private:
  // From the last one chosen; the line that strays most divides the stretch.
  void ChooseUpTo(int last) {
    const int first = chosen_.back();
    int worst = first;
    double most = tolerance_ * tolerance_;
    for (int line = first + 1; line < last; ++line) {
      const double share = 1.0 * (line - first) / (last - first);
      for (const int place : places_) {
        const Point stray =
            at_(first, place) * (1 - share) + at_(last, place) * share - at_(line, place);
        if (const double squared = Squared(stray); squared > most) {
          most = squared;
          worst = line;
        }
      }
    }
    if (worst == first && IsTwisted(first, last)) worst = std::midpoint(first, last);
    if (worst == first) return chosen_.push_back(last);
    ChooseUpTo(worst);
    ChooseUpTo(last);
  }

  // A cell that is no parallelogram creases along the diagonal between its two triangles.
  bool IsTwisted(int first, int last) const {
    for (std::size_t i = 1; i < places_.size(); ++i) {
      const auto side = [&](int place) { return at_(last, place) - at_(first, place); };
      const Point crease = (side(places_[i]) - side(places_[i - 1])) * 0.25;
      if (Squared(crease) > tolerance_ * tolerance_) return true;
    }
    return false;
  }

  At at_;
  const std::vector<int>& places_;
  double tolerance_;
  std::vector<int> chosen_{0};
};

// Joins two rows of kept points, each given by its columns, into a strip of triangles. Both rows
// begin and end at the same columns, and every point is used.
void Zip(std::span<const int> top, int topStart, std::span<const int> bottom, int bottomStart,
         std::vector<int>& indices) {
  std::size_t up = 0;
  std::size_t down = 0;
  while (up + 1 < top.size() || down + 1 < bottom.size()) {
    const int here = topStart + static_cast<int>(up);
    const int below = bottomStart + static_cast<int>(down);
    if (down + 1 == bottom.size() || (up + 1 < top.size() && top[up + 1] <= bottom[down + 1])) {
      indices.insert(indices.end(), {here, here + 1, below});
      ++up;
    } else {
      indices.insert(indices.end(), {here, below + 1, below});
      ++down;
    }
  }
}

// The columns that either keeps, in order.
std::vector<int> Union(const std::vector<int>& a, const std::vector<int>& b) {
  std::vector<int> both;
  std::ranges::set_union(a, b, std::back_inserter(both));
  return both;
}

auto OnRow(const Lattice& lattice) {
  return [&lattice](int row, int column) { return lattice.points[lattice.Index(column, row)]; };
}

auto OnColumn(const Lattice& lattice) {
  return [&lattice](int column, int row) { return lattice.points[lattice.Index(column, row)]; };
}

// Each band between kept rows keeps the columns that it needs; a row between two bands has the
// points of both, so that they meet without a crack.
std::vector<std::vector<int>> ColumnsOfRows(const Lattice& lattice,
                                            const std::vector<int>& keptRows, double tolerance) {
  std::vector<std::vector<int>> rowColumns(keptRows.size());
  for (std::size_t band = 0; band + 1 < keptRows.size(); ++band) {
    const std::vector<int> edges{keptRows[band], keptRows[band + 1]};
    const auto columns = LineChooser(OnColumn(lattice), edges, tolerance).Choose(lattice.columns);
    rowColumns[band] = Union(rowColumns[band], columns);
    rowColumns[band + 1] = columns;
  }
  return rowColumns;
}

}  // namespace

Mesh Lattice::Thinned(const Picture& picture, double tolerance) const {
  std::vector<int> allColumns(columns);
  std::iota(allColumns.begin(), allColumns.end(), 0);
  const auto keptRows = LineChooser(OnRow(*this), allColumns, tolerance).Choose(rows);
  const auto rowColumns = ColumnsOfRows(*this, keptRows, tolerance);

  Mesh mesh{.image = picture.image};
  std::vector<int> rowStarts;
  for (std::size_t row = 0; row < keptRows.size(); ++row) {
    rowStarts.push_back(static_cast<int>(mesh.vertices.size()));
    for (const int column : rowColumns[row]) {
      mesh.vertices.push_back({points[Index(column, keptRows[row])],
                               SpreadOver(picture.source, column, keptRows[row])});
    }
  }
  for (std::size_t row = 0; row + 1 < keptRows.size(); ++row) {
    Zip(rowColumns[row], rowStarts[row], rowColumns[row + 1], rowStarts[row + 1], mesh.indices);
  }
  return mesh;
}

}  // namespace platform
