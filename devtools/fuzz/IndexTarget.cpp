// The index of a package, behind the zip file's checksums, which few mutations would get past.
#include "fuzz/Packages.h"
#include "fuzz/Target.h"

namespace fuzz {

platform::Bytes Sample() { return SampleEntries().at("index"); }

void Try(Input input) {
  platform::ZipEntries entries = SampleEntries();
  entries["index"].assign(input.begin(), input.end());
  TryPackage([&entries] { return platform::DecodePackage(std::move(entries)); });
}

}  // namespace fuzz
