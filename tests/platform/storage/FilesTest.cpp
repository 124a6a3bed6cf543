/*
 * Exercises file replacement on a real temporary folder, including a write that the system cuts
 * short. Replacing a file goes through a draft beside it, named after the file and the process id,
 * and the tests check that neither a failed write nor an earlier process leaves such a draft
 * behind.
 */
#include "platform/storage/Files.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

namespace platform {
namespace {

TEST(Files, AWriteThatFailsHalfWayLeavesTheOldContentsAndNoLitter) {
  const TemporaryFolder home;
  const std::string folder = home.Path() + "/new/folders";
  const std::string file = folder + "/save";
  EXPECT_EQ(ReadFile(file), std::nullopt);
  // The two folders do not exist yet, so this also checks that they are created.
  ReplaceFile(file, {1, 2, 3});

  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  // Lowers just the soft limit, because an ordinary process could not raise the hard one again.
  const rlimit fullDisk{10, usual.rlim_max};
  // The default action of this signal would kill the process; ignored, the write beyond ten bytes
  // fails with an error instead.
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &fullDisk);
  EXPECT_THROW(ReplaceFile(file, Bytes(100, 9)), std::system_error);
  setrlimit(RLIMIT_FSIZE, &usual);

  EXPECT_EQ(ReadFile(file), (Bytes{1, 2, 3}));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
  ReplaceFile(file, {});
  // An empty file reads as empty bytes, unlike a missing one, which gives nullopt.
  EXPECT_EQ(ReadFile(file), Bytes{});
  EXPECT_THROW(ReadFile(folder), std::system_error);
}

TEST(Files, OnlyTheFilesOwnDraftsCountAsAbandoned) {
  const TemporaryFolder home;
  const std::string file = home.Path() + "/save";
  EXPECT_TRUE(RemoveAbandonedDrafts(home.Path() + "/no folder/save").empty());
  ReplaceFile(file, {7});

  // Outside ReplaceFile, a draft that bears this process's id was left by an earlier one.
  const std::string pid = std::to_string(getpid());
  const std::string draft = file + "." + pid + ".new";
  // Each name misses the pattern in one way, such as another file, a zero id or a number too large
  // for 64 bits.
  const std::vector<std::string> others = {home.Path() + "/other." + pid + ".new",
                                           file + "." + pid + ".new.old",
                                           file + ".x" + pid + ".new",
                                           file + "." + pid + ".old",
                                           file + pid + ".new",
                                           file + ".0.new",
                                           file + "..new",
                                           file + ".99999999999999999999.new",
                                           file + ".new"};
  for (const std::string& name : others) ReplaceFile(name, {1});
  ReplaceFile(draft, {2});

  // The result is empty although a draft was removed, so it does not list removals.
  EXPECT_TRUE(RemoveAbandonedDrafts(file).empty());
  EXPECT_FALSE(std::filesystem::exists(draft));
  for (const std::string& name : others) EXPECT_TRUE(std::filesystem::exists(name)) << name;
  EXPECT_EQ(ReadFile(file), Bytes{7});
}

}  // namespace
}  // namespace platform
