#include "platform/timeline/Lattice.h"

#include <numeric>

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

std::vector<int> Triangles(int columns, int rows) {
  std::vector<int> indices;
  indices.reserve(6 * (columns - 1) * (rows - 1));
  for (int row = 0; row + 1 < rows; ++row) {
    for (int column = 0; column + 1 < columns; ++column) {
      const int top = row * columns + column;
      const int bottom = top + columns;
      indices.insert(indices.end(), {top, top + 1, bottom, top + 1, bottom + 1, bottom});
    }
  }
  return indices;
}

}  // namespace

Mesh Lattice::Thinned(const Picture& picture, double tolerance) const {
  const auto onRow = [this](int row, int column) { return points[Index(column, row)]; };
  const auto onColumn = [this](int column, int row) { return points[Index(column, row)]; };
  std::vector<int> allColumns(columns);
  std::iota(allColumns.begin(), allColumns.end(), 0);
  const auto keptRows = LineChooser(onRow, allColumns, tolerance).Choose(rows);
  const auto keptColumns = LineChooser(onColumn, keptRows, tolerance).Choose(columns);

  Mesh mesh{.image = picture.image,
            .indices = Triangles(std::ssize(keptColumns), std::ssize(keptRows))};
  mesh.vertices.reserve(keptColumns.size() * keptRows.size());
  for (const int row : keptRows) {
    for (const int column : keptColumns) {
      mesh.vertices.push_back({onRow(row, column), SpreadOver(picture.source, column, row)});
    }
  }
  return mesh;
}

}  // namespace platform
