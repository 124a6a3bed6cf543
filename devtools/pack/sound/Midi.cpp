/*
 * Walks the chunks of a MIDI file to find its length in seconds and whether a track plays notes
 * without choosing an instrument. Each track yields the time of its last event in quarter notes
 * and adds its tempo changes to one shared map. Seconds are worked out only after the last track,
 * when that map is complete.
 */
#include "pack/sound/Midi.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace pack {
namespace {

constexpr int kStatusBit = 0x80;
constexpr int kKindMask = 0xF0;
constexpr int kNoteOn = 0x90;
constexpr int kProgramChange = 0xC0;
constexpr int kChannelPressure = 0xD0;
constexpr int kSystem = 0xF0;
constexpr int kMeta = 0xFF;
constexpr int kMetaTempo = 0x51;
constexpr double kDefaultQuarterSeconds = 0.5;
// abc2midi puts events a few ticks late; rounding to this part of a quarter note undoes that.
constexpr double kGrid = 0.25;

// Seconds for a quarter note, by the quarter note from which they hold.
using Tempi = std::map<double, double>;

class Reader {
 public:
  explicit Reader(std::string_view bytes) : bytes_(bytes) {}

  bool AtEnd() const { return bytes_.empty(); }

  // Asking for more bytes than are left throws std::out_of_range from the second substr, so a
  // truncated file does not read beyond its end.
  std::string_view Take(std::size_t count) {
    const std::string_view taken = bytes_.substr(0, count);
    bytes_ = bytes_.substr(count);
    return taken;
  }

  // The highest byte comes first: 01 E0 is 480.
  int Number(std::size_t byteCount) {
    int number = 0;
    for (const unsigned char byte : Take(byteCount)) number = number << 8 | byte;
    return number;
  }

  // Seven bits a byte, with the top bit set on all but the last: 83 60 is 3 * 128 + 96 = 480.
  int VariableNumber() {
    int number = 0, byte = 0;
    do {
      byte = Number(1);
      number = number << 7 | (byte & ~kStatusBit);
    } while (byte & kStatusBit);
    return number;
  }

  // Skips the four letters of the type and returns a reader confined to the body, while this one
  // moves on to the next chunk.
  Reader Chunk() {
    Take(4);
    return Reader(Take(Number(4)));
  }

 private:
  std::string_view bytes_;
};

struct Track {
  double quarters = 0;
  bool hasNotes = false;
  bool hasInstrument = false;
};

// abc2midi writes the status byte of every event, so there is no running status to follow.
Track ReadTrack(Reader events, double ticksPerQuarter, Tempi& tempi) {
  Track track;
  for (int ticks = 0; !events.AtEnd();) {
    ticks += events.VariableNumber();
    // Rounds the time since the start, not each step, so errors do not add up. At 480 ticks a
    // quarter, 963 ticks become 2 quarters.
    track.quarters = std::round(ticks / ticksPerQuarter / kGrid) * kGrid;
    const int status = events.Number(1), kind = status & kKindMask;
    if (kind == kSystem) {
      // A meta event has a type byte before its length and other system events do not; the &&
      // reads it only for the former.
      const bool isTempo = status == kMeta && events.Number(1) == kMetaTempo;
      Reader data(events.Take(events.VariableNumber()));
      // Microseconds for a quarter note: 500000 becomes 0.5.
      if (isTempo) tempi[track.quarters] = data.Number(3) / 1e6;
    } else {
      events.Take(kind == kProgramChange || kind == kChannelPressure ? 1 : 2);
      track.hasNotes |= kind == kNoteOn;
      track.hasInstrument |= kind == kProgramChange;
    }
  }
  return track;
}

// Goes back from the last tempo, each covering the stretch up to the one after it. With 0.5 from
// quarter 0 and 1 from quarter 4, 6 quarters last 2 * 1 + 4 * 0.5 = 4 seconds.
double SecondsUntil(double quarters, const Tempi& tempi) {
  double seconds = 0;
  for (auto tempo = tempi.rbegin(); tempo != tempi.rend(); ++tempo) {
    if (tempo->first >= quarters) continue;
    seconds += (quarters - tempo->first) * tempo->second;
    quarters = tempo->first;
  }
  return seconds;
}

}  // namespace

MidiOutline OutlineMidi(std::string_view midi) {
  Reader file(midi);
  Reader header = file.Chunk();
  header.Take(4);  // the format and the number of tracks
  const int ticksPerQuarter = header.Number(2);

  MidiOutline outline;
  // The entry at 0 covers the start until a track sets a tempo there, which replaces it.
  Tempi tempi{{0, kDefaultQuarterSeconds}};
  double quarters = 0;
  while (!file.AtEnd()) {
    const Track track = ReadTrack(file.Chunk(), ticksPerQuarter, tempi);
    quarters = std::max(quarters, track.quarters);
    outline.hasVoiceWithoutInstrument |= track.hasNotes && !track.hasInstrument;
  }
  outline.seconds = SecondsUntil(quarters, tempi);
  return outline;
}

}  // namespace pack
