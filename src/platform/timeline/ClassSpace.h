// Everything that can be asked for by name: symbols, compiled clip classes, sounds, fonts and
// documents. Definitions stay for the whole run, and the first of a name wins.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/packages/Package.h"
#include "platform/timeline/Clip.h"

namespace platform {

class ClassSpace {
 public:
  // Promises a compiled class. It is defined once the package of that name has been added; without
  // a package, at once. A symbol of the same name is then made through it wherever it is placed.
  template <std::derived_from<Clip> T>
  void Register(std::string name, std::string package = {}) {
    compiled_.try_emplace(std::move(name), std::move(package), []() -> Clip& { return Make<T>(); });
  }
  void AddPackage(std::string name, Package package);
  // Null until it has been added.
  const Package* FindPackage(std::string_view name) const;

  // Whether Create knows the name.
  bool HasClass(std::string_view name) const;
  // A new instance of a class. A symbol without a compiled class is made as a `Base`. It throws
  // when there is no such class or when the class is no `Base`.
  template <std::derived_from<Clip> Base = Clip>
  Base& Create(std::string_view name) const {
    if (Clip* compiled = CreateCompiled(name)) return dynamic_cast<Base&>(*compiled);
    return Make<Base>(GetSymbol(name));
  }
  // Null when no compiled class of that name is defined.
  Clip* CreateCompiled(std::string_view name) const;

  // Throws when there is none.
  std::shared_ptr<const Symbol> GetSymbol(std::string_view name) const;
  // Null when there is none.
  std::shared_ptr<const SoundAsset> FindSound(std::string_view name) const;
  const FontAsset* FindFont(std::string_view className) const;
  const std::string* FindDocument(std::string_view name) const;

 private:
  template <class T>
  using ByName = std::map<std::string, T, std::less<>>;

  struct CompiledClass {
    CompiledClass(std::string package, Clip& (*create)())
        : package(std::move(package)), create(create) {}

    std::string package;
    Clip& (*create)();
  };

  const CompiledClass* FindCompiled(std::string_view name) const;

  ByName<Package> packages_;
  ByName<CompiledClass> compiled_;
  ByName<std::shared_ptr<const Symbol>> symbols_;
  ByName<std::shared_ptr<const SoundAsset>> sounds_;
  ByName<const FontAsset*> fonts_;
  ByName<const std::string*> documents_;
};

}  // namespace platform
