// Garden 5's puzzle: the stall's sign shows how to set the stove's three knobs. A knob's clip stops
// on every mark, and has a label on the right one.
#include "game/levelLogic/orvel/Level5Orvel.h"

namespace game {
namespace {

// From these frames of a knob on, its fire can be seen from the garden.
constexpr int kBurnerShows = 5;
constexpr int kOvenShows = 7;

Clip& Knob(Popup& stove, int number) {
  return stove.Get<Clip>("draaiknop" + std::to_string(number));
}

}  // namespace

void Level5Orvel::OfferStove() {
  OpenPopupOnClick(ovenknop, "popupfornuis",
                   {.onOpenCallback = [this](Popup& stove) { OnStoveOpened(stove); },
                    .onCloseCallback = [this](Popup& stove) { OnStoveClosed(stove); }});
}

void Level5Orvel::OnStoveOpened(Popup& stove) {
  PlaySoundOnEvent("gas", "gas");
  OnEvent(
      "gas_uit", [] { StopSound("gas"); }, kPermanent);
  HideFlames();

  const auto offer = [this](Clip& knob, int position) {
    GotoAndStop(knob, position);
    const auto turn = [this, turned = Handle<Clip>(&knob)] { GotoAndPlay(*turned); };
    OnClick(knob.Get<Button>("draaiknopknop"), turn, kRepeatable);
  };
  offer(Knob(stove, 1), standknop1);
  offer(Knob(stove, 2), standknop2);
  offer(Knob(stove, 3), standknop3);
}

void Level5Orvel::OnStoveClosed(Popup& stove) {
  standknop1 = Knob(stove, 1).CurrentFrame();
  standknop2 = Knob(stove, 2).CurrentFrame();
  standknop3 = Knob(stove, 3).CurrentFrame();
  vuurfornuislinks->SetVisible(standknop1 >= kBurnerShows);
  vuurfornuisrechts->SetVisible(standknop2 >= kBurnerShows);
  vuur_oven->SetVisible(standknop3 >= kOvenShows);

  const bool solved = IsPlayingInLabel("knop1goed", Knob(stove, 1)) &&
                      IsPlayingInLabel("knop2goed", Knob(stove, 2)) &&
                      IsPlayingInLabel("knop3goed", Knob(stove, 3));
  if (!solved) return;
  GotoAndPlay(erwtensoep, kUnderWay);
  HideFlames();  // the soup brings its own
  RemoveClick(ovenknop);
  Cue("zoom_out");
}

void Level5Orvel::HideFlames() {
  vuurfornuislinks->SetVisible(false);
  vuurfornuisrechts->SetVisible(false);
  vuur_oven->SetVisible(false);
}

}  // namespace game
