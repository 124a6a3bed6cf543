// lumvale-walk: plays a walk through the real game, without a window.
#include <filesystem>
#include <iostream>

#include "platform/Arguments.h"
#include "walk/Script.h"

namespace {

constexpr char kUsage[] = R"(usage: lumvale-walk [options] FILE

Plays the walk in FILE ("-": standard input); docs/walks.md describes the language.

  --touch      the touch build, on an Android phone of 2340x1080 at 400 dpi
  --size WxH   the screen, in pixels
  --dpi N
  --os CODE    AND, IOS, WIN, MAC or LNX
  --lang CODE  the system's language
  --seed N     for the game's random numbers and the player's
  --home DIR   the user's home (default: a fresh temporary folder)
)";

// `--touch` picks the whole set of starting values, so it is read before the options that replace
// single ones. "--dpi 320 --touch" therefore still ends up with 320.
walk::Options ReadOptions(platform::Arguments& arguments) {
  walk::Options options = arguments.TakeFlag("--touch") ? walk::Options::Touch() : walk::Options();
  platform::HeadlessOptions& device = options.device;
  if (const auto size = arguments.TakeSize("--size")) device.size = *size;
  if (const auto dpi = arguments.TakePositive("--dpi")) device.dpi = *dpi;
  if (const auto os = arguments.TakeValue("--os")) device.os = *os;
  if (const auto language = arguments.TakeValue("--lang")) device.language = *language;
  if (const auto seed = arguments.TakeValue("--seed")) device.seed = platform::ParseWhole(*seed);
  if (const auto home = arguments.TakeValue("--home"))
    device.home = std::filesystem::absolute(*home);
  return options;
}

void Run(platform::Arguments arguments) {
  const walk::Options options = ReadOptions(arguments);
  // The operand is taken once the options and their values are gone, so that none of those is
  // mistaken for the file.
  const std::string file = arguments.TakeOperand("FILE");
  arguments.ExpectNoMore();

  // The command line has been checked in full by now, so a mistake in it is reported before the
  // game starts. `game` is declared before `player`, and so outlives it.
  walk::Playthrough game(options);
  walk::Player player(game);
  if (file == "-") {
    walk::PlayText(player, std::cin, "<input>");
  } else {
    walk::PlayFile(player, file);
  }
}

}  // namespace

int main(int argc, char** argv) {
  platform::Arguments arguments(argc, argv);
  // Taken before Run asks for FILE, so that help needs no operand.
  if (arguments.TakeFlag("--help")) {
    std::cout << kUsage;
    return 0;
  }
  try {
    Run(std::move(arguments));
    return 0;
  } catch (const walk::LineFailure& failure) {
    // The message already begins with a file and line, so the program's name is left off. This
    // handler stays first because the first one that matches wins.
    std::cerr << failure.what();
  } catch (const std::exception& failure) {
    std::cerr << "lumvale-walk: " << failure.what() << '\n';
  }
  // A failed walk and a wrong command line both exit with 1; a walk played to its end exits with
  // 0.
  return 1;
}
