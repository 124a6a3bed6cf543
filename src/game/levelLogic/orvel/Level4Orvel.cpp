#include "game/levelLogic/orvel/Level4Orvel.h"

namespace game {
namespace {

enum Step { kOutOfShed = 1, kHideAndSeek, kWaltz, kFall };

// Clips wait on frame 1 and act from the next.
constexpr int kWaiting = 1;
constexpr int kActing = 2;

}  // namespace

void Level4Orvel::Start() {
  CustomFunctions::Start();
  StartSounds();
  verhoudingen->SetVisible(false);
  voetstappen->SetVisible(false);
  OnClick(uilknop, [this] { GotoAndPlay(uil_met_draaiende_kop); });
  OpenPopupOnClick(kerststalcloseupknop, "popupkerststal3",
                   {.onOpenCallback = [this](Popup& nativity) { HideKittenInCrib(nativity); }});
  SetStep(kOutOfShed);
}

void Level4Orvel::SetStep(int step) {
  CustomFunctions::SetStep(step);
  switch (step) {
    case kOutOfShed:
      LeaveShed();
      break;
    case kHideAndSeek:
      PemboSeeks();
      TobySeeks();
      PeterWatches();
      break;
    case kWaltz:
      Waltz();
      break;
    case kFall:
      PartFriends();
      break;
  }
}

void Level4Orvel::StartSounds() {
  PlaySoundOnEvent("baby", "baby");
  PlaySoundOnEvent("kitten", "kittenkort");
  for (const char* sound : {"deurslotrammelt", "deurklink", "piependedeur"}) {
    PlaySoundOnEvent(sound, sound);
  }
  PlayMusic("kerstmuziekkort2");
  OnEvent(
      "sneeuwgeluid",
      [] {
        PlayRandomSound({"sneeuw1", "sneeuw2"});
      },
      kPermanent);
}

// The secret. There is one chance a visit: whoever wakes the kitten has to wait for it.
void Level4Orvel::HideKittenInCrib(Popup& nativity) {
  OnClick(nativity.Get<Button>("kribbeknop"), [this, popup = Handle<Popup>(&nativity)] {
    Clip& kitten = popup->Get<Clip>("katje_in_kribbe");
    GotoAndPlay(kitten, kActing);
    OnReachedEndOfAnimation(kitten, [this] { OpenSecretPopup("popupkatinkribbe"); });
    OnClosePopup(*popup, [this] { RemoveClick(kerststalcloseupknop); });
  });
}

// The cat and the rabbit come out of the shed and dance until the game in the snow begins.
void Level4Orvel::LeaveShed() {
  OnReachedEndOfAnimationLabel("deur_dicht", schuurdeursneeuw,
                               [this] { GotoAndPlay(Pembo_uit_schuur, kActing); });
  OnReachedEndOfAnimationLabel("Pembo_uit_schuur", Pembo_uit_schuur, [this] {
    OnClick(Pemboknop, [this] {
      GotoAndPlay(Pembo_uit_schuur);
      Cue("zoom_out");
    });
  });
  OnEvent("polka", [this] {
    OnReachedEndOfAnimationLabel("het_spel_begint", Pembo_uit_schuur,
                                 [this] { GotoAndPlay(spel, kActing); });
    OnEvent("verstoppertje", [this] { GotoNextStepNum(); });
  });
}

// Pembo comes out of the snow and finds Toby in the chest.
void Level4Orvel::PemboSeeks() {
  RemoveEvent("verstoppertje");
  GotoAndPlay(fade_verstoppertje, kActing);
  GotoAndPlay(verstoppertje, kActing);
  OfferPemboInSnow("Pembo_uit_sneeuw");
  OnEvent("fade_weg", [this] { GotoAndPlay(fade_verstoppertje, "fade_weg"); });
  OnReachedEndOfAnimationLabel("Pembo_gaat_zoeken", verstoppertje, [this] {
    OnClick(konijnknop, [this] { GotoAndPlay(verstoppertje, "konijn_tevoorschijn"); });
  });
}

// Toby counts, and does not notice that the snowman has a tail.
void Level4Orvel::TobySeeks() {
  OnEvent("fade_konijn", [this] { GotoAndPlay(fade_verstoppertje, "fade_konijn"); });
  OnReachedEndOfAnimationLabel("fade_konijn", fade_verstoppertje, [this] {
    OnClick(konijngaatzoekenknop, [this] {
      GotoAndPlay(verstoppertje, "konijn_zoekt");
      GotoAndPlay(fade_verstoppertje);
    });
  });
  OnReachedEndOfAnimationLabel("konijn_zoekt", verstoppertje, [this] {
    OnClick(Pemboknop2, [this] { GotoAndPlay(verstoppertje); });
  });
  OnReachedEndOfAnimationLabel("Pembo_tevoorschijn", verstoppertje, [this] { GotoNextStepNum(); });
}

void Level4Orvel::PeterWatches() {
  OnEvent("Peter", [this] { GotoAndPlay(Peter, kActing); });
  OnReachedEndOfAnimationLabel("Peter_naar_het_raam", Peter, [this] {
    OnClick(
        Peterknop, [this] { GotoAndPlay(Peter_staat, kActing); },
        RepeatableWhile([this] { return Peter_staat && Peter_staat->CurrentFrame() == kWaiting; }));
  });
}

// The garden's music makes way for the waltz, and does not come back.
void Level4Orvel::Waltz() {
  RemoveClick(Peterknop);
  RemoveClick(Pembouitsneeuwknop);
  GotoAndPlay(wals, kActing);
  FadeMusicTo(0);
  OnEvent("dansmuziek", [] { PlaySound("kerstmuziekclimax"); });
  GotoAndPlay(Peter, "Peter_loopt_weg");
  OnEvent("Peter_achter_keukendeur", [this] { GotoAndPlay(Peter, "Peter_achter_keukendeur"); });
  OnReachedEndOfAnimation(wals, [this] { GotoNextStepNum(); });
}

// Pembo lands in the snow again, and while he is there Peter takes Toby indoors.
void Level4Orvel::PartFriends() {
  GotoAndPlay(spel, "valpartij");
  OnEvent("verstoppertje", [this] {
    GotoAndPlay(fade_verstoppertje, kActing);
    GotoAndPlay(verstoppertje, "Pembo_in_sneeuw2");
  });
  OnReachedEndOfAnimationLabel("Pembo_in_sneeuw2", verstoppertje, [this] {
    Peter->SetVisible(false);
    voetstappen->SetVisible(true);
  });
  OfferPemboInSnow("Pembo_uit_sneeuw2");
  OnEvent("fade_weg2", [this] {
    GotoAndPlay(fade_verstoppertje, "fade_weg");
    GotoAndPlay(keukendeur, kActing);
    PlaySound("desperwerlang");
  });
  OnEvent("einde", [this] { CompletedLevel(); });
}

// Once it is dark, a tap on the heap plays that segment of the hide and seek.
void Level4Orvel::OfferPemboInSnow(const std::string& comingOut) {
  OnReachedEndOfAnimationLabel("fade_Pembo", fade_verstoppertje, [this, comingOut] {
    OnClick(Pembouitsneeuwknop, [this, comingOut] { GotoAndPlay(verstoppertje, comingOut); });
  });
}

}  // namespace game
