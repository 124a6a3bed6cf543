/*
 * Gathers all recipes below a folder into one map, then answers questions about them by name and
 * renders them on request. The constructor does all the loading and checking; afterwards the map
 * is only read. Ingredients live in the same map so that recipes can refer to them, but Has, Names
 * and everything that goes through Recipe treat them as absent.
 */
#include "pack/sound/SoundLibrary.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <set>
#include <sstream>

#include "pack/sound/Mixer.h"
#include "pack/sound/Sox.h"

namespace pack {
namespace {

namespace fs = std::filesystem;

// Raise it with any change to this folder's code that makes the same recipe sound different.
constexpr char kRevision[] = "sound 2\n";

bool IsIngredient(const std::string& name) { return name.starts_with('_'); }

// The set sorts the paths. Directory order is unspecified, and without sorting it would decide
// which of two files is blamed for a duplicate name.
std::set<fs::path> RecipeFiles(const fs::path& content) {
  std::set<fs::path> files;
  for (const fs::path& file : fs::recursive_directory_iterator(content)) {
    if (file.string().ends_with(".sounds.yaml")) files.insert(file);
  }
  return files;
}

bool LiesUnder(const fs::path& file, const fs::path& folder) {
  // Compares whole path components: "a/b" seen from "a" is "b", while "ab/c" seen from "a" is
  // "../ab/c" and is refused. A plain prefix test on the text would accept both.
  const fs::path relative = fs::relative(file, folder);
  return !relative.empty() && *relative.begin() != "..";
}

// The jump from the last sample to the first, against the largest step just before and after it.
double SeamRatio(const Audio& audio) {
  // A result of 1 means that the loop's seam jumps as far as the largest step near it; much more
  // than that is likely to be heard as a click.
  constexpr std::size_t kNeighbours = 200;
  const auto step = [&](std::size_t from) {
    // Indices wrap round, so step(last) leads from the last sample to the first.
    const StereoSample a = audio[from % audio.size()], b = audio[(from + 1) % audio.size()];
    return std::hypot<double, double>(b.left - a.left, b.right - a.right);
  };
  // Also covers empty audio, for which the remainder above would divide by zero, and makes sure
  // that `last - i` below cannot go under zero.
  if (audio.size() <= kNeighbours) return 0;
  const std::size_t last = audio.size() - 1;
  double largest = 0;
  for (std::size_t i = 1; i <= kNeighbours; ++i) {
    // With 1000 samples, `last` is 999: i = 1 compares the step from 998 to 999 with the one from
    // 0 to 1, on either side of the seam.
    largest = std::max({largest, step(last - i), step(last + i)});
  }
  return largest > 0 ? step(last) / largest : 0;
}

}  // namespace

SoundLibrary::SoundLibrary(const fs::path& content) {
  for (const fs::path& file : RecipeFiles(content)) {
    const Yaml document = Yaml::Load(file);
    for (const auto& [name, recipe] : document.Entries()) {
      // When the name is taken, emplace changes nothing and returns the earlier entry, whose file
      // goes into the message. Names are unique across all files, ingredients included.
      const auto [first, isNew] = recipes_.emplace(name.Text(), recipe);
      if (!isNew) name.Fail("'" + name.Text() + "' is also in " + first->second.File().string());
    }
  }
  // Finds the mistakes that would send the mixer round in circles.
  for (const auto& [name, recipe] : recipes_) GatherSources(recipes_, recipe);
}

bool SoundLibrary::Has(const std::string& name) const {
  return !IsIngredient(name) && recipes_.contains(name);
}

std::vector<std::string> SoundLibrary::Names() const {
  std::vector<std::string> names;
  for (const auto& [name, recipe] : recipes_) {
    if (!IsIngredient(name)) names.push_back(name);
  }
  return names;
}

std::vector<std::string> SoundLibrary::NamesUnder(const fs::path& folder) const {
  std::vector<std::string> names = Names();
  std::erase_if(names, [&](const auto& name) { return !LiesUnder(Recipe(name).File(), folder); });
  return names;
}

bool SoundLibrary::IsMusic(const std::string& name) const {
  return Recipe(name).FlagOr("music", false);
}

std::string SoundLibrary::Fingerprint(const std::string& name) const {
  // The sources alone would not show that the code renders them differently, so the revision is
  // part of the text.
  return kRevision + GatherSources(recipes_, Recipe(name));
}

platform::Bytes SoundLibrary::Render(const std::string& name) const {
  return EncodeOgg(MixSound(recipes_, Recipe(name)));
}

const Yaml& SoundLibrary::Recipe(const std::string& name) const {
  if (!Has(name)) throw std::runtime_error("there is no sound '" + name + "'");
  return recipes_.at(name);
}

void WriteSpectrogram(const platform::Bytes& ogg, const fs::path& png) {
  DrawSpectrogram(DecodeOgg(ogg), png);
}

std::string DescribeLevels(const platform::Bytes& ogg) {
  // Measured after decoding, so the figures include what the lossy compression did to the sound.
  const Audio audio = DecodeOgg(ogg);
  std::ostringstream text;
  text << std::fixed << std::setprecision(2) << SecondsOf(audio) << " s, " << std::setprecision(1)
       << "peak " << ToDecibels(Peak(audio)) << " dB, loudest moment "
       << ToDecibels(Loudness(audio, kMomentSeconds)) << " dB, mean "
       << ToDecibels(Loudness(audio, SecondsOf(audio))) << " dB, seam " << SeamRatio(audio) << ", "
       << ogg.size() / 1000.0 << " kB";
  return text.str();
}

}  // namespace pack
