/*
 * Keeps packages and finds their contents by name. AddPackage files a package's contents in one
 * index for each kind, and the lookups read those. Compiled classes are registered separately and
 * count only while FindCompiled finds their package, if they name one.
 */
#include "platform/timeline/ClassSpace.h"

#include <stdexcept>

namespace platform {
namespace {

template <class Map>
typename Map::mapped_type ValueOrNull(const Map& map, std::string_view name) {
  const auto found = map.find(name);
  return found == map.end() ? nullptr : found->second;
}

}  // namespace

void ClassSpace::AddPackage(std::string name, Package package) {
  // A name that is already there keeps its old package, and the loops below then index that one
  // again without effect. The font and document indexes point into the stored package, which works
  // because std::map does not move its elements.
  const Package& added = packages_.try_emplace(std::move(name), std::move(package)).first->second;
  for (const auto& symbol : added.symbols) {
    if (symbol->hasClass) symbols_.try_emplace(symbol->name, symbol);
  }
  for (const auto& sound : added.sounds) sounds_.try_emplace(sound->name, sound);
  for (const FontAsset& font : added.fonts) fonts_.try_emplace(font.name, &font);
  for (const auto& [title, text] : added.documents) documents_.try_emplace(title, &text);
}

const Package* ClassSpace::FindPackage(std::string_view name) const {
  const auto found = packages_.find(name);
  return found == packages_.end() ? nullptr : &found->second;
}

bool ClassSpace::HasClass(std::string_view name) const {
  return FindCompiled(name) || symbols_.contains(name);
}

Clip* ClassSpace::CreateCompiled(std::string_view name) const {
  const CompiledClass* compiled = FindCompiled(name);
  if (!compiled) return nullptr;
  Clip& clip = compiled->create();
  // Set after construction, so a script that the constructor runs for frame 1 does not see this
  // class name yet.
  clip.compiledClass_ = name;
  return &clip;
}

// Only symbols with a class are indexed, so the name of one without throws here even when its
// package has been added.
std::shared_ptr<const Symbol> ClassSpace::GetSymbol(std::string_view name) const {
  auto symbol = ValueOrNull(symbols_, name);
  if (!symbol) throw std::runtime_error("no class is named " + std::string(name));
  return symbol;
}

std::shared_ptr<const SoundAsset> ClassSpace::FindSound(std::string_view name) const {
  return ValueOrNull(sounds_, name);
}

const FontAsset* ClassSpace::FindFont(std::string_view className) const {
  return ValueOrNull(fonts_, className);
}

const std::string* ClassSpace::FindDocument(std::string_view name) const {
  return ValueOrNull(documents_, name);
}

const ClassSpace::CompiledClass* ClassSpace::FindCompiled(std::string_view name) const {
  const auto found = compiled_.find(name);
  if (found == compiled_.end()) return nullptr;
  const std::string& package = found->second.package;
  return package.empty() || packages_.contains(package) ? &found->second : nullptr;
}

}  // namespace platform
