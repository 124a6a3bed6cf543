// What SoX does for us: effects, rooms, Ogg Vorbis and spectrograms.
#pragma once

#include <filesystem>

#include "pack/sound/Audio.h"
#include "pack/source/Yaml.h"
#include "platform/storage/Bytes.h"

namespace pack {

// `effects` is a chain in SoX's own words, such as "highpass 300 tremolo 8 60".
Audio WithEffects(Audio audio, const Yaml& effects);
// Adds the reverberation of the named room.
Audio InRoom(Audio audio, const Yaml& room);

platform::Bytes EncodeOgg(const Audio& audio);
Audio DecodeOgg(const platform::Bytes& ogg);
void DrawSpectrogram(const Audio& audio, const std::filesystem::path& png);

}  // namespace pack
