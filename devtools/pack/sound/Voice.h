// Formant synthesis: a throat that buzzes and a mouth that shapes it. Enough for a meow, a bark, a
// laugh and the tune of a sentence, in no language.
#pragma once

#include "pack/sound/Audio.h"
#include "pack/source/Yaml.h"

namespace pack {

// `speaker` has the keys `pitch`, `size`, `breath`, `rough` and `vibrato`. Each item of `phrase` is
// a pause in seconds or a syllable: [letters, seconds, semitones...].
Audio Say(const Yaml& speaker, const Yaml& phrase);

}  // namespace pack
