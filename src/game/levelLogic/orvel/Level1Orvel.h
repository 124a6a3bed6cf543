// Garden 1: Marleen has eyes only for her new rabbit. Pembo meows, loses a contest of ears and
// tails, slaps the rabbit, and follows him out through the fence.
#pragma once

#include <string>

#include "game/CustomFunctions.h"

namespace game {

class Level1Orvel : public CustomFunctions {
 public:
  Level1Orvel() : CustomFunctions("Level1OrvelMC") {}

  void Start() override;
  void SetStep(int step) override;

  Instance<Clip> Marleen{this, "Marleen"};
  Instance<Clip> hoofd_Marleen{this, "hoofd_Marleen"};  // her head
  Instance<Clip> Pembo_en_Toby{this, "Pembo_en_Toby"};
  Instance<Clip> Pembo_kijkt_naar_Marleen{this, "Pembo_kijkt_naar_Marleen"};  // he watches her
  Instance<Clip> Toby_ontsnapt{this, "Toby_ontsnapt"};                        // the escape
  Instance<Clip> engel1{this, "engel1"};                                      // angel
  Instance<Clip> engel2{this, "engel2"};
  Instance<Clip> kerstklokjeMarleen{this, "kerstklokjeMarleen"};  // the bell in the tree
  Instance<Clip> rook_uit_schuurtje{this, "rook_uit_schuurtje"};  // smoke from the shed
  Instance<Clip> kaarsje2{this, "kaarsje2"};                      // candle
  Instance<Clip> vlammetje{this, "vlammetje"};                    // flame

  Instance<Button> Marleenknop{this, "Marleenknop"};
  Instance<Button> pemboknop{this, "pemboknop"};    // the cat on the bench, and on the path
  Instance<Button> katKnop{this, "katKnop"};        // the cat in the contest
  Instance<Button> Pembo_knop{this, "Pembo_knop"};  // the cat by the tree
  Instance<Button> konijnKnop{this, "konijnKnop"};  // the rabbit
  Instance<Button> engelknop1{this, "engelknop1"};
  Instance<Button> engelknop2{this, "engelknop2"};
  Instance<Button> kerstboomklokjeknop{this, "kerstboomklokjeknop"};
  Instance<Button> kerstbalgeheimknop{this, "kerstbalgeheimknop"};  // the ball with the secret

  int& pembomiauw = Saved("pembomiauw", 0);                   // meows so far
  int& loopsplayed = Saved("loopsplayed", 0);                 // rounds of the rabbit's ears
  bool& pembobijkerstbal = Saved("pembobijkerstbal", false);  // the cat sits at the tree ball

 private:
  void OfferDecorations();
  void PlayOnClick(Node& button, Clip& clip);
  void Say(Point where, const std::string& key, double seconds, int tail);

  void BegForAttention();
  void OfferMeow();
  void Meow();
  void MeetToby();
  void GetAcquainted();
  void CompareEars();
  void CompareTails();
  void AnswerWithTail();
  void Slap();
  void FollowToby();
  void ShowEscape();
  void StopToThink();

  void OnTreeBallOpened(Popup& closeUp);
  void LeadCatToBall(Popup& closeUp);
  void MeetGreenCat(Popup& closeUp);
  void PlayCloseUpOnClick(Popup& closeUp, const char* button);

  bool& mayMeow_ = Saved("mayMeow", true);
};

}  // namespace game
