// The pictures of one package. Its symbols are compiled twice: once to learn which pictures they
// ask for, and again after Develop has made those, all at once, and laid them out on pages.
#pragma once

#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "pack/drawing/Print.h"
#include "pack/drawing/SvgFile.h"
#include "pack/work/Cache.h"

namespace pack {

class Gallery {
 public:
  static constexpr double kDensity = 2;  // pixels a unit

  explicit Gallery(Portfolio& portfolio) : portfolio_(portfolio) {}

  // Where the piece was drawn. Empty until it has been developed. A figure's pieces keep to its
  // own file's pages, also those it takes from a file that others share: every page between
  // them is another draw call.
  platform::Picture Get(const Piece& piece, const Palette& palette, double magnification,
                        const SvgFile* family = nullptr);

  void Develop(Cache& cache);
  const std::vector<std::shared_ptr<const platform::Image>>& Pages() const { return pages_; }

 private:
  struct Exhibit {
    Piece piece;
    const SvgFile* family = nullptr;
    Palette palette;
    double density = kDensity;
    std::string digest;
    Print print;
    platform::Picture picture;
  };
  struct Sheet;

  void MakePrintOf(Exhibit& exhibit, Cache& cache) const;
  std::vector<std::vector<Exhibit*>> Companies();
  std::vector<Sheet> LayOut();

  Portfolio& portfolio_;
  std::map<std::tuple<pugi::xml_node, Palette, double>, std::size_t> positions_;
  std::vector<Exhibit> exhibits_;
  std::vector<std::shared_ptr<const platform::Image>> pages_;
};

}  // namespace pack
