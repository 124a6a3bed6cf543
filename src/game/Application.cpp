/*
 * Starts one run of the game: it registers the script classes, adds the program's own artwork and
 * then puts the desktop or touch root on the stage. The root comes last, since its first frame
 * already needs that artwork.
 */
#include "game/Application.h"

#include "game/LF.h"
#include "game/Main.h"
#include "game/MainAirAndroid.h"
#include "game/ScriptClasses.h"
#include "platform/Device.h"
#include "platform/packages/PackageFile.h"
#include "platform/timeline/ClassSpace.h"

namespace game {
namespace {

constexpr char kOwnArtwork[] = "interface";

}  // namespace

Application::Application(platform::Device& device, Configuration configuration)
    : settings_(device.Facts().packagesFolder + "/settings.xml"),
      runtime_(device),
      streamer_([this, &device](const std::string& error) {
        // Kept before quitting, so that FatalError can tell why the run ended.
        fatalError_ = error;
        device.Quit();
      }) {
  // These switches belong to the class, not to a run, so an earlier run in the same process could
  // have left them changed.
  Main::ResetSwitches();
  RegisterScriptClasses(runtime_.GetClasses());
  runtime_.sentByFrameScript.Connect(runtime_.GetStage(), &LF::SentEvent);

  // Not in the background: the very first frame shows some of it.
  runtime_.GetClasses().AddPackage(
      kOwnArtwork,
      platform::ReadPackage(device.Facts().packagesFolder + "/" + kOwnArtwork + ".pack"));
  Streamer::StreamPackage(kOwnArtwork);

  if (configuration == Configuration::kTouch) {
    runtime_.GetStage().Add<MainAirAndroid>();
  } else {
    runtime_.GetStage().Add<Main>();
  }
}

}  // namespace game
