// A package file as it lies on the disk.
#include <fstream>

#include "fuzz/Packages.h"
#include "fuzz/Target.h"
#include "platform/storage/Files.h"

namespace fuzz {
namespace {

std::string ScratchFile() {
  static const platform::TemporaryFolder folder;
  return folder.Path() + "/sample.pack";
}

}  // namespace

platform::Bytes Sample() {
  platform::WriteZip(ScratchFile(), SampleEntries());
  return platform::ReadFile(ScratchFile()).value();
}

void Try(Input input) {
  // ReplaceFile would wait for the disk every time.
  std::ofstream(ScratchFile(), std::ios::binary) << std::string(input.begin(), input.end());
  TryPackage([] { return platform::ReadPackage(ScratchFile()); });
}

}  // namespace fuzz
