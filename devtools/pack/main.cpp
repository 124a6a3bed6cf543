// lumvale-pack: compiles the content into packages, and shows it to its authors.

#include <cstdlib>
#include <iostream>

#include "pack/look/Previews.h"
#include "pack/package/Assets.h"
#include "pack/package/Studio.h"
#include "platform/Arguments.h"
#include "platform/display/Png.h"

namespace pack {
namespace {

using platform::Arguments;

constexpr const char* kUsage = R"(Usage: lumvale-pack COMMAND [--content FOLDER] [--cache FOLDER]

  build FOLDER [--only PACKAGE,...]
  show SYMBOL OUT.png [--frame N|LABEL] [--after N] [--hotspots] [--over SYMBOL|FILE.svg]
  sheet SYMBOL OUT.png [--frame LABEL|N-M] [--count N] [--over SYMBOL|FILE.svg]
  poses RIG OUT.png [--only POSE,...] [--with POSE] [--bones]
  cycles RIG OUT.png [--only CYCLE,...] [--with POSE] [--count N]
  draw FILE.svg[#ID] OUT.png
  spectrogram SOUND OUT.png

Pictures also take --area X,Y,W,H, --scale N and --paper RRGGBB. The content folder is ./content,
and the cache $LUMVALE_CACHE or else ./.cache/pack. See docs/content.md.
)";

std::string TakeCacheFolder(Arguments& arguments) {
  const std::string given = arguments.TakeValue("--cache").value_or(".cache/pack");
  const char* shared = std::getenv("LUMVALE_CACHE");
  return shared ? shared : given;
}

int Build(const std::string& folder, const std::vector<std::string>& only, Studio& studio) {
  const auto mistakes = studio.Build(folder, only);
  for (const std::string& mistake : mistakes) std::cerr << mistake << '\n';
  // Any mistake fails the run, though the packages without one have been written.
  return mistakes.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

void ShowSound(const SoundLibrary& library, const std::string& name, const std::string& picture,
               Cache& cache) {
  if (!library.Has(name)) throw std::invalid_argument("unknown sound '" + name + "'");
  // The same rendering that packages get, so the picture and the levels describe the sound as it
  // goes into them.
  const platform::Bytes ogg = RenderSound(library, name, cache);
  WriteSpectrogram(ogg, picture);
  std::cout << DescribeLevels(ogg) << '\n';
}

int Run(Arguments arguments) {
  // Answered first, so that it works without a command.
  if (arguments.TakeFlag("--help")) {
    std::cout << kUsage;
    return EXIT_SUCCESS;
  }
  const std::filesystem::path content = arguments.TakeValue("--content").value_or("content");
  const std::string cacheFolder = TakeCacheFolder(arguments);
  // Options are taken out before the operands, so that those left are the command, the subject
  // and, except for build, the picture. They are read for build too, since it shares --only.
  // ExpectNoMore stands before the work, so that a stray argument stops the run before it begins.
  const PreviewOptions options = PreviewOptions::TakeFrom(arguments);
  const std::string command = arguments.TakeOperand("The command");
  const bool builds = command == "build";
  const std::string subject = arguments.TakeOperand(builds ? "The folder" : "What to show");
  const std::string picture = builds ? "" : arguments.TakeOperand("The picture's file");
  arguments.ExpectNoMore();

  Cache cache(cacheFolder, builds);
  // Needs the sounds alone, so no Studio is set up.
  if (command == "spectrogram") {
    ShowSound(SoundLibrary(content), subject, picture, cache);
    return EXIT_SUCCESS;
  }
  Studio studio(content, cache);
  if (builds) return Build(subject, options.only, studio);
  // The picture is complete before WritePng is entered, so a failed preview leaves an earlier file
  // as it was. Unknown commands come this way too and are refused by Preview.
  platform::WritePng(Preview(command, subject, options, studio), picture);
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace pack

int main(int count, char** words) {
  // Wrong arguments and mistakes in the content arrive here as exceptions, and end as a message
  // and a failing exit code.
  try {
    return pack::Run(platform::Arguments(count, words));
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
