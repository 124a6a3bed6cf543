#include "game/levelLogic/orvel/Level5Orvel.h"

#include <utility>

namespace game {
namespace {

enum Step { kDitch = 1, kSoupAndChase, kIceHole, kRescue, kHome };

constexpr double kMusicVolume = 0.5;
constexpr double kHushSeconds = 5;
constexpr int kLastIdleFrame = 106;  // of the soup's eater
constexpr int kSpeedPerTap = 3;      // frames a tick, during the slide

}  // namespace

void Level5Orvel::Start() {
  CustomFunctions::Start();
  PlayMusic("cellomuziek3");
  SetMusicVolume(kMusicVolume);
  ListenForSounds();
  stukje_brug->SetVisible(false);
  wortelsleep->SetVisible(false);
  takkenknop->SetVisible(false);
  wortelknop->SetVisible(false);
  HideFlames();
  SetStep(kDitch);
  OfferSign();
}

void Level5Orvel::SetStep(int step) {
  CustomFunctions::SetStep(step);
  if (step > 0) d("STEP " + std::to_string(step));
  switch (step) {
    case kDitch:
      return ArriveAtDitch();
    case kSoupAndChase:
      OfferStove();
      CookSoup();
      OfferCarrot();
      ChaseRat();
      return Slide();
    case kIceHole:
      return LookIntoHole();
    case kRescue:
      return Rescue();
    case kHome:
      return ComeHome();
  }
}

void Level5Orvel::ListenForSounds() {
  for (const char* name : {"katmauw", "eenden1", "houtopmetaal", "whatsapp", "koekje", "bubbling",
                           "houtophout", "deurbel", "meisjeslach"}) {
    PlaySoundOnEvent(name, name);
  }
  PlaySoundOnEvent("schaatser", "schaatsers4");
  PlaySoundOnEvent("snoek", "desperwerlang");
  PlaySoundOnEvent("eindtune", "Woonbootmuziekzonderintro");

  const auto bark = [] { PlayRandomSound({"hondblaf1", "hondblaf2", "hondblaf3"}); };
  const auto scrape = [] {
    PlayRandomSound({"schraapgeluid1", "schraapgeluid2", "schraapgeluid3", "schraapgeluid4"});
  };
  OnEvent("blaf", bark, kPermanent);
  OnEvent("schraap", scrape, kPermanent);
}

void Level5Orvel::OfferSign() {
  const auto offerTranslations = [this](Popup& sign) {
    OpenTextPopupOnClick(sign.Get<Button>("vertaalknopkoekzopie"), "koek_zopie");
    OpenTextPopupOnClick(sign.Get<Button>("vertaalknopsoep"), "erwtensoep");
  };
  OpenPopupOnClick(koekenzopieknop, "popupkoekenzopiebord", {.onOpenCallback = offerTranslations});
}

// For a nested clip that comes to rest again, and that its parent may take away.
void Level5Orvel::PlayFromRestOnClick(Node& button, Instance<Clip>& clip) {
  OnClick(
      button, [this, &clip] { GotoAndPlay(clip, kUnderWay); },
      RepeatableWhile([&clip] { return clip && clip->CurrentFrame() == kAtRest; }));
}

// The clip waits at the end of the segment until one click sends it on.
void Level5Orvel::PlayOnClickAfter(const std::string& label, Clip& clip, Node& button,
                                   Handler<> also) {
  const auto playOn = [this, actor = Handle<Clip>(&clip), also = std::move(also)] {
    GotoAndPlay(*actor);
    if (also) also();
  };
  OnReachedEndOfAnimationLabel(
      label, clip, [this, spot = Handle<Node>(&button), playOn] { OnClick(*spot, playOn); });
}

// Toby's tracks end at the ice. All that can be tapped here stays so during the next step.
void Level5Orvel::ArriveAtDitch() {
  OnClick(eendenknop, [this] { GotoAndPlay(eenden); });

  const auto creak = [this] {
    GotoAndPlay(tak, kUnderWay);
    PlaySound("kraakgeluid");
  };
  OnClick(takknop1, creak, RepeatableWhile([this] { return tak->CurrentFrame() == kAtRest; }));

  OfferSoupEater();
  OnReachedEndOfAnimationLabel("Pembo_naar_slootje", Pemboslootjesneeuw, [this] {
    GotoAndPlay(schaatser, kUnderWay);
    PlayFromRestOnClick(Pemboknop, Pembo_treurt);
  });
  OfferRat();
  OfferGirl();
}

// He stays for as long as he likes the soup.
void Level5Orvel::OfferSoupEater() {
  const auto eat = [this] {
    if (!soepkoud) return GotoAndPlay(schaatser_man, "man_eet_soep");
    GotoAndPlay(schaatser_man, "man_eet_koude_soep");
    RemoveClick(schaatserknop);
  };
  OnClick(schaatserknop, eat,
          RepeatableWhile([this] { return schaatser_man->CurrentFrame() <= kLastIdleFrame; }));
  OnEvent(
      "schaatser_is_weg", [this] { schaatserweg = true; }, kPermanent);
}

// The rat wants the sausage, but not while it lies between a pair of skates.
void Level5Orvel::OfferRat() {
  const auto dare = [this] {
    if (!schaatserweg) return GotoAndPlay(snuffelende_rat, "rat_omhoog");
    GotoAndPlay(rat);
    RemoveClick(Pemboknop);
    RemoveClick(ratknop2);
  };
  GotoAndPlay(rat, "rat_terug");
  OnReachedEndOfAnimationLabel("rat_terug", rat,
                               [this, dare] { OnClick(ratknop2, dare, kRepeatable); });
}

// She stands in front of the stove until her biscuit is finished.
void Level5Orvel::OfferGirl() {
  OnClick(meisjeknop, [this] { GotoAndPlay(meisje, "meisje_eet_koekje"); });
  OnEvent("stopkoekje", [] { StopSound("koekje"); });
  OnReachedEndOfAnimationLabel("meisje_eet_koekje", meisje, [this] {
    OnClick(meisjeknop, [this] { GotoAndPlay(meisje, "meisje_weg"); });
  });
  OnReachedEndOfAnimationLabel("meisje_weg", meisje, [this] { GotoNextStepNum(); });
}

// The steam loosens the snow on the bough above, and that cools the soup for good.
void Level5Orvel::CookSoup() {
  OnEvent("moeder_komt", [this] {
    GotoAndPlay(Yvonne_met_Joep, kUnderWay);
    GotoAndPlay(rook, kUnderWay);
    GotoAndPlay(stukje_sneeuw, kUnderWay);
  });
  OnReachedEndOfAnimationLabel("Yvonne_naar_brug", Yvonne_met_Joep,
                               [this] { PlayFromRestOnClick(mutsknop, muts_Yvonne); });
  OnEvent("water_in_soep", [this] {
    soepkoud = true;
    PlaySound("smeltwater");
  });
}

// The secret: for three seconds a carrot teeters on the pan's rim, and the snowman has no nose.
void Level5Orvel::OfferCarrot() {
  OnEvent("wortelknop_zichtbaar", [this] { OnClick(wortelknop, [this] { TakeCarrot(); }); });
  OnEvent("wortelknop_onzichtbaar", [this] { RemoveClick(wortelknop); });
  OnEvent("sneeuwman", [this] { OpenSecretPopup("popupsneeuwman"); });
}

void Level5Orvel::TakeCarrot() {
  wortelsleep->SetVisible(true);
  OnDragTo(wortelsleep, wortelplek, [this] { GotoAndPlay(griezeligesneeuwman); });
}

void Level5Orvel::ChaseRat() {
  OnReachedEndOfAnimationLabel("rat_naar_eten", rat,
                               [this] { GotoAndPlay(Pemboslootjesneeuw, "Pembo_ziet_rat"); });
  PlayOnClickAfter("Pembo_ziet_rat", Pemboslootjesneeuw, Pemboknop,
                   [] { FadeMusicTo(0, kHushSeconds); });
  PlayOnClickAfter("Pembo_op_het_ijs", Pemboslootjesneeuw, Pemboknop4,
                   [] { PlaySound("desperwerkort"); });
  PlayOnClickAfter("Pembo_glijdt_naar_wak", Pemboslootjesneeuw, Pemboknop4);
  OnEvent("rat_voorgoed_weg", [this] { GotoAndPlay(rat, "rat_voorgoed_weg"); });
}

// Every tap makes it faster, up to the brink of the hole.
void Level5Orvel::Slide() {
  OnEvent("niet_klikken", [this] {
    const auto hurry = [this] { Flags(*Pemboslootjesneeuw).framesPerTick += kSpeedPerTap; };
    OnClick(Pemboglijdtwegknop, hurry, kRepeatable);
  });
  OnEvent("framerate_normaal", [this] {
    RemoveClick(Pemboglijdtwegknop);
    Flags(*Pemboslootjesneeuw).framesPerTick = 1;
    PlaySound("desperwerlang");
  });
  OnReachedEndOfAnimationLabel("Pembo_glijdt_naar_wak2", Pemboslootjesneeuw,
                               [this] { GotoNextStepNum(); });
}

// The close-up stays until the cat has touched the rabbit, and met the pike.
void Level5Orvel::LookIntoHole() {
  OpenPopupOnClick(takkenknop, "popupwak",
                   {.onOpenCallback = [this](Popup& hole) { ReachForRabbit(hole); }});
}

void Level5Orvel::ReachForRabbit(Popup& hole) {
  CanClosePopup(false);
  PlayOnClickAfter("Pembo_ziet_konijn", hole, hole.Get<Button>("Pemboknop"));
  OnReachedEndOfAnimationLabel("Pembo_raakt_konijn_aan", hole,
                               [this, popup = Handle<Popup>(&hole)] {
                                 CanClosePopup(true);
                                 OnClosePopup(*popup, [this] { GotoNextStepNum(); });
                               });
}

}  // namespace game
