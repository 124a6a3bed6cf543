// Turns symbol sources into the symbols of one package.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "pack/rig/Wardrobe.h"
#include "pack/source/Sources.h"
#include "platform/timeline/Symbol.h"

namespace pack {

using SymbolPtr = std::shared_ptr<const platform::Symbol>;

class Compiler {
 public:
  Compiler(const Sources& sources, Portfolio& portfolio, Gallery& gallery)
      : sources_(sources), portfolio_(portfolio), gallery_(gallery) {}

  // `magnification` is how far whoever places it enlarges it.
  SymbolPtr Named(const std::string& name, double magnification = 1);
  // A `clip` layer's value: a name, or a symbol written out, which is then called `fallbackName`.
  SymbolPtr Placed(const Yaml& clip, const std::string& fallbackName, const SvgFiles& drawings,
                   double magnification);
  // Each after those that it places.
  const std::vector<SymbolPtr>& Symbols() const { return symbols_; }

  Portfolio& Drawings() { return portfolio_; }
  Gallery& Pictures() { return gallery_; }
  const Figure& FigureNamed(const Yaml& name);
  Wardrobe& WardrobeOf(const Figure& figure, const Palette& palette, double magnification,
                       bool isDyed);

 private:
  SymbolPtr Compile(const Yaml& source, const std::string& name, SvgFiles drawings,
                    double magnification, bool hasClass);

  const Sources& sources_;
  Portfolio& portfolio_;
  Gallery& gallery_;
  std::vector<SymbolPtr> symbols_;
  std::map<std::pair<std::string, double>, SymbolPtr> compiled_;
  std::set<std::string> underWay_;
  std::map<std::string, Figure> figures_;
  std::map<std::tuple<const Figure*, Palette, double, bool>, Wardrobe> wardrobes_;
};

}  // namespace pack
