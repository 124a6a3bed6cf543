/*
 * Passes package and scene requests to one loader, through the instance in `me`.
 */
#include "game/tools/Streamer.h"

#include <memory>

namespace game {

Streamer::Streamer(Handler<const std::string&> onFailure)
    : loader_(TheDevice(), Classes(), std::move(onFailure)) {}

void Streamer::StreamPackage(const std::string& name, Handler<> callback) {
  me->loader_.Load(name, std::move(callback));
}

void Streamer::StreamMultiplePackages(const std::vector<std::string>& names, Handler<> callback) {
  // The callbacks share this count. It starts at the full number, so packages that are in already
  // and answer at once cannot bring it to zero before the last one.
  const auto missing = std::make_shared<size_t>(names.size());
  for (const std::string& name : names) {
    StreamPackage(name, [missing, callback] {
      if (--*missing == 0 && callback) callback();
    });
  }
}

void Streamer::ChangeScene(const std::string& className) {
  if (className == me->scene_) return;
  me->loader_.Release(me->scene_);
  me->scene_ = className;
  me->loader_.Decode(className);
}

}  // namespace game
