#include "pack/drawing/Gallery.h"

#include <algorithm>
#include <utility>

#include "pack/drawing/Cutout.h"
#include "pack/work/Parallel.h"
#include "platform/packages/Page.h"

namespace pack {
namespace {

constexpr int kSheetWidth = 1616;  // room for the widest print that is no page by itself
constexpr int kSheetHeight = 2048;
constexpr int kCompanyArea = 1 << 20;
constexpr int kGutter = 8;  // keeps neighbours apart in the halved copies too

int WithGutter(int pixels) { return (pixels + 2 * kGutter - 1) / kGutter * kGutter; }

}  // namespace

// A page on which small prints stand side by side, on shelves.
struct Gallery::Sheet {
  struct Shelf {
    int x = 0;  // its free part begins here
    int right = 0;
    int top = 0;
    int height = 0;
  };

  std::vector<Exhibit*> exhibits;
  std::vector<Shelf> shelves;
  int width = 0;
  int height = 0;

  // They have to come tallest first. The room that a print leaves below it becomes a new shelf.
  bool TryAdd(Exhibit& exhibit) {
    const int across = WithGutter(exhibit.print.width);
    const int down = WithGutter(exhibit.print.height);
    auto shelf = std::ranges::find_if(shelves, [&](const Shelf& one) {
      return one.x + across <= one.right && down <= one.height;
    });
    if (shelf == shelves.end()) {
      if (height + down > kSheetHeight) return false;
      shelf = shelves.insert(shelf, {0, kSheetWidth, height, down});
      height += down;
    }
    const Shelf taken = *shelf;
    *shelf = {taken.x + across, taken.right, taken.top, down};
    if (down < taken.height) {
      shelves.push_back({taken.x, taken.right, taken.top + down, taken.height - down});
    }
    exhibit.picture.source = Rect(taken.x, taken.top, exhibit.print.width, exhibit.print.height);
    exhibits.push_back(&exhibit);
    width = std::max(width, taken.x + across);
    return true;
  }

  platform::Bytes Encode(Cache& cache) const {
    if (exhibits.front()->print.IsPage()) return exhibits.front()->print.data;
    std::string contents = "page " + std::to_string(width) + " " + std::to_string(height);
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

platform::Picture Gallery::Get(const Piece& piece, const Palette& palette, double magnification,
                               const SvgFile* family) {
  const auto [position, isNew] =
      positions_.try_emplace({piece.element, palette, magnification}, exhibits_.size());
  if (isNew) {
    exhibits_.push_back({piece, family ? family : piece.file, palette, kDensity * magnification});
  }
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
      exhibit->picture.flat = exhibit->print.flat;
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

// The small prints, in companies that are likely to be on the screen together. A page takes memory
// as long as any of its prints shows, so those of one file at one size keep to one company.
std::vector<std::vector<Gallery::Exhibit*>> Gallery::Companies() {
  std::map<std::pair<double, std::filesystem::path>, std::vector<Exhibit*>> families;
  for (Exhibit& exhibit : exhibits_) {
    if (exhibit.print.IsPage()) continue;
    families[{exhibit.density, exhibit.family->Path()}].push_back(&exhibit);
  }
  std::vector<std::vector<Exhibit*>> companies;
  int room = 0;
  for (const auto& [kinship, family] : families) {
    int area = 0;
    for (const Exhibit* exhibit : family) area += exhibit->print.width * exhibit->print.height;
    if (area > room) {
      companies.emplace_back();
      room = kCompanyArea;
    }
    companies.back().insert(companies.back().end(), family.begin(), family.end());
    room -= area;
  }
  return companies;
}

// Figures and props are wanted at any moment, so they come first, for the first claim on memory.
std::vector<Gallery::Sheet> Gallery::LayOut() {
  std::vector<Sheet> sheets;
  for (std::vector<Exhibit*>& company : Companies()) {
    std::ranges::stable_sort(company, std::greater{},
                             [](Exhibit* one) { return one->print.height; });
    for (Exhibit* exhibit : company) {
      if (exhibit == company.front() || !sheets.back().TryAdd(*exhibit)) {
        sheets.emplace_back().TryAdd(*exhibit);
      }
    }
  }
  for (Exhibit& exhibit : exhibits_) {
    if (!exhibit.print.IsPage()) continue;
    exhibit.picture.source = Rect(0, 0, exhibit.print.width, exhibit.print.height);
    sheets.push_back({.exhibits = {&exhibit}});
  }
  return sheets;
}

}  // namespace pack
