/*
 * Plays a walk, a text with one command to a line, through a Player. Play splits each line into
 * words; Run finds the first in kCommands, checks how many follow and calls its function with a
 * Line that holds the rest. Include leads back through Open to Play, one level deeper. A standard
 * exception from a command ends the walk as a LineFailure with the file, the line and the
 * situation.
 */
#include "walk/Script.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/Arguments.h"
#include "walk/Conditions.h"
#include "walk/Monkey.h"
#include "walk/Wander.h"

namespace walk {
namespace {

using platform::ParseNumber;
using platform::ParseWhole;

constexpr int kDeepestInclude = 32;

// The words after a command, and where they stand.
struct Line {
  // A Line only borrows: the words belong to the vector in Play and the file name to its caller,
  // so it must not outlive the command.
  Player& player;
  Words words;
  const std::string& file;
  int depth;

  Playthrough& Game() const { return player.Game(); }
  Point Position() const { return {ParseNumber(words[0]), ParseNumber(words[1])}; }
  // Without the word it is finger 0, which is also the mouse.
  int Finger(size_t index) const { return index < words.size() ? ParseWhole(words[index]) : 0; }
};

// Declared ahead because Play, Run, Include and Open call each other in a circle.
void Play(Player& player, std::istream& text, const std::string& file, int depth);

void Open(Player& player, const std::string& file, int depth) {
  std::ifstream text(file);
  // A stream can open a directory on some systems and then just read nothing, so that case is
  // asked about separately.
  if (!text || std::filesystem::is_directory(file)) throw Failure("cannot read " + file);
  // A walk that includes itself would otherwise recurse without end. The outermost file has depth
  // 0, so depth 33 is the first to be refused.
  if (depth > kDeepestInclude) throw Failure("the walks include each other");
  Play(player, text, file, depth);
}

platform::KeyCode ParseKey(const std::string& name) {
  namespace key = platform::key;
  static const std::map<std::string, platform::KeyCode> kNamed = {
      {"Escape", key::kEscape}, {"Space", key::kSpace}, {"Enter", key::kEnter},
      {"Tab", key::kTab},       {"Left", key::kLeft},   {"Right", key::kRight},
      {"Up", key::kUp},         {"Down", key::kDown},   {"Control", key::kControl}};
  const auto first = static_cast<unsigned char>(name.front());
  // Letters are raised to capitals, so "k" and "K" are the same key; digits stay as they are. The
  // cast to unsigned char matters because isalnum is undefined for negative values.
  if (name.size() == 1 && std::isalnum(first)) return std::toupper(first);
  if (!kNamed.contains(name)) throw Failure("there is no key " + name);
  return kNamed.at(name);
}

void Until(const Line& line) {
  // A misspelt condition throws at the first asking and does not use up the patience. The text
  // "it" is enough because Play puts the whole line in front of the message.
  line.Game().Until([&] { return Holds(line.Game(), line.words); }, "it");
}

void Expect(const Line& line) {
  // Asks just once and runs no frame to wait for it, unlike Until.
  if (!Holds(line.Game(), line.words)) throw Failure("it does not hold");
}

void Include(const Line& line) {
  // The path counts from the folder of the including file: "b.walk" in "walks/a.walk" opens
  // "walks/b.walk". An absolute path is taken as it stands.
  const auto file = std::filesystem::path(line.file).parent_path() / line.words[0];
  Open(line.player, file.string(), line.depth + 1);
}

// The limits count the words after the command. Conditions have no upper limit here, as Holds
// checks its own words. "given" has to come before any command that begins the game, since Give
// throws afterwards.
constexpr struct {
  std::string_view name;
  size_t leastWords;
  size_t mostWords;
  void (*run)(const Line&);
} kCommands[] = {
    {"given", 2, 2, [](const Line& l) { l.Game().Give(l.words[0], ParseValue(l.words[1])); }},
    {"tap", 1, 1, [](const Line& l) { l.player.Tap(l.words[0]); }},
    {"drag", 2, 2, [](const Line& l) { l.player.Drag(l.words[0], l.words[1]); }},
    {"click", 2, 2, [](const Line& l) { l.player.Click(l.Position()); }},
    {"press", 2, 3, [](const Line& l) { l.player.Press(l.Position(), l.Finger(2)); }},
    {"move", 2, 3, [](const Line& l) { l.player.Move(l.Position(), l.Finger(2)); }},
    {"release", 0, 1, [](const Line& l) { l.player.Release(l.Finger(0)); }},
    {"wheel", 1, 1, [](const Line& l) { l.player.Wheel(ParseWhole(l.words[0])); }},
    {"key", 1, 1, [](const Line& l) { l.player.Key(ParseKey(l.words[0])); }},
    {"wait", 1, 1, [](const Line& l) { l.Game().Wait(ParseNumber(l.words[0])); }},
    {"until", 1, SIZE_MAX, Until},
    {"expect", 1, SIZE_MAX, Expect},
    {"monkey", 1, 1, [](const Line& l) { Monkey(l.player, ParseNumber(l.words[0])); }},
    {"wander", 0, 0, [](const Line& l) { Wander(l.player); }},
    {"shot", 1, 1, [](const Line& l) { l.Game().Shot(l.words[0]); }},
    {"film", 2, 2, [](const Line& l) { l.Game().Film(l.words[0], ParseNumber(l.words[1])); }},
    {"include", 1, 1, Include},
};

void Run(const std::string& command, const Line& line) {
  for (const auto& [name, leastWords, mostWords, run] : kCommands) {
    if (name != command) continue;
    // The functions in the table index their words unchecked and rely on this test.
    if (line.words.size() < leastWords || line.words.size() > mostWords) {
      throw Failure("the wrong number of words follows " + command);
    }
    return run(line);
  }
  throw Failure("there is no command " + command);
}

void Play(Player& player, std::istream& text, const std::string& file, int depth) {
  std::string line;
  // Empty lines and remarks are counted too, so the number matches the one in an editor.
  for (int number = 1; std::getline(text, line); ++number) {
    const std::vector<std::string> words = SplitWords(line);
    if (words.empty()) continue;
    try {
      Run(words[0], {player, Words(words).subspan(1), file, depth});
    } catch (const LineFailure&) {
      throw;  // an included walk has said where
    } catch (const std::exception& failure) {
      std::ostringstream message;
      message << file << ':' << number << ": " << line << ": " << failure.what() << '\n'
              << DescribeSituation();
      throw LineFailure(message.str());
    }
  }
}

}  // namespace

void PlayFile(Player& player, const std::string& file) { Open(player, file, 0); }

void PlayText(Player& player, std::istream& text, const std::string& file) {
  Play(player, text, file, 0);
}

void PlayText(Player& player, const std::string& text) {
  std::istringstream lines(text);
  // "walk" takes the place of a file name in messages. It has no folder, so includes count from
  // the working directory.
  Play(player, lines, "walk", 0);
}

}  // namespace walk
