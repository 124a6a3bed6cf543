/*
 * Turns ABC notation into samples in two steps: abc2midi writes a MIDI file into a temporary
 * folder, and FluidSynth renders that file to raw floats. Score files and the note layers of a
 * recipe share both steps and differ in where a complaint is reported, at a line of the score or
 * at the YAML value. Compilation has to come before synthesis in the same Workshop, because the
 * MIDI file is handed over by its fixed name in that folder.
 */
#include "pack/sound/Score.h"

#include <cstdio>
#include <map>
#include <ranges>
#include <sstream>

#include "pack/sound/Midi.h"
#include "pack/sound/Workshop.h"

namespace pack {
namespace {

constexpr char kSoundFont[] = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";
constexpr char kMidi[] = "score.mid";
constexpr int kDefaultTempo = 120;

const std::map<std::string, int> kInstruments = {
    {"piano", 0},      {"celesta", 8}, {"glockenspiel", 9}, {"musicBox", 10}, {"vibraphone", 11},
    {"marimba", 12},   {"chimes", 14}, {"accordion", 21},   {"cello", 42},    {"tremolo", 44},
    {"pizzicato", 45}, {"harp", 46},   {"timpani", 47},     {"strings", 48},  {"bassoon", 70},
    {"clarinet", 71},  {"flute", 73},
};

struct Complaint {
  int line = 1;
  std::string text;
};

// Warnings count too: they are about bars and voices of the wrong length.
std::optional<Complaint> CompileToMidi(const std::string& abcFile, const Workshop& workshop) {
  // Try does not throw when the program fails, so its messages can still be searched for the first
  // complaint.
  const Workshop::Outcome outcome =
      workshop.Try({"abc2midi", abcFile, "-o", workshop.PathOf(kMidi)});
  std::istringstream messages(outcome.messages);
  for (std::string text; std::getline(messages, text);) {
    if (!text.starts_with("Error") && !text.starts_with("Warning")) continue;
    Complaint complaint{.text = text};
    // The first word is skipped and the number after "line-char" is read up to the first
    // non-digit: "Error in line-char 12-5" gives 12. A message without a position leaves the line
    // at 1.
    std::sscanf(text.c_str(), "%*s in line-char %d", &complaint.line);
    return complaint;
  }
  // A good exit status is not enough: without a MIDI file there is nothing to synthesise, so that
  // counts as a complaint too.
  if (outcome.succeeded && std::filesystem::exists(workshop.PathOf(kMidi))) return std::nullopt;
  return Complaint{.text = "abc2midi finds no tune: " + outcome.messages};
}

Audio Synthesise(const Workshop& workshop) {
  if (!std::filesystem::exists(kSoundFont)) {
    throw std::runtime_error(std::string("the sound font is missing: ") + kSoundFont);
  }
  // The font's samples are compressed. Loaded this way, only the instruments that play are
  // unpacked.
  const std::string setup = workshop.Write("setup", std::string("load ") + kSoundFont + " 0\n");
  // The output has to be headerless float at kSampleRate, because ReadAudio copies the bytes
  // straight into samples.
  workshop.Run({"fluidsynth", "-niq", "--reverb=0", "--chorus=0", "--load-config=" + setup, "-o",
                "synth.default-soundfont=", "-o", "synth.dynamic-sample-loading=1", "-o",
                "synth.lock-memory=0", "-o", "player.reset-synth=0",
                "--sample-rate=" + std::to_string(kSampleRate), "--audio-file-type=raw",
                "--audio-file-format=float", "--fast-render=" + workshop.PathOf("out"),
                workshop.PathOf(kMidi)});
  Audio audio = workshop.ReadAudio("out");
  TrimSilentEnd(audio);
  return audio;
}

int ProgramOf(const Yaml& instrument) {
  const auto found = kInstruments.find(instrument.Text());
  if (found == kInstruments.end()) {
    instrument.Fail("unknown instrument '" + instrument.Text() + "'; there are " +
                    Listed(std::views::keys(kInstruments)));
  }
  return found->second;
}

}  // namespace

std::filesystem::path ScoreFile(const Yaml& score) {
  // The name is relative to the YAML file that holds it, not to the working directory.
  const std::filesystem::path file = score.File().parent_path() / score.Text();
  if (!std::filesystem::is_regular_file(file)) score.Fail("there is no score " + file.string());
  return file;
}

Performance PlayScore(const Yaml& score) {
  const std::filesystem::path file = ScoreFile(score);
  const Workshop workshop;
  if (const auto complaint = CompileToMidi(file, workshop)) {
    throw SourceError(file, complaint->line, complaint->text);
  }
  const MidiOutline outline = OutlineMidi(workshop.Read(kMidi));
  if (outline.hasVoiceWithoutInstrument) {
    throw SourceError(file, 1, "every voice needs a %%MIDI program");
  }
  return {Synthesise(workshop), outline.seconds};
}

Audio PlayNotes(const Yaml& layer) {
  const std::optional<Yaml> tempo = layer.Find("tempo");
  std::ostringstream abc;
  // The tempo counts quarter notes a minute and the unit is an eighth, so at 120 a plain note
  // lasts 0.25 s. K: ends the header, which is why the %%MIDI lines and the notes follow it.
  abc << "X:1\nM:none\nL:1/8\nQ:1/4=" << (tempo ? tempo->Integer() : kDefaultTempo)
      << "\nK:C\n%%MIDI program " << ProgramOf(layer["instrument"]) << "\n%%MIDI chordattack 0\n"
      << layer["notes"].Text() << '\n';
  const Workshop workshop;
  if (const auto complaint = CompileToMidi(workshop.Write("notes.abc", abc.str()), workshop)) {
    // The complaint's line number belongs to the generated notes.abc, which the user never sees,
    // so only its text is reported, at the `notes` value.
    layer["notes"].Fail(complaint->text);
  }
  return Synthesise(workshop);
}

}  // namespace pack
