/*
 * Leads from the command line to a finished game and an exit status. Help and version are answered
 * before a device is opened; ReadOptions then takes what is left, and Play runs the application on
 * the new device. An error from the game goes to the error stream and to the device, while one
 * from the options or the device's start goes to the stream alone.
 */
#include "programs/Launch.h"

#include <iostream>
#include <stdexcept>

#include "game/Main.h"
#include "platform/Arguments.h"
#include "platform/HugePages.h"
#include "platform/sdl/SdlDevice.h"

namespace game {
namespace {

constexpr char kMaker[] = "Quarnel";
constexpr int kMisused = 2;

constexpr char kCommonOptions[] = R"(
Guide Pembo the cat through five winter gardens.

  --help       show this text
  --version    show the version
)";
constexpr char kTouchOptions[] = R"(
On a desktop system, to play in a window as on a phone or tablet:
  --size WxH   its screen, in pixels
  --dpi N      its pixels per inch
)";

platform::SdlOptions ReadOptions(platform::Arguments& arguments, Configuration configuration) {
  platform::SdlOptions options{.maker = kMaker, .title = Main::kTitle};
  if (configuration == Configuration::kTouch) {
    options.screen = arguments.TakeSize("--size");
    options.dpi = arguments.TakePositive("--dpi");
  }
  // Has to come after the options are taken, since whatever remains counts as a mistake. On the
  // desktop that includes --size and --dpi.
  arguments.ExpectNoMore();
  return options;
}

std::optional<std::string> Play(platform::Device& device, Configuration configuration) {
  // Caught here and not in Launch, so that the device is still alive to show the message. It also
  // keeps an invalid_argument from inside the game from passing for a misused command line.
  try {
    Application application(device, configuration);
    application.GetRuntime().Run();
    return application.FatalError();
  } catch (const std::exception& failure) {
    return failure.what();
  }
}

}  // namespace

int Launch(int argc, char** argv, Configuration configuration) {
  platform::AskForHugePages(argv);
  const bool touch = configuration == Configuration::kTouch;
  const std::string program = touch ? "lumvale-touch" : "lumvale";
  platform::Arguments arguments(argc, argv);
  if (arguments.TakeFlag("--help")) {
    std::cout << "usage: " << program << " [options]\n"
              << kCommonOptions << (touch ? kTouchOptions : "");
    return EXIT_SUCCESS;
  }
  if (arguments.TakeFlag("--version")) {
    std::cout << Main::kTitle << ' ' << Main::BUILD_ID << '\n';
    return EXIT_SUCCESS;
  }

  try {
    platform::SdlDevice device(ReadOptions(arguments, configuration));
    const std::optional<std::string> error = Play(device, configuration);
    // With an error, control leaves the try block and reaches EXIT_FAILURE below.
    if (!error) return EXIT_SUCCESS;
    std::cerr << program << ": " << *error << '\n';
    device.ShowError(*error);
  } catch (const std::invalid_argument& mistake) {
    std::cerr << program << ": " << mistake.what() << '\n';
    return kMisused;
  } catch (const std::exception& failure) {
    std::cerr << program << ": " << failure.what() << '\n';
  }
  return EXIT_FAILURE;
}

}  // namespace game
