// The content folder and the tools for turning it into packages.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "pack/source/Sources.h"
#include "pack/timeline/Compiler.h"
#include "pack/work/Cache.h"
#include "platform/packages/Package.h"

namespace pack {

class Studio {
 public:
  Studio(const std::filesystem::path& content, Cache& cache)
      : sources_(content), portfolio_(content), cache_(cache) {}

  const Sources& GetSources() const { return sources_; }
  Portfolio& Drawings() { return portfolio_; }

  // The symbols that `ask` has the compiler make, with their pictures. It is called twice.
  platform::Package Compile(const std::function<void(Compiler&)>& ask);

  // Writes the packages of packages.yaml (those in `only`, unless that is empty) into `folder`. A
  // mistake in one does not stop the others; the mistakes are returned.
  std::vector<std::string> Build(const std::filesystem::path& folder,
                                 const std::vector<std::string>& only = {});

 private:
  platform::Package Assemble(const Yaml& manifest);

  Sources sources_;
  Portfolio portfolio_;
  Cache& cache_;
};

}  // namespace pack
