/*
 * Builds SoX command lines and runs each in a fresh Workshop, with audio passed as raw stereo
 * floats. The order of words matters to SoX: general options, input, output, then effects. Effects
 * and rooms share one path, which reports a failure at the YAML value that named them; the other
 * commands go through Run, which throws a plain error.
 */
#include "pack/sound/Sox.h"

#include <map>
#include <ranges>
#include <sstream>

#include "pack/sound/Workshop.h"

namespace pack {
namespace {

using Command = std::vector<std::string>;

// SoX works in whole numbers and would clip whatever an effect makes louder.
constexpr double kHeadroomPeak = 0.1;
constexpr double kLongestEchoSeconds = 4;

// Reverberance, damping, size, stereo depth, delay and gain of the echo.
const std::map<std::string, std::string> kRooms = {
    {"indoors", "reverb 30 70 30 70 4 -7"},
    {"garden", "reverb 35 75 80 100 22 -10"},
    {"hall", "reverb 68 50 100 100 18 -4"},
    {"far", "lowpass 3500 reverb 80 70 100 100 40 0"},
};

// Splits at white space, so a path must not go through here: one with a space in it would become
// two arguments.
void AddWords(Command& command, const std::string& text) {
  std::istringstream words(text);
  for (std::string word; words >> word;) command.push_back(word);
}

// Raw files carry no header. SoX applies format words to the file name that follows them, so they
// have to come directly before the path.
void AddRawFile(Command& command, const std::string& path) {
  AddWords(command, "-t f32 -c 2 -r " + std::to_string(kSampleRate));
  command.push_back(path);
}

// -R makes the output repeatable, down to the serial number of an Ogg stream.
Command Sox() { return {"sox", "-R", "-V1", "--no-dither"}; }

Command SoxReading(const Audio& audio, const Workshop& workshop) {
  Command command = Sox();
  AddRawFile(command, workshop.WriteAudio("in", audio));
  return command;
}

Audio Process(Audio audio, const std::string& chain, const Yaml& source) {
  // Leaves room for a chain to make the sound ten times as large before it clips. Silence is left
  // alone, since its peak would be a divisor of zero. The former level is not restored afterwards.
  if (const double peak = Peak(audio); peak > 0) Amplify(audio, kHeadroomPeak / peak);
  const Workshop workshop;
  Command command = SoxReading(audio, workshop);
  AddRawFile(command, workshop.PathOf("out"));
  // SoX takes any word before the first effect that it knows for one more file name.
  AddWords(command, "vol 1 " + chain);
  const Workshop::Outcome outcome = workshop.Try(command);
  if (!outcome.succeeded) source.Fail("SoX refuses '" + chain + "': " + outcome.messages);
  return workshop.ReadAudio("out");
}

}  // namespace

Audio WithEffects(Audio audio, const Yaml& effects) {
  return Process(std::move(audio), effects.Text(), effects);
}

Audio InRoom(Audio audio, const Yaml& room) {
  const auto found = kRooms.find(room.Text());
  if (found == kRooms.end()) {
    room.Fail("unknown room '" + room.Text() + "'; there are " + Listed(std::views::keys(kRooms)));
  }
  // Lengthens the sound by four seconds so that the echo has room to die away after the sound
  // itself ends.
  audio.resize(audio.size() + SamplesIn(kLongestEchoSeconds));
  return Process(std::move(audio), found->second, room);
}

platform::Bytes EncodeOgg(const Audio& audio) {
  const Workshop workshop;
  Command command = SoxReading(audio, workshop);
  // The ending of the output's name tells SoX to write Ogg Vorbis.
  command.insert(command.end(),
                 {"--compression", "4", "--comment", "", workshop.PathOf("out.ogg")});
  workshop.Run(command);
  const std::string ogg = workshop.Read("out.ogg");
  return {ogg.begin(), ogg.end()};
}

Audio DecodeOgg(const platform::Bytes& ogg) {
  const Workshop workshop;
  Command command = Sox();
  command.push_back(workshop.Write("in.ogg", std::string(ogg.begin(), ogg.end())));
  AddRawFile(command, workshop.PathOf("out"));
  workshop.Run(command);
  return workshop.ReadAudio("out");
}

void DrawSpectrogram(const Audio& audio, const std::filesystem::path& png) {
  const Workshop workshop;
  Command command = SoxReading(audio, workshop);
  // "-n" stands for no audio output, as the effect writes the picture itself. "remix -" mixes both
  // channels into one, and the rate of 20k limits the picture to frequencies up to 10 kHz.
  AddWords(command, "-n remix - rate 20k spectrogram -x 800 -y 257 -z 80");
  command.insert(command.end(), {"-t", png.stem(), "-c", "", "-o", png});
  workshop.Run(command);
}

}  // namespace pack
