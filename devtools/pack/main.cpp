// lumvale-pack: compiles the content into packages, and shows it to its authors.

#include <cstdlib>
#include <iostream>

#include "pack/Arguments.h"
#include "pack/look/Previews.h"
#include "pack/package/Assets.h"
#include "pack/package/Studio.h"
#include "platform/display/Png.h"

namespace pack {
namespace {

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

std::string CacheFolder(const Arguments& arguments) {
  const char* shared = std::getenv("LUMVALE_CACHE");
  return shared ? shared : arguments.Text("--cache", ".cache/pack");
}

int Build(const Arguments& arguments, Studio& studio) {
  const auto mistakes = studio.Build(arguments.Plain()[1], arguments.List("--only"));
  for (const std::string& mistake : mistakes) std::cerr << mistake << '\n';
  return mistakes.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

void ShowSound(const SoundLibrary& library, const std::string& name, const std::string& picture,
               Cache& cache) {
  if (!library.Has(name)) throw std::invalid_argument("unknown sound '" + name + "'");
  const platform::Bytes ogg = RenderSound(library, name, cache);
  WriteSpectrogram(ogg, picture);
  std::cout << DescribeLevels(ogg) << '\n';
}

int Run(const Arguments& arguments) {
  const std::vector<std::string>& words = arguments.Plain();
  const bool builds = !words.empty() && words[0] == "build";
  if (arguments.Has("--help") || words.size() != (builds ? 2 : 3)) {
    (arguments.Has("--help") ? std::cout : std::cerr) << kUsage;
    return arguments.Has("--help") ? EXIT_SUCCESS : EXIT_FAILURE;
  }
  const std::filesystem::path content = arguments.Text("--content", "content");
  Cache cache(CacheFolder(arguments), builds);
  if (words[0] == "spectrogram") {
    ShowSound(SoundLibrary(content), words[1], words[2], cache);
    return EXIT_SUCCESS;
  }
  Studio studio(content, cache);
  if (builds) return Build(arguments, studio);
  platform::WritePng(Preview(words[0], words[1], arguments, studio), words[2]);
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace pack

int main(int count, char** words) {
  try {
    return pack::Run(pack::Arguments({words + 1, words + count}));
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
