/*
 * Plays the first garden as a chain of six steps, each a function that starts animations and
 * registers the clicks and events that lead on. SetStep picks the function, and the last callback
 * of a step calls GotoNextStepNum; the final step ends in CompletedLevel instead. Most listeners
 * wait for the end of a labelled part of an animation, so the labels in the clips and the names
 * here must agree. Beside the chain runs the tree ball's close-up, which holds the secret only
 * while pembobijkerstbal is set.
 */
#include "game/levelLogic/orvel/Level1Orvel.h"

#include "game/elements/TextBubble.h"

namespace game {
namespace {

// The numbers follow the order of play.
enum Step { kMeows = 1, kMeeting, kEars, kTails, kSlap, kEscape };

constexpr int kMeowsNeeded = 2;
constexpr int kEarLoops = 7;

constexpr double kSecondsBeforeHint = 5;
constexpr double kSpeechSeconds = 3;
constexpr double kThoughtSeconds = 4;

constexpr Point kCatOnBench{585, 398};
constexpr Point kMarleensHead{741, 317};
constexpr Point kCatOnPath{800, 500};

constexpr int kSpeechTail = 3;
constexpr int kHintTail = 7;
constexpr int kThoughtTail = 8;

// Frames without labels.
constexpr int kAtRest = 1;
constexpr int kCatWatching = 2;
constexpr int kEscapePicture = 2;
constexpr int kBallAlone = 1;
constexpr int kBallWithCat = 2;

}  // namespace

void Level1Orvel::Start() {
  CustomFunctions::Start();
  PlayMusic("This_Could_be_Orvel_soft");
  // Here the event and the sound have different names; in the loop below they are the same.
  PlaySoundOnEvent("katmauw", "katmauw2");
  for (const char* name : {"meisjeslach", "belletje", "thud"}) PlaySoundOnEvent(name, name);
  SetStep(kMeows);
}

void Level1Orvel::SetStep(int step) {
  CustomFunctions::SetStep(step);
  switch (step) {
    case kMeows:
      // Set up with the first step only; the later steps do not offer the decorations again.
      OfferDecorations();
      return BegForAttention();
    case kMeeting:
      return MeetToby();
    case kEars:
      return CompareEars();
    case kTails:
      return CompareTails();
    case kSlap:
      return Slap();
    case kEscape:
      return FollowToby();
  }
}

void Level1Orvel::OfferDecorations() {
  OpenPopupOnClick(kerstbalgeheimknop, "popupkerstbalgeheim",
                   {.onOpenCallback = [this](Popup& closeUp) { OnTreeBallOpened(closeUp); }});
  PlayOnClick(engelknop1, engel1);
  PlayOnClick(engelknop2, engel2);
  PlayOnClick(kerstboomklokjeknop, kerstklokjeMarleen);
}

// For a clip that comes to rest on its first frame again.
void Level1Orvel::PlayOnClick(Node& button, Clip& clip) {
  const Handle<Clip> toy = &clip;
  // A tap counts only while the clip rests on frame 1, so a running animation is not started over.
  // A clip that stopped on another frame could not be played again.
  OnClick(
      button, [this, toy] { GotoAndPlay(*toy); },
      RepeatableWhile([toy] { return toy->CurrentFrame() == kAtRest; }));
}

void Level1Orvel::Say(Point where, const std::string& key, double seconds, int tail) {
  CreateTextBubble(where.x, where.y, key, {.secondsToExist = seconds}).SetTail(tail);
}

// Each meow makes Marleen look up, and then cuddle the rabbit instead. Twice is enough.
void Level1Orvel::BegForAttention() {
  // Neither the hint nor the click on the cat exists before this delay is over.
  OnSecondsPassed(kSecondsBeforeHint, [this] { OfferMeow(); });

  const auto cuddle = [this] {
    GotoAndPlay(Marleen, "Marleen_bekijkt_Toby");
    GotoAndStop(Pembo_en_Toby, kCatWatching);
    GotoAndPlay(Pembo_kijkt_naar_Marleen, "Pembo_wordt_groen");
    mayMeow_ = false;
  };
  // Permanent, as is the listener for the end of the label, because the pair runs once for every
  // round of looking and cuddling.
  OnEvent("Marleen_pakt_Toby", cuddle, kPermanent);

  const auto afterCuddle = [this] {
    // After one meow the count is 1, so both clips go back to their first frame and another round
    // begins. After the second it is 2, and the next step follows. A cuddle without a meow changes
    // no count and just repeats the round.
    if (pembomiauw >= kMeowsNeeded) {
      RemoveClick(pemboknop);
      GotoNextStepNum();
    } else {
      GotoAndStop(Pembo_en_Toby, kAtRest);
      GotoAndPlay(Marleen, kAtRest);
    }
    // Set for the first time since the last meow or cuddle, so the cat can be clicked again from
    // here on.
    mayMeow_ = true;
  };
  OnReachedEndOfAnimationLabel("Marleen_bekijkt_Toby", Marleen, afterCuddle, kPermanent);
}

void Level1Orvel::OfferMeow() {
  const Handle<TextBubble> hint =
      &CreateTextBubble(kCatOnBench.x, kCatOnBench.y, "Level1_firstClick");
  hint->SetTail(kHintTail);

  const auto meow = [this, hint] {
    RemoveTextBubble(hint);
    Meow();
  };
  OnClick(pemboknop, meow, RepeatableWhile([this] {
            // The labels cover the time in which either animation is playing. The flag covers the
            // stretch between them, from the end of the meow to the end of the cuddle, so that
            // each round counts one meow.
            return !IsPlayingInLabel("Pembo_miauwt", Pembo_en_Toby) &&
                   !IsPlayingInLabel("Marleen_bekijkt_Toby", Marleen) && mayMeow_;
          }));
}

void Level1Orvel::Meow() {
  mayMeow_ = false;
  PlaySound("katmauw2");
  GotoAndPlay(Pembo_en_Toby, "Pembo_miauwt");
  ++pembomiauw;
  OnReachedEndOfAnimation(Pembo_en_Toby, [this] {
    // Marleen may already have turned to the rabbit when the meow ends; then her head is left
    // alone.
    if (IsPlayingInLabel("Marleen_bekijkt_Toby", Marleen)) return;
    GotoAndPlay(hoofd_Marleen, "Marleen_kijkt_naar_Pembo");
  });
}

// The cat leaves the bench, and Marleen sets the rabbit down in front of him.
void Level1Orvel::MeetToby() {
  GotoAndPlay(Pembo_en_Toby, "Pembo_springt_van_bank");
  GotoAndPlay(Marleen, "Toby_op_grond");
  // The click on Marleen is offered only when this part has ended, and it plays her on from there.
  OnReachedEndOfAnimationLabel("Toby_op_grond", Marleen, [this] {
    OnClick(Marleenknop, [this] { GotoAndPlay(Marleen); });
    OnEvent("pembomeettoby", [this] {
      PlaySound("PembomeetToby2");
      Say(kMarleensHead, "Pembo_meet_Toby", kSpeechSeconds, kSpeechTail);
      Cue("zoom_out_meet_toby");
    });
    // Waits for the end of her whole animation, not of a label; the speech before it hangs on an
    // event on the way.
    OnReachedEndOfAnimation(Marleen, [this] { GetAcquainted(); });
  });
}

void Level1Orvel::GetAcquainted() {
  GotoAndPlay(Pembo_en_Toby, "kennismaking");
  // Her click stays until the two animals have met, and is taken away before the next step.
  OnReachedEndOfAnimationLabel("kennismaking", Pembo_en_Toby, [this] {
    RemoveClick(Marleenknop);
    GotoNextStepNum();
  });
}

// The cat shows his ears as often as he likes; the rabbit's answer ends the round.
void Level1Orvel::CompareEars() {
  Cue("zoom_instruction");
  OnEvent(
      "MarleenkijktnaarPembo", [this] { GotoAndStop(Marleen, "Marleen_kijkt_naar_Pembo"); },
      kPermanent);
  OnEvent(
      "MarleenkijktnaarToby", [this] { GotoAndStop(Marleen, "Marleen_kijkt_naar_Toby"); },
      kPermanent);

  const auto catShows = [this] {
    // While the cat shows his ears the rabbit cannot answer; offerAnswer gives the click back when
    // the label ends. Listening permanently makes this work for each repetition.
    RemoveClick(konijnKnop);
    GotoAndPlay(Pembo_en_Toby, "Pembo_demonstreert_oren");
  };
  OnClick(katKnop, catShows, RepeatableWhile([this] {
            return !IsPlayingInLabel("Pembo_demonstreert_oren", Pembo_en_Toby);
          }));

  const auto offerAnswer = [this] {
    OnClick(konijnKnop, [this] {
      // Once the rabbit answers, the cat can no longer interrupt him.
      RemoveClick(katKnop);
      GotoAndPlay(Pembo_en_Toby, "konijn_demonstreert_oren");
    });
  };
  OnReachedEndOfAnimationLabel("Pembo_demonstreert_oren", Pembo_en_Toby, offerAnswer, kPermanent);

  const auto countLoop = [this] {
    // Counted from zero, the first six events send the animation back to the loop and the seventh
    // goes on to the next step.
    if (++loopsplayed < kEarLoops) return GotoAndPlay(Pembo_en_Toby, "loop_oren");
    RemoveClick(katKnop);
    // The listener is permanent, so it has to be removed, or a further event would count on and
    // move the step again.
    RemoveEvent("playedlooporen");
    GotoNextStepNum();
  };
  OnEvent("playedlooporen", countLoop, kPermanent);
}

// Now the rabbit goes first, and the cat's answer makes Marleen laugh at him.
void Level1Orvel::CompareTails() {
  GotoAndStop(Pembo_en_Toby, "staart");
  // She laughs at the start as well. The listener that ends the step is registered only in
  // AnswerWithTail, so this laugh does not end it.
  GotoAndPlay(Marleen, "Marleen_lacht");

  const auto rabbitShows = [this] {
    // The same exchange as with the ears, with the roles reversed: the one who answers is blocked
    // until the showing has ended.
    RemoveClick(katKnop);
    GotoAndPlay(Pembo_en_Toby, "konijn_demonstreert_staart");
  };
  OnClick(konijnKnop, rabbitShows, RepeatableWhile([this] {
            return !IsPlayingInLabel("konijn_demonstreert_staart", Pembo_en_Toby);
          }));

  const auto offerAnswer = [this] { OnClick(katKnop, [this] { AnswerWithTail(); }); };
  OnReachedEndOfAnimationLabel("konijn_demonstreert_staart", Pembo_en_Toby, offerAnswer,
                               kPermanent);
}

void Level1Orvel::AnswerWithTail() {
  RemoveClick(konijnKnop);
  GotoAndPlay(Pembo_en_Toby, "Pembo_demonstreert_staart");
  OnEvent("Marleen_lacht", [this] { GotoAndPlay(Marleen, "Marleen_lacht"); });
  // The step ends with the laugh, not with the cat's own animation.
  OnReachedEndOfAnimationLabel("Marleen_lacht", Marleen, [this] { GotoNextStepNum(); });
}

// The slap, the scolding, and the rabbit who leaves while nobody is looking.
void Level1Orvel::Slap() {
  Cue("zoom_instruction_end");
  OnClick(konijnKnop, [this] {
    GotoAndPlay(Pembo_en_Toby, "Pembo_geeft_mep");
    // The next step begins when the slap's label ends. The events below belong to the scolding and
    // the search that go with it.
    OnReachedEndOfAnimationLabel("Pembo_geeft_mep", Pembo_en_Toby, [this] {
      RemoveClick(konijnKnop);
      GotoNextStepNum();
    });
  });

  const auto startle = [this] {
    PlaySound("desperwerkort");
    GotoAndPlay(Marleen, "Marleen_geschrokken");
  };
  OnEvent("pembogeeftmep", startle, kPermanent);
  OnEvent("Pembobehave", [this] {
    PlaySound("Pembobehave2");
    Say(kMarleensHead, "Pembo_behave", kSpeechSeconds, kSpeechTail);
  });
  // From here until the click in FollowToby, opening the tree ball shows the cat beside it and so
  // gives access to the secret.
  OnEvent("pembobijkerstbal", [this] { pembobijkerstbal = true; });
  OnEvent("Marleen_zoekt_Toby", [this] {
    GotoAndStop(Marleen, "Marleen_zoekt_Toby");
    Cue("zoom_out");
  });
}

void Level1Orvel::FollowToby() {
  OnClick(Pembo_knop, [this] {
    GotoAndPlay(Pembo_en_Toby);
    // The cat moves on, so a close-up opened from now on shows the ball alone.
    pembobijkerstbal = false;
    OnReachedEndOfAnimation(Pembo_en_Toby, [this] { ShowEscape(); });
  });
}

// On the path behind the gardens the cat stops to think, and then goes on into the next one.
void Level1Orvel::ShowEscape() {
  // Clears the clicks of the garden before the picture changes; the one click needed on the path
  // is registered afterwards by StopToThink.
  RemoveAllClicksOnMC();
  GotoAndStop(*this, kEscapePicture);
  OnReachedEndOfAnimation(Toby_ontsnapt, [this] { StopToThink(); });
  // The level is completed by an event in the animation, which StopToThink sets going again, and
  // not by the animation's end.
  OnEvent("startFade", [this] { CompletedLevel(); });
}

void Level1Orvel::StopToThink() {
  Say(kCatOnPath, "weird_neighbors", kThoughtSeconds, kThoughtTail);
  // The wait equals the life of the bubble, so the click is offered when the thought has been
  // shown in full.
  OnSecondsPassed(kThoughtSeconds,
                  [this] { OnClick(pemboknop, [this] { GotoAndPlay(Toby_ontsnapt); }); });
}

void Level1Orvel::OnTreeBallOpened(Popup& closeUp) {
  // Decided anew at each opening, as the flag can change between two of them.
  if (pembobijkerstbal) return LeadCatToBall(closeUp);
  GotoAndStop(closeUp, kBallAlone);
  PlayOnClick(closeUp.Get<Button>("klinkklokjeknop"),
              closeUp.Get<Clip>("kerstklokje_bij_kerstbal1"));
}

// The secret: the bell makes the cat look into the ball, where a green cat looks back.
void Level1Orvel::LeadCatToBall(Popup& closeUp) {
  // The listeners below run after this call, so they keep a handle to the close-up.
  const Handle<Popup> popup = &closeUp;
  GotoAndStop(closeUp, kBallWithCat);
  // The bell starts a chain: its clip sends Pembo_hoort_klokje, which plays the close-up; after
  // Pembo_ziet_bal a tap plays it on; the end of Pembo_naar_kerstbal opens the secret; one more
  // tap leads to Pembo_terug, which closes the close-up.
  OnClick(closeUp.Get<Button>("klinkklokjeknop2"), [this, popup] {
    GotoAndPlay(popup->Get<Clip>("kerstklokje_bij_kerstbal_en_Pembo"));
    // From the first ring the player cannot close the close-up, so the chain is not broken off
    // halfway. ClosePopup at the end of Pembo_terug finishes it.
    CanClosePopup(false);
  });
  OnEvent("Pembo_hoort_klokje", [this, popup] { GotoAndPlay(*popup); });
  OnReachedEndOfAnimationLabel("Pembo_ziet_bal", closeUp, [this, popup] {
    PlayCloseUpOnClick(*popup, "kerstbalgeheimknop2");
  });
  OnReachedEndOfAnimationLabel("Pembo_naar_kerstbal", closeUp,
                               [this, popup] { MeetGreenCat(*popup); });
  OnReachedEndOfAnimationLabel("Pembo_terug", closeUp, [this] { ClosePopup(); });
}

// Once the secret is found the close-up cannot be opened again; a tap sends the cat back.
void Level1Orvel::MeetGreenCat(Popup& closeUp) {
  OpenSecretPopup("popupgroenekat");
  RemoveClick(kerstbalgeheimknop);
  // Registered here, when the cat has reached the ball, because the close-up must not play on
  // before that.
  PlayCloseUpOnClick(closeUp, "kerstbalgeheimknop3");
}

// A tap on the close-up's hot spot plays it on from where it stopped.
void Level1Orvel::PlayCloseUpOnClick(Popup& closeUp, const char* button) {
  OnClick(closeUp.Get<Button>(button),
          [this, popup = Handle<Popup>(&closeUp)] { GotoAndPlay(*popup); });
}

}  // namespace game
