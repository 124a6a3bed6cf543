/*
 * Evaluates one condition, given as words, against the running game. Holds peels off each leading
 * "not", begins the game, looks the next word up in kConditions, checks how many words follow and
 * calls the predicate found there. The predicates read the game's global state or the
 * playthrough's device. SplitWords and ParseValue turn text into such words and typed values.
 */
#include "walk/Conditions.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <sstream>

#include "game/CustomFunctions.h"
#include "game/Main.h"
#include "game/controllers/LevelController.h"
#include "game/controllers/MenuController.h"
#include "game/tools/SaveLoader.h"
#include "platform/Arguments.h"
#include "walk/Sight.h"

namespace walk {
namespace {

using platform::ParseWhole;
using platform::Value;

bool IsTitle(Playthrough&, Words) {
  return game::Main::me->gameStarted && game::MenuController::me->IsActive();
}

bool IsInterlude(Playthrough&, Words) {
  return game::LevelController::me && game::LevelController::me->IsInterludeShowing();
}

bool IsGarden(Playthrough&, Words words) {
  const int number = ParseWhole(words[0]);
  return CurrentGarden() && CurrentGarden()->levelNum == number;
}

bool IsStep(Playthrough&, Words words) {
  const int step = ParseWhole(words[0]);
  return CurrentScene() && CurrentScene()->stepNum == step;
}

bool IsPopup(Playthrough&, Words words) {
  return TopPopup() && (words.empty() || IsOfClass(*TopPopup(), words[0]));
}

bool IsMenu(Playthrough&, Words) { return IsMenuOpen(); }

bool IsTappable(Playthrough&, Words words) {
  // Several nodes may match; one with a point that can be clicked is enough.
  return std::ranges::any_of(FindAll(words[0]),
                             [](Node* node) { return PointOn(*node, TakesClick).has_value(); });
}

bool IsOnFrame(Playthrough&, Words words) {
  const int frame = ParseWhole(words[1]);
  for (Node* node : FindAll(words[0])) {
    // The first match that is a clip decides, even if a later one is on the wanted frame.
    if (const auto* clip = dynamic_cast<game::Clip*>(node)) return clip->CurrentFrame() == frame;
  }
  return false;
}

// A key that is set is read as the game would read one of the expected kind.
bool IsSaved(Playthrough&, Words words) {
  const Value& stored = game::SaveLoader::GetData(words[0]);
  const Value expected = ParseValue(words[1]);
  // A stored null matches only the word "null". Testing it first makes "saved key false" fail
  // here, whatever Flag() would give for a null.
  if (stored.IsNull()) return expected.IsNull();
  if (expected.If<bool>()) return stored.Flag() == expected.Flag();
  if (expected.If<double>()) return stored.Number() == expected.Number();
  return stored == expected;
}

bool WasHeard(Playthrough& game, Words words) {
  // Looks through all that Played() lists, not just the latest sound.
  return std::ranges::any_of(game.Device().Speakers().Played(),
                             [&](const auto& sound) { return sound.name == words[0]; });
}

constexpr struct {
  std::string_view name;
  size_t leastWords;
  size_t mostWords;
  bool (*holds)(Playthrough&, Words);
} kConditions[] = {
    {"title", 0, 0, IsTitle},       {"interlude", 0, 0, IsInterlude}, {"garden", 1, 1, IsGarden},
    {"step", 1, 1, IsStep},         {"popup", 0, 1, IsPopup},         {"menu", 0, 0, IsMenu},
    {"tappable", 1, 1, IsTappable}, {"frame", 2, 2, IsOnFrame},       {"saved", 2, 2, IsSaved},
    {"heard", 1, 1, WasHeard},
};

}  // namespace

std::vector<std::string> SplitWords(std::string_view line) {
  std::vector<std::string> words;
  std::istringstream stream{std::string(line)};
  // Only a '#' at the start of a word ends the line: "a#b" stays whole, while "a #b" gives just
  // "a". The stream never yields an empty word, so front() has a character to look at.
  for (std::string word; stream >> word && word.front() != '#';) words.push_back(word);
  return words;
}

Value ParseValue(const std::string& word) {
  if (word == "true" || word == "false") return word == "true";
  if (word == "null") return {};
  double number = 0;
  const char* end = word.data() + word.size();
  // The number has to use up the whole word: "12" becomes a number, but "12px" stops at the 'p'
  // and stays a text. "+5" is a text too, as from_chars takes no plus sign.
  return std::from_chars(word.data(), end, number).ptr == end ? Value(number) : Value(word);
}

bool Holds(Playthrough& game, Words condition) {
  if (condition.empty()) throw Failure("a condition is missing");
  const Words rest = condition.subspan(1);
  // The rest is a full condition again, so "not not title" means "title", and a lone "not" ends in
  // the failure about a missing condition.
  if (condition[0] == "not") return !Holds(game, rest);

  // The predicates read objects of the running game. Once this has run, Playthrough::Give refuses
  // to change the save store.
  game.Begin();
  for (const auto& [name, leastWords, mostWords, holds] : kConditions) {
    if (name != condition[0]) continue;
    // The predicates index their words unchecked, so the limits in the table are what keeps them
    // inside the span.
    if (rest.size() < leastWords || rest.size() > mostWords) {
      throw Failure("the wrong number of words follows " + condition[0]);
    }
    return holds(game, rest);
  }
  throw Failure("there is no condition " + condition[0]);
}

}  // namespace walk
