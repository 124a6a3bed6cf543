// Reads packages in the background and adds them to the class space on the main thread.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/lifetime/Handler.h"
#include "platform/lifetime/Object.h"

namespace platform {

class ClassSpace;
class Device;
struct Package;

class PackageLoader : public Object {
 public:
  // `onFailure` is given a message that names the file; those who asked for it are never called.
  PackageLoader(Device& device, ClassSpace& classes, Handler<const std::string&> onFailure);

  // Also starts decoding the package's pictures. `done` runs at once if the package is in already.
  // Requests for one that is under way share that load and are answered in order.
  void Load(const std::string& name, Handler<> done);

  // Decodes a loaded package's pictures in the background, and keeps them until Release.
  void Decode(const std::string& name);
  // Frees its decoded pictures and all idle sounds. Its definitions stay.
  void Release(const std::string& name);

 private:
  void Read(const std::string& name);
  void Finish(const std::string& name, Package package);

  Device& device_;
  ClassSpace& classes_;
  Handler<const std::string&> onFailure_;
  std::map<std::string, std::vector<Handler<>>> waiting_;
  std::set<std::string> decoded_;
};

}  // namespace platform
