// What packages hold besides symbols: sounds, fonts and words.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "pack/sound/SoundLibrary.h"
#include "pack/work/Cache.h"
#include "platform/packages/Package.h"

namespace pack {

platform::Bytes RenderSound(const SoundLibrary& library, const std::string& name, Cache& cache);
std::vector<std::shared_ptr<const platform::SoundAsset>> RenderSounds(
    const std::filesystem::path& content, const std::vector<std::filesystem::path>& folders,
    Cache& cache);

// Fonts that name the same file share it.
std::vector<platform::FontAsset> ReadFonts(const std::filesystem::path& list);

// One translation table from all of the folder's.
std::string MergeWords(const std::filesystem::path& folder);

}  // namespace pack
