/*
 * Compiles symbols on demand and keeps them by name and magnification, so a symbol placed twice at
 * one size is compiled once. Named serves symbols from the content folder, Placed also those
 * written out inside a layer, and both leave the work to Compile. Layers reach the compiler again
 * through their Setting. Figures and wardrobes are kept in the same way and handed out by
 * reference, so they live as long as the compiler.
 */
#include "pack/timeline/Compiler.h"

#include "pack/timeline/Layers.h"
#include "pack/timeline/Scripts.h"

namespace pack {
namespace {

constexpr int kMostFrames = 20'000;

}  // namespace

SymbolPtr Compiler::Named(const std::string& name, double magnification) {
  const auto& [source, fileDrawings] = sources_.Symbols().at(name);
  const bool hasClass = sources_.HasClass(name);
  // A class has one definition, so it cannot suit itself to whoever places it.
  if (hasClass) magnification = 1;
  // The reference outlasts the nested calls that add entries, because a std::map does not move its
  // elements.
  SymbolPtr& symbol = compiled_[{name, magnification}];
  if (!symbol) {
    // The name stays in the set while its layers are compiled, so meeting it again, at whatever
    // magnification, means a circle.
    if (!underWay_.insert(name).second) source.Fail("'" + name + "' contains itself");
    symbol = Compile(source, name, portfolio_.Open(fileDrawings), magnification, hasClass);
    underWay_.erase(name);
  }
  return symbol;
}

SymbolPtr Compiler::Placed(const Yaml& clip, const std::string& fallbackName,
                           const SvgFiles& drawings, double magnification) {
  if (clip.IsScalar()) {
    if (!sources_.Symbols().contains(clip.Text()))
      clip.Fail("unknown symbol '" + clip.Text() + "'");
    return Named(clip.Text(), magnification);
  }
  // The contents of `clip` are not part of the key, so different written-out symbols need
  // different fallback names.
  SymbolPtr& symbol = compiled_[{fallbackName, magnification}];
  if (!symbol) symbol = Compile(clip, fallbackName, drawings, magnification, NeedsClass(clip));
  return symbol;
}

const Figure& Compiler::FigureNamed(const Yaml& name) {
  if (!figures_.contains(name.Text())) {
    figures_.emplace(name.Text(), ReadFigure(name, sources_.Rigs(), portfolio_));
  }
  return figures_.at(name.Text());
}

// The figure's address is part of the key, which works because `figures_` keeps its elements in
// place. A wardrobe is built only for a new combination.
Wardrobe& Compiler::WardrobeOf(const Figure& figure, const Palette& palette, double magnification,
                               bool isDyed) {
  return wardrobes_
      .try_emplace({&figure, palette, magnification, isDyed}, figure, gallery_, palette,
                   magnification, isDyed)
      .first->second;
}

SymbolPtr Compiler::Compile(const Yaml& source, const std::string& name, SvgFiles drawings,
                            double magnification, bool hasClass) {
  source.AllowKeys(
      {"frames", "labels", "stops", "scripts", "layers", "drawings", "class", "detail"});
  const auto symbol = std::make_shared<platform::Symbol>(name, hasClass);
  if (const auto frames = source.Find("frames"))
    symbol->frameCount = ReadFrame(*frames, kMostFrames);
  ReadLabelsAndScripts(source, *symbol);

  const SvgFiles own = portfolio_.Open(source.ItemsOf("drawings"));
  // The symbol's own drawings go in front of those it was given.
  drawings.insert(drawings.begin(), own.begin(), own.end());
  // RestsOf looks at the symbol, so the frame count, labels and scripts have to be read before
  // this.
  Setting setting{*this, name, std::move(drawings), RestsOf(*symbol)};
  for (Strand& strand : ReadLayers(source.ItemsOf("layers"), setting)) {
    // `detail` multiplies what the placement asks for: 1.5 at a magnification of 2 gives 3.
    symbol->layers.push_back(
        ToLayer(std::move(strand), magnification * source.NumberOr("detail", 1)));
  }
  return symbols_.emplace_back(symbol);
}

}  // namespace pack
