/*
 * Wires a garden level in three steps, with taps, drags and timeline events that start animations,
 * whose ends and events then wire the next taps. Two lines of play run side by side: rockets knock
 * over the bottle while lamp taps drop the light string, and only when both are down can the label
 * be read. Reading it sets codegezien, which the keypad on the charged phone demands along with
 * the right digits. The chat opened by the code leads to the last step. The saved flags let these
 * handlers work in whatever order the player gets there.
 */
#include "game/levelLogic/orvel/Level2Orvel.h"

#include <string>
#include <utility>

#include "game/elements/TextBubble.h"

namespace game {
namespace {

enum Step { kScareRabbit = 1, kRockets, kMessage };

// In typing order. Its length also sets how many digits make up one try.
constexpr std::array kCombination = {4, 0, 6, 2};
constexpr int kDigits = 10;
constexpr int kRocketsBeforeHint = 4;

constexpr double kSecondsBeforeHint = 5;
constexpr double kHintSeconds = 3;
constexpr int kHintTail = 7;
constexpr Point kPhoneInSnow{536, 747};
constexpr Point kCharger{390, 555};

// Each named event with its sound.
constexpr std::pair<const char*, const char*> kEventSounds[] = {
    {"lont", "lont"},         {"explosie", "explosie"}, {"fluitendevuurpijl", "fluitendevuurpijl"},
    {"fles2", "fles2"},       {"vuurwerk", "vuurwerk"}, {"whatsapp", "whatsapp"},
    {"wrong", "wrong"},       {"draak", "gebrul"},      {"deurslotrammelt", "deurslotrammelt"},
    {"open_lock", "openlock"}};

// Frames without labels.
constexpr int kAtRest = 1;
// Several clips rest on frame 1 and are started by playing from frame 2.
constexpr int kSetGoing = 2;
constexpr int kPackedUp = 2;
constexpr int kDoorShut = 2;
constexpr int kEmptyBottle = 1;
constexpr int kRocketInBottle = 2;
constexpr int kChantalleSitting = 6;
constexpr int kChantalleLooksDown = 7;
constexpr int kCatSitting = 34;
constexpr int kRabbitNibbles = 170;
constexpr int kFirstCircle = 2;
constexpr int kFramesPerCircle = 2;
constexpr int kLastKeypadFrame = 10;

// The answer is false, not an error, when the child cannot be found or is not a Clip, so a tap
// guard can ask at any time.
bool StandsOn(const Clip& parent, const std::string& child, int frame) {
  const auto* clip = dynamic_cast<const Clip*>(parent.FindChild(child));
  return clip && clip->CurrentFrame() == frame;
}

// The name of lamp group k's clip, lampjes1 to lampjes5.
std::string lampjesk(int k) { return "lampjes" + std::to_string(k); }

// One clip holds both the keypad's circles and, from its label "gelukt", the chat, so ShowChat
// looks its buttons up here too.
Clip& Circles(Popup& phone) { return phone.Get<Clip>("gevulde_cirkels"); }

}  // namespace

void Level2Orvel::Start() {
  CustomFunctions::Start();
  PlayMusic("kerstmuziekvogels");
  for (const auto& [event, sound] : kEventSounds) PlaySoundOnEvent(event, sound);
  peuk_geheim->SetVisible(false);
  peuk_geheimknop->SetVisible(false);
  mobiel_en_snoer->SetVisible(false);
  SetStep(kScareRabbit);
  OfferCloseUps();
}

// Each step adds its handlers on top of what is there. Clicks that must not last into the final
// step are taken away by hand in PackUp.
void Level2Orvel::SetStep(int step) {
  CustomFunctions::SetStep(step);
  switch (step) {
    case kScareRabbit:
      d("STEP 1");
      // The phone gets its click inside OfferFlatPhone, so it cannot be tapped before the hint
      // appears.
      OnSecondsPassed(kSecondsBeforeHint, [this] { OfferFlatPhone(); });
      OfferChantalle();
      OfferLamps();
      return ScareRabbit();
    case kRockets:
      d("STEP 2");
      FireRockets();
      LetCatIn();
      return WatchAndTidyUp();
    case kMessage:
      PackUp();
      return OfferSecret();
  }
}

void Level2Orvel::OfferCloseUps() {
  OpenPopupOnClick(chinesedraakknop, "popupchinesedraak");
  OpenPopupOnClick(kerststalknop, "popupkerststal");

  // Opening the close-up is what counts as having seen the code; TypeDigit refuses every try until
  // then.
  const auto readLabel = [this] {
    Cue("levelOrvel2_flesPopupOpen");
    codegezien = true;
  };
  OpenPopupOnClick(flescloseupknop, "popupfles", {.onOpenCallback = readLabel});
  // The click is ready from the start, but the button stays hidden until LightUpBottle shows it.
  flescloseupknop->SetVisible(false);

  // The charged phone can be opened only once the charging animation, started by the drag in
  // OfferFlatPhone, has run out.
  OnReachedEndOfAnimation(mobiel_en_snoer, [this] {
    PlaySound("batterijIphone");
    OpenPopupOnClick(mobielknop, "popupIphone",
                     {.onOpenCallback = [this](Popup& phone) { OfferKeypad(phone); }});
  });
}

// For someone who does a turn whenever tapped at rest.
void Level2Orvel::PlayOnClick(Node& button, Clip& clip, const char* restLabel,
                              const FrameRef& goal) {
  // The click outlives this call, so the clip is held by handle. restLabel is kept as a bare
  // pointer and must live as long as the click; the callers pass literals.
  const Handle<Clip> actor = &clip;
  OnClick(
      button, [this, actor, goal] { GotoAndPlay(*actor, goal); },
      RepeatableWhile([this, actor, restLabel] { return IsPlayingInLabel(restLabel, *actor); }));
}

// The first bubble stays until the phone is tapped, so its handle goes along into the click. The
// second one, at the charger, goes by itself after three seconds.
void Level2Orvel::OfferFlatPhone() {
  const Handle<TextBubble> hint =
      &CreateTextBubble(kPhoneInSnow.x, kPhoneInSnow.y, "Level1_tutDrag");
  hint->SetTail(kHintTail);

  OnClick(mobieluitknop, [this, hint] {
    GotoAndPlay(mobiel_sleep);
    RemoveTextBubble(hint);
    CreateTextBubble(kCharger.x, kCharger.y, "drag_phone", {.secondsToExist = kHintSeconds})
        .SetTail(kHintTail);
    OnDragTo(mobiel_sleep, mobielplek, [this] {
      mobiel_en_snoer->SetVisible(true);
      GotoAndPlay(mobiel_en_snoer);
    });
  });
}

// Her two buttons belong to two places: the first sends her on, and the second is wired when she
// has arrived on the roof. There a tap counts only while her nested clip is on frame 6, so a tap
// during the look down does not restart it.
void Level2Orvel::OfferChantalle() {
  static constexpr const char* kOnRoof = "Chantalle_kijkt_naar_beneden";
  OnClick(Chantalleknop, [this] { GotoAndPlay(Chantalle); });
  OnReachedEndOfAnimationLabel("naar_schuurdak", Chantalle, [this] {
    OnClick(
        Chantalleknop2, [this] { GotoAndPlay(Chantalle->Get<Clip>(kOnRoof), kChantalleLooksDown); },
        RepeatableWhile([this] { return StandsOn(Chantalle, kOnRoof, kChantalleSitting); }));
  });
}

void Level2Orvel::OfferLamps() {
  for (int group = 1; group <= kLampGroups; ++group) {
    // Groups count from 1 and the array from 0: group 3 has lampjesknop[2] and the clip lampjes3.
    // A group still playing its answer ignores taps, so a double tap does not spoil the order.
    OnClick(
        lampjesknop[group - 1], [this, group] { TapLamps(group); },
        RepeatableWhile([this, group] { return StandsOn(lichtsnoer2, lampjesk(group), kAtRest); }));
  }
  // Handles the lamps landing after the bottle has fallen. The other order, bottle last, is
  // handled at the end of Bang.
  const auto landed = [this] {
    if (flesomgevallen) LightUpBottle();
  };
  OnEvent("lampjes", landed, kPermanent);
}

// The first group always starts the order afresh; any other must follow the one before it.
void Level2Orvel::TapLamps(int group) {
  // Taps 1, 2, 3, 4, 5 drop the string at the fifth. After 1, 2, 4 the count is 0, so 3 does not
  // help and the player must begin again at 1. After 1, 2, 1 the count is 1, and 2 may follow.
  const bool inOrder = group == 1 || lampenvolgorde == group - 1;
  if (inOrder && group == kLampGroups) return DropLightString();
  GotoAndPlay(lichtsnoer2->Get<Clip>(lampjesk(group)));
  lampenvolgorde = inOrder ? group : 0;
}

void Level2Orvel::DropLightString() {
  GotoAndPlay(lichtsnoer2, kSetGoing);
  // Stops the hint in WatchAndTidyUp, which is pointless once the string is down.
  lampjesinboom = false;
  for (Button& button : lampjesknop) RemoveClick(button);
  Cue("zoom_out");
}

// Only the fallen lamps make the fallen bottle's label readable.
void Level2Orvel::LightUpBottle() {
  GotoAndPlay(vuurpijl->Get<Clip>("omgevallen_fles"), kSetGoing);
  flescloseupknop->SetVisible(true);
}

// Xander chases the rabbit off the sprouts, and then turns to his fireworks.
void Level2Orvel::ScareRabbit() {
  OnReachedEndOfAnimationLabel("konijn_tuin_in", konijn, [this] {
    PlayOnClick(konijnknop, konijn, "konijn_in_tuin", kRabbitNibbles);
  });
  OnReachedEndOfAnimationLabel("Xander_kijkt_rond", Xander, [this] {
    OnClick(Xanderknop, [this] {
      // Tapping Xander breaks off a run of lamps, here as in TapXander.
      lampenvolgorde = 0;
      GotoAndPlay(Xander, "Xander_laat_konijn_schrikken");
    });
  });

  const auto flee = [this] {
    GotoAndPlay(konijn, "konijn_verder");
    RemoveClick(konijnknop);
  };
  OnEvent("konijn_verder", flee, kPermanent);
  OnReachedEndOfAnimationLabel("konijn_kijkt_rond2", konijn, [this] {
    // Tells Bang that there is a rabbit in the open to chase into the shed.
    konijninmiddentuin = true;
    PlayOnClick(konijnknop2, konijn, "konijn_midden_tuin", "konijn_kijkt_rond2");
  });

  const auto dropButt = [this] {
    GotoAndPlay(peuk, kSetGoing);
    peuk->SetVisible(true);
  };
  OnEvent("peuk", dropButt, kPermanent);
  OnReachedEndOfAnimationLabel("Xander_naar_vuurwerk", Xander, [this] { GotoNextStepNum(); });
}

// One tap fetches a rocket and the next lights it, as often as the player likes.
void Level2Orvel::FireRockets() {
  // Xander goes round in a loop: resting, fetching, ready, lighting. Each button answers only at
  // its own resting label, so a tap halfway through cannot make him skip ahead.
  lampenvolgorde = 0;
  TapXander(Xanderknop, "Xander_rust", "Xander_pakt_vuurpijl");
  OnReachedEndOfAnimationLabel("Xander_pakt_vuurpijl", Xander, [this] {
    TapXander(Xanderknop2, "Xander_vuurpijl_klaar", "Xander_steekt_vuurpijl_aan");
  });

  // These handlers are permanent because every rocket raises the same events again.
  OnEvent(
      "vuurpijl", [this] { ShowBottle(kRocketInBottle); }, kPermanent);
  OnEvent(
      "peuk_weg", [this] { peuk->SetVisible(false); }, kPermanent);
  OnEvent(
      "vuurpijl_aan", [this] { GotoAndPlay(vuurpijl, "vuurpijl_aangestoken"); }, kPermanent);
  OnEvent(
      "vuurwerk_knalt", [this] { Bang(); }, kPermanent);
  OnReachedEndOfAnimationLabel("konijn_terug", konijn, [this] {
    PlayOnClick(konijnknop3, konijn, "konijn_rust_in_schuur", "konijn_weg");
  });
}

// Both labels are kept as bare pointers by the click, so they must be literals or live as long. A
// tap that counts also resets the lamps: after groups 1, 2, 3 and then Xander, group 4 is out of
// order.
void Level2Orvel::TapXander(Node& button, const char* restLabel, const char* actLabel) {
  const auto act = [this, actLabel] {
    GotoAndPlay(Xander, actLabel);
    lampenvolgorde = 0;
  };
  OnClick(button, act,
          RepeatableWhile([this, restLabel] { return IsPlayingInLabel(restLabel, Xander); }));
}

// Makes the clip visible as well, since pickUpBottle hides it between rockets.
void Level2Orvel::ShowBottle(int frameToShow) {
  vuurpijl->SetVisible(true);
  GotoAndStop(vuurpijl, frameToShow);
}

// The first fuse draws the cat over the fence, and burns long enough for him to settle.
void Level2Orvel::LetCatIn() {
  const auto comeIn = [this] {
    // Only a cat still waiting outside is moved on; for one already elsewhere the event changes
    // nothing.
    if (IsPlayingInLabel("katbuiten", Pembo4)) GotoAndPlay(Pembo4);
  };
  OnEvent("Pembo", comeIn, kPermanent);
  OnReachedEndOfAnimationLabel("Pembo_tuin_in", Pembo4, [this] {
    OnClick(
        Pemboknop,
        [this] { GotoAndPlay(Pembo4->Get<Clip>("Pembo_bekijkt_tuin"), "Pembo_kijkt_rond"); },
        RepeatableWhile([this] { return Pembo4->CurrentFrame() == kCatSitting; }));
  });
  OnEvent("Pembokomtnetbinnen", [this] { Pemboalintuingeweest = true; });

  // Once the cat has been in, later fuses jump straight to the launch. Nothing here clears the
  // flag again, so the long fuse does not come back.
  const auto shortenFuse = [this] {
    if (Pemboalintuingeweest) GotoAndPlay(vuurpijl, "vuurpijl_schiet_omhoog");
  };
  OnEvent("is_Pembo_er_al", shortenFuse, kPermanent);
}

// The bottle goes over and the animals scatter.
void Level2Orvel::Bang() {
  // Set before the lamps are checked below, so lamps that land later find the bottle down.
  flesomgevallen = true;
  GotoAndPlay(Pembo4, "Pembo_springt_weg");
  if (IsPlayingInLabel("Chantalle_rechts", Chantalle)) {
    GotoAndPlay(Chantalle, "Chantalle_rent_weg");
    RemoveClick(Chantalleknop2);
  }
  // The flag is cleared at once, so that the next bang does not send the rabbit in a second time.
  if (konijninmiddentuin) {
    GotoAndPlay(konijn, "konijn_gaat_schuur_in");
    konijninmiddentuin = false;
    RemoveClick(konijnknop2);
  }
  // The lamps came down first; if they are still hanging, their "lampjes" event does this later.
  if (IsPlayingInLabel("lampjes_gevallen", lichtsnoer2)) LightUpBottle();
}

void Level2Orvel::WatchAndTidyUp() {
  const auto watch = [this] {
    GotoAndPlay(Xander, "Xander_kijkt_naar_vuurwerk");
    if (IsPlayingInLabel("hondje_rust", hondje2)) GotoAndPlay(hondje2, kSetGoing);
  };
  OnEvent("Xander_kijkt", watch, kPermanent);

  // Rockets count whether or not the lamps have fallen. The third gives no hint; the fourth and
  // each later one do, as long as the string hangs in the tree.
  const auto countRocket = [this] {
    ++vuurpijlenafgestoken;
    if (vuurpijlenafgestoken >= kRocketsBeforeHint && lampjesinboom) GotoAndPlay(hint_lichtbollen);
  };
  OnEvent("hint_lichtbollen", countRocket, kPermanent);

  // With the flag cleared, lamps that fall while the bottle is up light nothing, and the label
  // waits for the next bang.
  const auto pickUpBottle = [this] {
    vuurpijl->SetVisible(false);
    flescloseupknop->SetVisible(false);
    flesomgevallen = false;
  };
  OnEvent("Xander_zet_fles_recht", pickUpBottle, kPermanent);
  OnEvent(
      "Xander_terug_naar_rust", [this] { ShowBottle(kEmptyBottle); }, kPermanent);
}

void Level2Orvel::OfferKeypad(Popup& phone) {
  OpenTextPopupOnClick(phone.Get<Button>("knopEnterCode"), "enter_code");
  // Runs at each opening, so digits typed before the phone was last closed do not carry over.
  entry_ = {};

  // The empty circles share their frame with the end of a refusal, which has not happened yet.
  Clip& refusal = Circles(phone).Get<Clip>("weigering");
  GotoAndStop(refusal, refusal.TotalFrames());

  const Handle<Popup> popup = &phone;
  for (int digit = 0; digit < kDigits; ++digit) {
    // The frame guard lets digits in up to frame 10 of the circles and ignores them beyond it.
    OnClick(
        phone.Get<Button>("knop" + std::to_string(digit)),
        [this, popup, digit] { TypeDigit(*popup, digit); },
        RepeatableWhile([popup] { return Circles(*popup).CurrentFrame() <= kLastKeypadFrame; }));
  }
}

// Even the right code is refused until the label has been seen: guessing does not count.
void Level2Orvel::TypeDigit(Popup& phone, int digit) {
  PlaySound("click");
  // From the digit's own frame, so that the circles keep count however fast the taps come.
  GotoAndPlay(Circles(phone), kFirstCircle + kFramesPerCircle * static_cast<int>(entry_.position));
  // A wrong digit is not reported until the try is full. Typing 4, 0, 2, 6 gives two right out of
  // four, and the entry is then cleared. That clearing also keeps position within kCombination.
  // The circles start at frames 2, 4, 6 and 8 for positions 0 to 3.
  if (digit == kCombination[entry_.position]) ++entry_.right;
  if (++entry_.position < kCombination.size()) return;

  if (entry_.right == kCombination.size() && codegezien) ShowChat(phone);
  entry_ = {};
}

// The phone stays open until the last message has come in.
void Level2Orvel::ShowChat(Popup& phone) {
  Clip& chat = Circles(phone);
  GotoAndPlay(chat, "gelukt");
  RemoveClick(phone.Get<Button>("knopEnterCode"));
  OpenTextPopupOnClick(chat.Get<Button>("vertaalknop1"), "group_chat");
  OpenTextPopupOnClick(chat.Get<Button>("vertaalknop2"), "lost_rabbit");
  CanClosePopup(false, &phone);

  // The popup is held by handle and checked first, as it may be gone by the time the label ends.
  // The third translation button is wired only now, and closing the phone from here on starts the
  // last step.
  OnReachedEndOfAnimationLabel("gelukt", chat, [this, popup = Handle(&phone)] {
    if (!popup) return;
    OpenTextPopupOnClick(Circles(*popup).Get<Button>("vertaalknop3"), "stop_it_Xander");
    CanClosePopup(true, popup.Get());
    OnClosePopup(*popup, [this] { GotoStep(kMessage); });
  });
}

// Xander reads the message, throws his fireworks into the shed and locks it.
void Level2Orvel::PackUp() {
  // Stops the player from reaching Xander, the cat, the phone or the close-ups while the closing
  // scene runs.
  for (const auto* button :
       {&chinesedraakknop, &Xanderknop, &Xanderknop2, &flescloseupknop, &Pemboknop, &mobielknop}) {
    RemoveClick(*button);
  }
  GotoAndPlay(Xander, "bericht_ontvangen");
  peuk->SetVisible(false);
  mobiel_en_snoer->SetVisible(false);
  // The message may catch him with the bottle on its side, or in his hand.
  ShowBottle(kEmptyBottle);
  flesomgevallen = false;
  GotoAndStop(rugzak, kPackedUp);
  GotoAndStop(Marjolein_en_kerstboom, kPackedUp);

  // The rabbit is sent off only if he is resting in the shed, before the door shuts on him.
  OnEvent("is_konijn_zichtbaar", [this] {
    if (IsPlayingInLabel("konijn_rust_in_schuur", konijn)) GotoAndPlay(konijn, "konijn_weg");
  });
  OnEvent("deur_dicht", [this] {
    GotoAndStop(deur, kDoorShut);
    konijn->SetVisible(false);
    // Chantalle comes back to the roof only if a bang had chased her away.
    if (IsPlayingInLabel("Chantalle_weg", Chantalle)) GotoAndPlay(Chantalle, "naar_schuurdak");
  });
  OnEvent("einde", [this] { CompletedLevel(); });
}

// The butt glows for five seconds more; picked up in time, it lights the dragon.
void Level2Orvel::OfferSecret() {
  peuk_geheim->SetVisible(true);
  GotoAndPlay(peuk_geheim, kSetGoing);
  OnEvent("peuk_uit", [this] { peuk_geheimknop->SetVisible(false); });
  OnClick(peuk_geheimknop, [this] {
    // Halts the butt at its current frame, so that it does not go on burning while it is dragged.
    GotoAndStop(peuk_geheim);
    OnDragTo(peuk_geheim, peukplek, [this] { LightDragon(); });
  });
}

void Level2Orvel::LightDragon() {
  PlaySound("lont");
  RemoveClick(peuk_geheimknop);
  Popup& picture = OpenSecretPopup("popupdraak");
  // The picture cannot be closed until the dragon has finished.
  CanClosePopup(false);
  OnReachedEndOfAnimation(picture.Get<Clip>("draak"), [this] { CanClosePopup(true); });
}

}  // namespace game
