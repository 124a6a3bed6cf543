/*
 * Fills in a symbol's labels and frame scripts from YAML, and finds the frames on which its
 * playhead rests. Labels are read before scripts because an action may name one as its target.
 * Stops are added ahead of scripts, so on a frame that has both, the plain stop comes first.
 * RestsOf is meant for a symbol whose scripts have been read.
 */
#include "pack/timeline/Scripts.h"

#include <algorithm>
#include <iterator>
#include <sstream>

#include "pack/source/Values.h"
#include "platform/packages/PackageChecks.h"

namespace pack {
namespace {

using platform::Action;
using enum Action::Kind;

// At most six digits, so that std::stoi cannot overflow. An empty word would pass, but splitting
// at white space yields none.
bool IsCount(const std::string& word) {
  return word.size() < 7 && word.find_first_not_of("0123456789") == std::string::npos;
}

int TargetOf(const std::string& word, const platform::Symbol& symbol, const Yaml& where) {
  // Labels go first, so a label called 12 wins over frame 12.
  if (const auto label = symbol.labels.find(word); label != symbol.labels.end()) {
    return label->second;
  }
  if (!IsCount(word)) where.Fail("unknown label '" + word + "'");
  const int frame = std::stoi(word);
  if (frame < 1 || frame > symbol.frameCount) where.Fail("there is no frame " + word);
  return frame;
}

Action ReadAction(const Yaml& source, const platform::Symbol& symbol) {
  std::istringstream text(source.Text());
  const std::vector<std::string> words(std::istream_iterator<std::string>{text}, {});
  // The length is compared first, so words[0] is not touched when the text is empty.
  const auto is = [&words](const char* verb, std::size_t length) {
    return words.size() == length && words[0] == verb;
  };
  if (is("stop", 1)) return {kStop};
  if (is("count", 1)) return {kCountLoop};
  if (is("send", 2)) return {.kind = kSend, .event = words[1]};
  if (is("stop", 2)) return {kGotoAndStop, TargetOf(words[1], symbol, source)};
  if (is("play", 2)) return {kGotoAndPlay, TargetOf(words[1], symbol, source)};
  // For example, "stop 12 on loop 3" gives target 12 and count 3.
  if (is("stop", 5) && words[2] == "on" && words[3] == "loop" && IsCount(words[4])) {
    return {kStopOnLoopCount, TargetOf(words[1], symbol, source), std::stoi(words[4])};
  }
  source.Fail(
      "unknown action '" + source.Text() +
      "'; there are: stop, stop FRAME, play FRAME, send EVENT, count, stop FRAME on loop N");
}

}  // namespace

void ReadLabelsAndScripts(const Yaml& source, platform::Symbol& symbol) {
  for (const auto& [label, frame] : source.EntriesOf("labels")) {
    if (!symbol.labels.emplace(label.Text(), ReadFrame(frame, symbol.frameCount)).second) {
      label.Fail("the label '" + label.Text() + "' is used twice");
    }
  }
  for (const Yaml& frame : source.ItemsOf("stops")) {
    symbol.scripts[ReadFrame(frame, symbol.frameCount)].push_back({kStop});
  }
  for (const auto& [key, actions] : source.EntriesOf("scripts")) {
    const int frame = ReadFrame(key, symbol.frameCount);
    for (const Yaml& item : actions.Items()) {
      const Action& action = symbol.scripts[frame].emplace_back(ReadAction(item, symbol));
      if (frame == 1 && action.kind == kSend) {
        item.Fail(
            "frame 1 cannot send an event: every copy that is made of the clip would send it");
      }
    }
    // Checked after each entry, so that the error points at the one that closed the circle.
    if (platform::JumpsInACircle(symbol)) key.Fail("the scripts jump in a circle");
  }
}

// The last frame is put in whatever the scripts say, because Setting::FrameCount takes the largest
// rest as the length. Sending and counting do not move the playhead: 40 frames with a stop on 12
// and a send on 20 give 12 and 40.
std::set<int> RestsOf(const platform::Symbol& symbol) {
  std::set<int> rests{symbol.frameCount};
  for (const auto& [frame, actions] : symbol.scripts) {
    const auto steers = [](const Action& one) {
      return one.kind != kSend && one.kind != kCountLoop;
    };
    if (std::ranges::any_of(actions, steers)) rests.insert(frame);
  }
  return rests;
}

}  // namespace pack
