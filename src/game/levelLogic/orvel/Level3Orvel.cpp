/*
 * Runs a garden level of four steps, in which taps and timeline events start clips, and the end of
 * a clip wires the next tap or moves to the next step. The close-ups are wired once at the start
 * and stay on offer across steps. Saved flags link the separate strands: the lit tree gives the
 * wreath's bell its sound, the falling snow reacts to close-ups, and the found mistletoe decides
 * whether the music must be restarted. The courting and its secret fit between the second step's
 * start and the breaking of the panes.
 */
#include "game/levelLogic/orvel/Level3Orvel.h"

#include <utility>

#include "game/Main.h"

namespace game {
namespace {

constexpr const char* kMusic = "kerstklokkenzachter";
constexpr const char* kRomance = "Liebestraum2";
constexpr const char* kSerenade = "katten";
constexpr unsigned kSnowflakes = 40;

// The last frames of the idle loops; what follows them is the answer to a tap.
constexpr int kLookingAroundEnd = 358;
constexpr int kWatchingHatchEnd = 325;
constexpr int kPemboCourtingEnd = 101;
constexpr int kChantalleCourtingEnd = 53;

constexpr int kCandleBurning = 2;
constexpr int kPianistAtWindow = 242;
constexpr int kWreathLit = 1;
constexpr int kWreathDark = 2;

// Neither holds while the clip is off its parent's current frame.
ClickOptions WhileOnFrame(const Instance<Clip>& clip, int frame) {
  // The clip is captured by reference, so it must outlive the click. The callers pass members of
  // the level; a temporary would leave the guard dangling.
  return RepeatableWhile([&clip, frame] { return clip && clip->CurrentFrame() == frame; });
}

// For idle loops that span many frames. With an end of 358, a tap on frame 358 counts and one on
// 359, in the middle of the answer, does not.
ClickOptions WhileUpToFrame(const Instance<Clip>& clip, int frame) {
  return RepeatableWhile([&clip, frame] { return clip && clip->CurrentFrame() <= frame; });
}

}  // namespace

void Level3Orvel::Start() {
  CustomFunctions::Start();
  PlayMusic(kMusic);
  PlayEventSounds();
  SetStep(kMeetJoep);
  // Stays hidden until the kiss is over.
  verlepte_mistletoe->SetVisible(false);
  OfferCloseUps();
}

void Level3Orvel::SetStep(int step) {
  CustomFunctions::SetStep(step);
  if (step >= kMeetJoep && step <= kLetOut) d("STEP " + std::to_string(step));
  switch (step) {
    case kMeetJoep:
      return MeetJoep();
    case kBehindTheShed:
      return GoBehindTheShed();
    case kLockedIn:
      return ClimbIntoTheShed();
    case kLetOut:
      return LetOut();
    default:
      return;
  }
}

void Level3Orvel::PlayEventSounds() {
  PlaySoundOnEvent("belletje", "belletje");
  PlaySoundOnEvent("katmauw", "katmauw2");
  PlaySoundOnEvent("geraas", "vallendlichaam");
  PlaySoundOnEvent("Chantalle", "Chantalle2");
  PlaySoundOnEvent("jankgeluid", "jankgeluid5");
  for (const char* name : {"brekendglas", "brievenbus", "deurslotrammelt", "deurdicht", "deurklink",
                           "piependedeur", "geluidjeomvallen"}) {
    PlaySoundOnEvent(name, name);
  }
}

void Level3Orvel::OfferCloseUps() {
  OpenPopupOnClick(groenerodebalknop, "popuprodegroenebal");
  OpenWithSnowOnClick(rozekerstkaartcloseupknop, "popupkerstkaart1");
  OpenWithSnowOnClick(kerststalcloseupknop, "popupkerststal2");
  // Read by OfferBell when the wreath is opened.
  OnEvent(
      "lichtjes_aan", [this] { kerstboomlichtjesaan = true; }, kPermanent);
  OpenPopupOnClick(kerstboomcloseupknop, "popupkerstboom",
                   {.onOpenCallback = [this](Popup& popup) { OpenTree(popup); }});
  OpenPopupOnClick(deurslotknop, "popupdeurslot",
                   {.onOpenCallback = [this](Popup& popup) { OpenLock(popup); }});
}

// For close-ups that have nothing else to do on opening. ReadCard has more to do and calls
// NudgeSnow itself.
void Level3Orvel::OpenWithSnowOnClick(Node& button, std::string popupClass) {
  OpenPopupOnClick(button, std::move(popupClass), {.onOpenCallback = [this] { NudgeSnow(); }});
}

// The snow piles up, a stage at a time, while the player looks at things.
void Level3Orvel::NudgeSnow() {
  // Does nothing before DeliverCard has started the snow, nor after the last of it has fallen.
  if (sneeuwvalt && !allesneeuwgevallen) GotoAndPlay(sneeuw);
}

// Step 1: Yvonne comes home with Joep, and opens her door.
void Level3Orvel::MeetJoep() {
  OnClick(
      Pemboknop, [this] { GotoAndPlay(Pembo_kijkt_rond3, "Pembo_kijkt_rond"); },
      WhileUpToFrame(Pembo_kijkt_rond3, kLookingAroundEnd));
  // She rests on frame 1 and answers from frame 2, so taps during the answer are ignored.
  OnClick(
      Chantalleknop, [this] { GotoAndPlay(Chantalle_kijkt_naar_beneden3, 2); },
      WhileOnFrame(Chantalle_kijkt_naar_beneden3, 1));
  OnReachedEndOfAnimationLabel("Yvonne_naar_deur", Yvonne,
                               [this] { OnClick(Yvonneknop, [this] { GotoAndPlay(Yvonne); }); });
  HoldStillForTheLights();
  OnEvent("kaarsje", [this] { OfferMistletoeAndCandle(); });
  OnEvent("scratch", [] {
    PlaySound("scratch");
    StopSound(kRomance);
  });
  ScareJoep();
}

// Taps are shut out between the two events, so the second must follow the first or the player
// stays locked out.
void Level3Orvel::HoldStillForTheLights() {
  OnEvent("actie_lichtjes_aan", [this] { LockInteraction(); });
  OnEvent("actie_lichtjes_aan_einde", [this] { UnlockInteraction(); });
}

void Level3Orvel::OfferMistletoeAndCandle() {
  const auto touchMistletoe = [this] {
    // A snapshot replays this tap only if it took the mistletoe, and does so before the courting.
    if (Main::loadingGame || IsPlayingInLabel("Pembo_krols", Pembo3)) {
      TakeMistletoe();
    } else {
      GotoAndPlay(mistletoe_aan_plafond, 2);
    }
  };
  // TakeMistletoe leaves the clip on frame 2, where this guard no longer holds.
  OnClick(mistletoeknop, touchMistletoe, WhileOnFrame(mistletoe, 1));
  if (kaarsje) GotoAndStop(kaarsje, kCandleBurning);  // in a replay it may not be there
  // The candle burns on frame 2 and flickers from frame 3; it can be tapped again once it is back
  // on 2.
  OnClick(
      kaarsjeknop, [this] { GotoAndPlay(kaarsje, kCandleBurning + 1); },
      WhileOnFrame(kaarsje, kCandleBurning));
}

// A relay between two clips: Pembo walks up to Joep and waits for a tap, his clip goes on, and
// "Joep_bang" makes Yvonne's clip play the flight. The step ends when Pembo reaches the back of
// the shed.
void Level3Orvel::ScareJoep() {
  OnEvent("Pembo_ziet_Joep", [this] {
    RemoveClick(Pemboknop);
    GotoAndPlay(Pembo3, "Pembo_naar_Joep");
  });
  OnReachedEndOfAnimationLabel("Pembo_naar_Joep", Pembo3, [this] {
    OnClick(PemboYvonneknop, [this] { GotoAndPlay(Pembo3); });
  });
  OnEvent("Joep_bang", [this] { GotoAndPlay(Yvonne, "Joep_rent_weg"); });
  OnReachedEndOfAnimationLabel("Pembo_naar_achterkant_schuurtje", Pembo3,
                               [this] { GotoNextStepNum(); });
}

// Step 2: Pembo has seen Toby through the hatch, but Chantalle has seen Pembo.
void Level3Orvel::GoBehindTheShed() {
  OnClick(
      Pemboknop2, [this] { GotoAndPlay(Pembo_kijkt_naar_raampje, "Pembo_kijkt_rond"); },
      WhileUpToFrame(Pembo_kijkt_naar_raampje, kWatchingHatchEnd));
  // Chantalle now moves in another clip, Chantalle3, with a button of its own.
  RemoveClick(Chantalleknop);
  GotoAndPlay(Chantalle3, 2);
  OnReachedEndOfAnimationLabel("Chantalle_ziet_Pembo", Chantalle3, [this] {
    OnClick(Chantalleknop2, [this] { GotoAndPlay(Chantalle3); });
  });
  OnEvent("vuilniszak", [this] {
    GotoAndPlay(vuilniszak, 2);
    PlaySound("omvallendevuilniszak");
  });
  // Breaking the panes during the kiss would end it before the secret is kept.
  OnReachedEndOfAnimation(vuilniszak, [this] {
    OnClick(
        ruitbreekknop,
        [this] {
          GotoAndPlay(ruiten);
          // Breaking the panes ends the courting, and with it the chance to take the mistletoe.
          RemoveClick(mistletoeknop);
        },
        OnceWhile([this] { return !IsPlayingInLabel("mistletoe", Chantalle3); }));
  });
  OnReachedEndOfAnimationLabel("Chantalle_naar_Pembo", Chantalle3, [this] { Court(); });
  // The woman answers only while the neighbours' clip is on frame 242.
  OnClick(
      vrouwknop, [this] { GotoAndPlay(vrouw_pianist_van_voren); },
      WhileOnFrame(buren, kPianistAtWindow));
  // The courting goes on until the panes have finished breaking, not just until they are tapped.
  OnReachedEndOfAnimation(ruiten, [this] { BreakOffCourting(); });
}

// Putting Pembo3 at "Pembo_krols" is also what makes the mistletoe takeable: touchMistletoe checks
// for that label. Pemboknop2 gets a new click here, for the courting clip.
void Level3Orvel::Court() {
  GotoAndPlay(buren, 2);
  GotoAndPlay(Pembo3, "Pembo_krols");
  OnClick(
      Pemboknop2, [this] { GotoAndPlay(krolse_Pembo, "Pembo_kijkt_rond"); },
      WhileUpToFrame(krolse_Pembo, kPemboCourtingEnd));
  OnClick(
      Chantalleknop3, [this] { GotoAndPlay(krolse_witte_kat, "Chantalle_beweegt"); },
      WhileUpToFrame(krolse_witte_kat, kChantalleCourtingEnd));
  PlaySound(kSerenade);
}

// The secret.
void Level3Orvel::TakeMistletoe() {
  // The level's music stays silent from here until BreakOffCourting, which starts it again only if
  // mistletoegevonden is set.
  FadeMusicTo(0);
  GotoAndStop(mistletoe, 2);
  mistletoegevonden = true;
  RemoveClick(mistletoeknop);
  OnDragTo(mistletoe, mistletoeplek, [this] { KissUnderMistletoe(); });
}

// Chantalle's clip draws both cats meanwhile.
void Level3Orvel::KissUnderMistletoe() {
  // These clicks would drive cats that are not on show during the kiss.
  RemoveClick(Pemboknop2);
  RemoveClick(Chantalleknop3);
  PlaySound(kRomance);
  // Faded, not stopped, so that it can be faded back in when the kiss ends.
  FadeSoundTo(kSerenade, 0);
  GotoAndPlay(Chantalle3, "mistletoe");
  Pembo3->SetVisible(false);
  // Puts back what the kiss changed: Pembo is shown, Chantalle courts again and the serenade
  // returns. The panes can be broken once her clip has left "mistletoe".
  OnReachedEndOfAnimationLabel("mistletoe", Chantalle3, [this] {
    OpenSecretPopup("popupmistletoe");
    Pembo3->SetVisible(true);
    GotoAndPlay(Chantalle3, "Chantalle_krols");
    FadeSoundTo(kSerenade, 1);
    verlepte_mistletoe->SetVisible(true);
  });
}

void Level3Orvel::BreakOffCourting() {
  StopSound(kRomance);
  StopSound(kSerenade);
  RemoveClick(Chantalleknop3);
  GotoAndStop(Pembo3, "Pembo_weg");
  GotoAndPlay(Chantalle3, "Chantalle_weg");
  Pembo3->SetVisible(true);
  // Without the mistletoe the music was never faded out, and starting it here would only interrupt
  // it.
  if (mistletoegevonden) PlayMusic(kMusic);
  // Tapping Pembo now takes him to the hatch and the next step.
  OnClick(Pemboknop2, [this] { GotoNextStepNum(); });
}

// Step 3: the hatch drops shut behind Pembo. The step ends when the lock is opened.
void Level3Orvel::ClimbIntoTheShed() {
  GotoAndPlay(Pembo3, "naar_het_raam");
  OnEvent("zak_met_vuurwerk", [this] { GotoAndPlay(zak_met_vuurwerk, 2); });
  OnEvent("vuurpijlcloseupknop",
          [this] { OpenWithSnowOnClick(vuurpijlcloseupknop, "popupvuurpijl"); });
  OnReachedEndOfAnimationLabel("Pembo_konijn_in_schuur", Pembo3, [this] {
    Pemboinschuur = true;
    // Each tap plays him on from where he can be seen in the shed; while he is out of sight, taps
    // do nothing.
    OnClick(
        Pemboknop3, [this] { GotoAndPlay(Pembo3); },
        RepeatableWhile([this] { return IsPlayingInLabel("Pembo_zichtbaar_in_schuur", Pembo3); }));
  });
  // Permanent, because the shed door moves each time he has shown himself.
  OnReachedEndOfAnimationLabel(
      "Pembo_zichtbaar_in_schuur", Pembo3, [this] { GotoAndPlay(schuurdeur, 2); }, kPermanent);
  // The wreath can be opened only from this event on, not from the start of the step.
  OnEvent("klokjeknop", [this] {
    OpenPopupOnClick(klokjeknop, "popupkerstkrans",
                     {.onOpenCallback = [this](Popup& popup) { OfferBell(popup); }});
  });
  DeliverCard();
  LetJankoDrink();
}

// The bell in the wreath has a voice only once the tree is lit.
void Level3Orvel::OfferBell(Popup& popup) {
  // Fixed for as long as the popup is open, so the frame, the bell clip and the closing rule agree
  // with each other.
  const bool rings = kerstboomlichtjesaan;
  // The frame is chosen before the bell is looked up, since the lit and the dark wreath have bells
  // of different names.
  GotoAndStop(popup, rings ? kWreathLit : kWreathDark);
  const Handle<Clip> bell =
      &popup.Get<Clip>(rings ? "kerstklokje" : "kerstklokjezondergeluidskringen");
  const auto swing = [this, bell, rings] {
    GotoAndPlay(*bell, 2);
    // A ringing bell holds the popup open until "klokje_klingelt" ends. The silent bell has no
    // such handler, so it must not block closing.
    if (rings) CanClosePopup(false);
  };
  OnClick(popup.Get<Button>("klinkklokjeknop"), swing,
          RepeatableWhile([bell] { return bell->CurrentFrame() == 1; }));
  if (rings) {
    OnReachedEndOfAnimationLabel(
        "klokje_klingelt", *bell, [this] { CanClosePopup(true); }, kPermanent);
  }
}

// The event sends the card and starts the snow together. Setting sneeuwvalt is what lets NudgeSnow
// work. The card can be opened, and Janko starts, only when the card's clip has ended.
void Level3Orvel::DeliverCard() {
  OnEvent("kerstkaart_en_sneeuw", [this] {
    GotoAndPlay(kerstkaart, 2);
    sneeuwvalt = true;
    startSneeuw(kSnowflakes);
  });
  OnEvent("alle_sneeuw_gevallen", [this] { allesneeuwgevallen = true; });
  OnReachedEndOfAnimation(kerstkaart, [this] {
    GotoAndPlay(Janko, 2);
    OpenPopupOnClick(kerstkaartknop, "popupkerstkaartJanko",
                     {.onOpenCallback = [this](Popup& popup) { ReadCard(popup); }});
  });
}

void Level3Orvel::ReadCard(Popup& popup) {
  OpenTextPopupOnClick(popup.Get<Button>("kerstkaartvertaalknop"), "merry_orvel");
  // She leaves only if she has finished coming to the window; otherwise her clip and her button
  // are left alone. Each later reading checks again.
  if (IsPlayingInLabel("buurvrouw_naar_raam_klaar", buren)) {
    RemoveClick(vrouwknop);
    GotoAndPlay(buren, "vrouw_weg");
  }
  kerstkaartJankogezien = true;
  NudgeSnow();
}

void Level3Orvel::LetJankoDrink() {
  OnEvent("Janko_rust", [this] {
    // Halts him only while he is still drinking, so a late rest event cannot pull him out of his
    // fall.
    if (!Jankogevallen && IsPlayingInLabel("Janko_drinkt", Janko)) GotoAndStop(Janko, "Janko_rust");
  });
  OnEvent("Janko_drinkt",
          [this] { OnClick(Jankoknop, [this] { GotoAndPlay(Janko, "Janko_valt"); }); });
  OnEvent("Janko_weg", [this] {
    Jankogevallen = true;
    RemoveClick(Jankoknop);
  });
}

// Step 4: everyone has gone in when Peter opens the shed. Yvonne's clip plays the whole scene.
void Level3Orvel::LetOut() {
  GotoAndPlay(sneeuw, "sneeuw_klaar");
  GotoAndStop(deurslot, 2);
  // Clears the remaining close-ups and taps, so that nothing opens over the closing scene.
  for (const auto* button :
       {&deurslotknop, &kerstkaartknop, &kaarsjeknop, &klokjeknop, &mistletoeknop}) {
    RemoveClick(*button);
  }
  GotoAndStop(Marjolein_en_kerstboom, "Marjolein_weg");
  GotoAndPlay(Yvonne, "Peter");
  GotoAndStop(tuindeur, 2);
  // Pembo and Janko have clips of their own, which would otherwise stand beside the scene in
  // Yvonne's clip.
  Pembo3->SetVisible(false);
  Janko->SetVisible(false);
  OnEvent("einde", [this] {
    // The snow is stopped before the level is reported as completed.
    stopSneeuw();
    CompletedLevel();
  });
}

}  // namespace game
