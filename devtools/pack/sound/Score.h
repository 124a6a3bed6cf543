// Music in ABC notation, played by abc2midi and FluidSynth on the General MIDI sound font.
#pragma once

#include <filesystem>

#include "pack/sound/Audio.h"
#include "pack/source/Yaml.h"

namespace pack {

struct Performance {
  Audio audio;
  // To the last bar line; the audio rings on after it.
  double seconds = 0;
};

// The file that the value of a `score` key names.
std::filesystem::path ScoreFile(const Yaml& score);
Performance PlayScore(const Yaml& score);
// A layer with `notes`, `instrument` and `tempo`: one voice without bar lines.
Audio PlayNotes(const Yaml& layer);

}  // namespace pack
