#include "platform/storage/Files.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>

namespace platform {
namespace {

TEST(Files, AWriteThatFailsHalfWayLeavesTheOldContentsAndNoLitter) {
  const TemporaryFolder home;
  const std::string folder = home.Path() + "/new/folders";
  const std::string file = folder + "/save";
  EXPECT_EQ(ReadFile(file), std::nullopt);
  ReplaceFile(file, {1, 2, 3});

  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  const rlimit fullDisk{10, usual.rlim_max};
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &fullDisk);
  EXPECT_THROW(ReplaceFile(file, Bytes(100, 9)), std::system_error);
  setrlimit(RLIMIT_FSIZE, &usual);

  EXPECT_EQ(ReadFile(file), (Bytes{1, 2, 3}));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
  ReplaceFile(file, {});
  EXPECT_EQ(ReadFile(file), Bytes{});
  EXPECT_THROW(ReadFile(folder), std::system_error);
}

}  // namespace
}  // namespace platform
