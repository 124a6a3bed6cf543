// Garden 5's rescue: the cat is afloat in a box. Skaters knock a branch to the bridge, Yvonne lays
// it down to the water, and Joep fetches the box.
#include "game/levelLogic/orvel/Level5Orvel.h"
#include "platform/time/Tween.h"

namespace game {
namespace {

constexpr double kSecondsBeforeMusic = 1.5;
constexpr double kSecondsBeforeSkaters = 5;

// A tapped skater swerves into the branch, and then recovers.
constexpr double kSwerveSeconds = 1.5;
constexpr double kSwerveX = 725;
constexpr double kSwerveDegrees = 27;
constexpr double kRecoverySeconds = 1;
constexpr double kRecoveryDegrees = -7;

// The music's fades.
constexpr double kSuspenseSeconds = 7;
constexpr double kReliefSeconds = 5;
constexpr double kDozeSeconds = 3;

constexpr int kBoxPicture = 2;

}  // namespace

void Level5Orvel::Rescue() {
  RemoveClick(mutsknop);
  RemoveClick(takkenknop);
  tak->SetVisible(true);
  GotoAndPlay(Pemboslootjesneeuw, "Pembo_bang");
  OnReachedEndOfAnimationLabel("Pembo_bang", Pemboslootjesneeuw, [this] {
    Cue("zoom_out");
    OnSecondsPassed(kSecondsBeforeMusic, [] { PlayMusic("kerstmuziekzonderintro"); });
    OnClick(Pemboknop2, [this] { GotoAndPlay(Pemboslootjesneeuw); });
    GotoAndPlay(Yvonne_met_Joep, "Yvonne_naar_brug2");
    OnSecondsPassed(kSecondsBeforeSkaters, [this] {
      stukje_brug->SetVisible(true);
      GotoAndPlay(laatste_schaatsers, kUnderWay);
    });
  });
  OfferSkaters();
  OnReachedEndOfAnimationLabel("Yvonne_naar_brug2", Yvonne_met_Joep, [this] { OfferPhone(); });
  SendJoep();
  OnReachedEndOfAnimationLabel("Yvonne_weg", Yvonne_met_Joep, [this] { ShowBox(); });
  OnEvent("einde", [this] { GotoNextStepNum(); });
}

// They come round until one of them has been tapped, on the way to the branch.
void Level5Orvel::OfferSkaters() {
  const auto offerFirst = [this] {
    OnClick(schaatsermoveknop, [this] {
      RemoveClick(takknop1);
      PushBranch();
    });
  };
  const auto offerSecond = [this] { OnClick(schaatsermoveknop2, [this] { PushBranch(); }); };
  const auto stopIfPushed = [this] {
    if (takverschoven) GotoAndStop(laatste_schaatsers, kAtRest);
  };
  OnEvent("schaatserknopzichtbaar", offerFirst, kPermanent);
  OnEvent(
      "schaatserknoponzichtbaar", [this] { RemoveClick(schaatsermoveknop); }, kPermanent);
  OnEvent("schaatserknop2zichtbaar", offerSecond, kPermanent);
  OnEvent(
      "schaatserknop2onzichtbaar", [this] { RemoveClick(schaatsermoveknop2); }, kPermanent);
  OnEvent("isdetakverschoven", stopIfPushed, kPermanent);
}

void Level5Orvel::PushBranch() {
  platform::Animate(*laatste_schaatsers, kSwerveSeconds).X(kSwerveX).Rotation(kSwerveDegrees);
  takverschoven = true;
  OnSecondsPassed(kSwerveSeconds, [this] {
    GotoAndPlay(tak, "tak_verder");
    platform::Animate(*laatste_schaatsers, kRecoverySeconds).Rotation(kRecoveryDegrees);
    OnClick(takknop, [this] { OfferBranch(); });
  });
}

void Level5Orvel::OfferBranch() {
  RemoveClick(Yvonneknop);
  GotoAndStop(tak, "tak_groot");
  OnDragTo(tak, takplek, [this] {
    GotoAndPlay(Yvonne_met_Joep, "Yvonne_heeft_tak");
    stukje_brug->SetVisible(false);
  });
}

// Yvonne has eyes only for her message, until it has been read.
void Level5Orvel::OfferPhone() {
  const auto disturb = [this] {
    if (!IsPlayingInLabel("Yvonne_bekijkt_bericht", Yvonne_aan_begin_brug)) {
      return GotoAndPlay(Yvonne_aan_begin_brug, "Yvonne_kijkt_naar_Joep");
    }
    const auto putAway = [this] { GotoAndPlay(Yvonne_aan_begin_brug, "mobiel_weg"); };
    OpenTextPopupOnClick(OpenPopup("popupmobielYvonne", putAway).Get<Button>("vertaalknop"),
                         "Dinner");
  };
  OnClick(Yvonneknop, disturb, RepeatableWhile([this] {
            return IsPlayingInLabel("Yvonne_naar_brug_klaar2", Yvonne_met_Joep);
          }));
}

// The timid dog has to be talked into every step of it.
void Level5Orvel::SendJoep() {
  PlayOnClickAfter("Yvonne_heeft_tak", Yvonne_met_Joep, Yvonneknop, [this] {
    startSneeuw();
    FadeMusicTo(0, kSuspenseSeconds);
  });

  const auto hesitate = [this] {
    GotoAndPlay(Yvonne_met_Joep, "Joep_twijfelt_sprong");
    OnClick(Joepknop2, [this] { GotoAndPlay(Yvonne_met_Joep, "Joep_springt"); });
  };
  OnReachedEndOfAnimationLabel("Joep_twijfelt_sprong", Yvonne_met_Joep, hesitate, kPermanent);

  PlayOnClickAfter("Joep_springt", Yvonne_met_Joep, Joepknop3, [this] {
    RemoveClick(Pemboknop2);  // the box is about to leave the water
    PlayMusic("cellomuziek3");
    FadeMusicTo(1, kReliefSeconds);
  });
  PlayOnClickAfter("naar_doos", Yvonne_met_Joep, Joepknop4);
  PlayOnClickAfter("naar_Yvonne", Yvonne_met_Joep, Yvonneknop2);
}

void Level5Orvel::ShowBox() {
  RemoveAllClicksOnMC();
  GotoAndStop(kBoxPicture);
  stopSneeuw();
  GotoAndPlay(closeupPemboindoos, kUnderWay);
  OnEvent("fade", [this] {
    FadeMusicTo(0, kDozeSeconds);
    GotoAndPlay(kortefade, kUnderWay);
  });
}

}  // namespace game
