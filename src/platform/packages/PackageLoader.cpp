/*
 * Loads packages by name in the background and gathers requests for the same name into one read.
 * Load starts the read, Finish registers the package, has its pages preloaded and calls the
 * waiting handlers. waiting_ holds names being read, decoded_ those whose pages were preloaded and
 * not released.
 */
#include "platform/packages/PackageLoader.h"

#include <optional>

#include "platform/Device.h"
#include "platform/lifetime/Failure.h"
#include "platform/lifetime/Handle.h"
#include "platform/packages/PackageFile.h"
#include "platform/timeline/ClassSpace.h"

namespace platform {

PackageLoader::PackageLoader(Device& device, ClassSpace& classes,
                             Handler<const std::string&> onFailure)
    : device_(device), classes_(classes), onFailure_(std::move(onFailure)) {}

void PackageLoader::Load(const std::string& name, Handler<> done) {
  if (classes_.FindPackage(name)) {
    Decode(name);
    if (done) done();
    return;
  }
  const auto [request, isFirst] = waiting_.try_emplace(name);
  if (done) request->second.push_back(std::move(done));
  if (isFirst) Read(name);
}

void PackageLoader::Decode(const std::string& name) {
  const Package* package = classes_.FindPackage(name);
  if (package && decoded_.insert(name).second) device_.Preload(package->pages);
}

void PackageLoader::Release(const std::string& name) {
  // Decode inserts only names that FindPackage knows, so the result is followed untested.
  if (decoded_.erase(name) > 0) device_.Unload(classes_.FindPackage(name)->pages);
  device_.Speakers().ReleaseIdleSounds();
}

void PackageLoader::Read(const std::string& name) {
  struct Outcome {
    std::optional<Package> package;
    std::string error;
  };
  // Shared by both closures: the first fills it, the second takes the package or the error.
  const auto outcome = std::make_shared<Outcome>();
  const auto read = [outcome, file = device_.Facts().packagesFolder + "/" + name + ".pack"](auto) {
    try {
      outcome->package = ReadPackage(file);
    } catch (const PackageError& error) {
      outcome->error = error.what();
    }
  };
  device_.RunInBackground(read, [outcome, name, self = Handle(*this)] {
    if (!self) return;
    if (outcome->package) return self->Finish(name, std::move(*outcome->package));
    // The waiting handlers are dropped uncalled. Erasing the name before reporting lets a later
    // Load try again.
    self->waiting_.erase(name);
    self->onFailure_(outcome->error);
  });
}

void PackageLoader::Finish(const std::string& name, Package package) {
  classes_.AddPackage(name, std::move(package));
  Decode(name);
  // Taken out before the handlers run, so they may call Load without disturbing this list.
  const auto request = waiting_.extract(name);
  for (const Handler<>& done : request.mapped()) RunGuarded(done);
}

}  // namespace platform
