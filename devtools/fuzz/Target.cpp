#include "fuzz/Target.h"

#include "platform/storage/Files.h"

// Puts the sample in the corpus, which is the first folder among the arguments.
extern "C" int LLVMFuzzerInitialize(int* count, char*** arguments) {
  for (const std::string argument : std::span(*arguments, *count)) {
    if (!platform::FolderExists(argument)) continue;
    platform::ReplaceFile(argument + "/sample", fuzz::Sample());
    break;
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Try({data, size});
  return 0;
}
