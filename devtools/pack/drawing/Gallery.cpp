#include "pack/drawing/Gallery.h"

#include <algorithm>
#include <utility>

#include "pack/drawing/Cutout.h"
#include "pack/work/Parallel.h"
#include "platform/packages/Page.h"

namespace pack {
namespace {

constexpr int kSheetSide = 2048;
constexpr int kGutter = 8;  // keeps neighbours apart in the halved copies too

int WithGutter(int pixels) { return (pixels + 2 * kGutter - 1) / kGutter * kGutter; }

}  // namespace

// A page on which small prints stand side by side, on shelves.
struct Gallery::Sheet {
  std::vector<Exhibit*> exhibits;
  int x = 0;
  int shelf = 0;
  int width = 0;
  int height = 0;

  // They have to come tallest first.
  bool TryAdd(Exhibit& exhibit) {
    const Print& print = exhibit.print;
    const bool fitsShelf = x + print.width <= kSheetSide;
    if ((fitsShelf ? shelf : height) + print.height > kSheetSide) return false;
    if (!fitsShelf) std::tie(x, shelf) = std::pair(0, height);
    exhibit.picture.source = Rect(x, shelf, print.width, print.height);
    exhibits.push_back(&exhibit);
    x += WithGutter(print.width);
    width = std::max(width, x);
    height = std::max(height, shelf + WithGutter(print.height));
    return true;
  }

  platform::Bytes Encode(Cache& cache) const {
    if (exhibits.front()->print.IsPage()) return exhibits.front()->print.data;
    std::string contents = "page";
    for (const Exhibit* exhibit : exhibits) contents += exhibit->digest;
    return cache.Get(Digest(contents), "a page of pictures", [this] {
      platform::Pixels page = ClearPixels(width, height);
      for (const Exhibit* exhibit : exhibits) {
        const Print& print = exhibit->print;
        const Rect& place = exhibit->picture.source;
        Blit({print.width, print.height, print.data}, {0, 0, place.width, place.height}, page,
             int(place.x), int(place.y));
      }
      return EncodeWebp(page);
    });
  }
};

platform::Picture Gallery::Get(const Piece& piece, const Palette& palette, double magnification) {
  const auto [position, isNew] =
      positions_.try_emplace({piece.element, palette, magnification}, exhibits_.size());
  if (isNew) exhibits_.push_back({piece, palette, kDensity * magnification});
  return exhibits_[position->second].picture;
}

void Gallery::Develop(Cache& cache) {
  ParallelFor(exhibits_.size(), [&](std::size_t index) { MakePrintOf(exhibits_[index], cache); });
  const std::vector<Sheet> sheets = LayOut();
  pages_.resize(sheets.size());
  ParallelFor(sheets.size(), [&](std::size_t index) {
    pages_[index] = std::make_shared<platform::Page>(sheets[index].Encode(cache));
    for (Exhibit* exhibit : sheets[index].exhibits) {
      exhibit->picture.image = pages_[index];
      exhibit->picture.bounds = std::exchange(exhibit->print, {}).bounds;
    }
  });
}

void Gallery::MakePrintOf(Exhibit& exhibit, Cache& cache) const {
  const Piece& piece = exhibit.piece;
  const PrintOrder order{Cutout(piece, exhibit.palette, portfolio_), exhibit.density,
                         piece.IsWashed(), piece.Crop()};
  exhibit.digest = order.Digest();
  exhibit.print = ReadPrint(cache.Get(exhibit.digest, piece.Title(), [&] {
    try {
      return MakePrint(order);
    } catch (const std::runtime_error& error) {
      piece.file->Fail(piece.element, error.what());
    }
  }));
}

std::vector<Gallery::Sheet> Gallery::LayOut() {
  std::vector<Sheet> sheets;
  std::vector<Exhibit*> small;
  for (Exhibit& exhibit : exhibits_) {
    if (exhibit.print.IsPage()) {
      exhibit.picture.source = Rect(0, 0, exhibit.print.width, exhibit.print.height);
      sheets.push_back({.exhibits = {&exhibit}});
    } else {
      small.push_back(&exhibit);
    }
  }
  std::ranges::stable_sort(small, std::greater{}, [](Exhibit* one) { return one->print.height; });
  for (Exhibit* exhibit : small) {
    if (exhibit == small.front() || !sheets.back().TryAdd(*exhibit)) {
      sheets.emplace_back().TryAdd(*exhibit);
    }
  }
  // Figures and props are wanted at any moment, so they get the first claim on memory.
  std::ranges::stable_partition(
      sheets, [](const Sheet& sheet) { return !sheet.exhibits.front()->print.IsPage(); });
  return sheets;
}

}  // namespace pack
