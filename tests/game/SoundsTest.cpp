// The sounds that the game ships with.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/headless/HeadlessDevice.h"
#include "platform/packages/PackageFile.h"
#include "platform/sdl/SdlAudio.h"

namespace game {
namespace {

using Samples = std::vector<std::int16_t>;

// The beginning tells sounds apart, and a shortened copy has the same one.
constexpr std::size_t kMostSamples = 500'000;

Samples BeginningOf(const platform::SoundAsset& sound) {
  const std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk(
      Mix_LoadWAV_RW(SDL_RWFromConstMem(sound.ogg.data(), std::ssize(sound.ogg)), SDL_TRUE),
      Mix_FreeChunk);
  if (!chunk) return {};
  const auto* first = reinterpret_cast<const std::int16_t*>(chunk->abuf);
  return {first, first + std::min(chunk->alen / sizeof *first, kMostSamples)};
}

// 1 for the same waveform at whatever level, and about 0 for unrelated ones.
double Likeness(const Samples& a, const Samples& b) {
  constexpr std::size_t kStride = 23;  // a sample of the samples will do
  double both = 0, first = 0, second = 0;
  for (std::size_t i = 0; i < std::min(a.size(), b.size()); i += kStride) {
    both += a[i] * b[i];
    first += a[i] * a[i];
    second += b[i] * b[i];
  }
  return both == 0 ? 0 : std::abs(both) / std::sqrt(first * second);
}

TEST(Sounds, EachCanBeHeardAndNoneIsAnotherUnderANewName) {
  constexpr double kSame = 0.95;
  constexpr int kFaintestPeak = 300;
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  const platform::SdlAudio speakers;  // decoding needs them open

  std::map<std::string, Samples> sounds;
  const std::string folder = platform::HeadlessDevice().Facts().packagesFolder;
  for (const auto& file : std::filesystem::directory_iterator(folder)) {
    if (file.path().extension() != ".pack") continue;
    for (const auto& sound : platform::ReadPackage(file).sounds) {
      sounds[sound->name] = BeginningOf(*sound);
    }
  }

  ASSERT_FALSE(sounds.empty());
  for (const auto& [name, samples] : sounds) {
    EXPECT_TRUE(std::ranges::any_of(samples, [](int s) { return s > kFaintestPeak; })) << name;
    for (const auto& [otherName, other] : sounds) {
      if (otherName == name) break;
      EXPECT_LT(Likeness(samples, other), kSame) << name << " and " << otherName;
    }
  }
}

}  // namespace
}  // namespace game
