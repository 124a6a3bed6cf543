// The stove: the three knobs on marks 4, 2 and 3.
#include <string>
#include <utility>

#include "walk/Conditions.h"
#include "walk/Player.h"
#include "walk/Wander.h"

namespace walk {
namespace {

constexpr std::pair<const char*, const char*> kGoodFrames[] = {
    {"draaiknop1", "9"}, {"draaiknop2", "5"}, {"draaiknop3", "7"}};

// It waits after each notch, so that the knob has come to rest when it is looked at again.
const PuzzleAnswers kAnswers(5, [](Player& player) {
  if (!Holds(player.Game(), "popup popupfornuis")) return false;
  for (const auto& [name, frame] : kGoodFrames) {
    const std::string knob = name;
    while (!Holds(player.Game(), "frame " + knob + " " + frame)) {
      player.Tap(knob + "/draaiknopknop");
      player.Game().Wait(0.5);
    }
  }
  player.Tap("PopupCloseButton");
  return true;
});

}  // namespace
}  // namespace walk
