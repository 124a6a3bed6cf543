/*
 * Adds a setting for the glibc allocator to the environment and replaces the running program with
 * a fresh start of itself.
 */
#include "platform/HugePages.h"

#include <cstdlib>
#include <string>
#include <string_view>

#ifdef __GLIBC__
#include <unistd.h>
#endif

namespace platform {

void AskForHugePages(char** argv) {
#ifdef __GLIBC__
  constexpr std::string_view kVariable = "GLIBC_TUNABLES";
  constexpr std::string_view kTunable = "glibc.malloc.hugetlb";
  const char* given = std::getenv(kVariable.data());
  std::string tunables = given ? given : "";
  // This ends the restarting: the second start finds the setting, whatever its value, and carries
  // on.
  if (tunables.find(kTunable) != std::string::npos) return;
  // Settings are separated by colons, so those already given are kept.
  tunables += (tunables.empty() ? "" : ":") + std::string(kTunable) + "=1";
  if (setenv(kVariable.data(), tunables.c_str(), 1) != 0) return;
  execv("/proc/self/exe", argv);
#else
  (void)argv;
#endif
}

}  // namespace platform
