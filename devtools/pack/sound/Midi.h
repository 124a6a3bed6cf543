// What a MIDI file tells and its audio does not: above all, where the last bar ends.
#pragma once

#include <string_view>

namespace pack {

struct MidiOutline {
  // Closing rests included.
  double seconds = 0;
  bool hasVoiceWithoutInstrument = false;
};

MidiOutline OutlineMidi(std::string_view midi);

}  // namespace pack
