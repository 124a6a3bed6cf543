// Reading and writing whole files. Failures throw std::system_error.
#pragma once

#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "platform/storage/Bytes.h"

namespace platform {

// Nothing when there is no such file.
std::optional<Bytes> ReadFile(const std::string& file);
// Whatever happens meanwhile, the file holds either its old contents or the new. Makes the folder
// if need be.
void ReplaceFile(const std::string& file, const Bytes& contents);
// Takes away the drafts that ReplaceFile left beside the file in processes that died before they
// could finish, and only those: a draft of another process that still runs may yet become the file.
// Returns why each draft that would not go stayed.
std::vector<std::system_error> RemoveAbandonedDrafts(const std::string& file);
// It is no failure when there is no such file.
void RemoveFile(const std::string& file);
void MakeFolderFor(const std::string& file);
bool FolderExists(const std::string& folder);

// A new, empty folder that goes, with all that is in it, when this object does.
class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace platform
