// Garden 5: the frozen ditch. Pembo chases a rat onto the ice, takes a lost toy in the ice hole for
// Toby, is rescued by Yvonne and her dog, and is carried home in a box. The game ends here.
#pragma once

#include <string>

#include "game/CustomFunctions.h"

namespace game {

class Level5Orvel : public CustomFunctions {
 public:
  Level5Orvel() : CustomFunctions("Level5OrvelMC") {}

  void Start() override;
  void SetStep(int step) override;

  // At the ditch
  Instance<Clip> Pemboslootjesneeuw{this, "Pemboslootjesneeuw"};  // the cat
  Instance<Clip> Pembo_treurt{this, "Pembo_treurt"};              // he grieves
  Instance<Clip> schaatser_man{this, "schaatser_man"};            // the skater who eats soup
  Instance<Clip> schaatser{this, "schaatser"};                    // a skater who passes
  Instance<Clip> laatste_schaatsers{this, "laatste_schaatsers"};  // the last skaters
  Instance<Clip> meisje{this, "meisje"};                          // the girl
  Instance<Clip> eenden{this, "eenden"};                          // ducks
  Instance<Clip> tak{this, "tak"};                                // the branch
  Instance<Clip> rat{this, "rat"};
  Instance<Clip> snuffelende_rat{this, "snuffelende_rat"};          // it sniffs
  Instance<Clip> erwtensoep{this, "erwtensoep"};                    // pea soup
  Instance<Clip> stukje_sneeuw{this, "stukje_sneeuw"};              // the snow above the pan
  Instance<Clip> rook{this, "rook"};                                // steam
  Instance<Clip> vuurfornuislinks{this, "vuurfornuislinks"};        // the left burner's flame
  Instance<Clip> vuurfornuisrechts{this, "vuurfornuisrechts"};      // the right burner's
  Instance<Clip> vuur_oven{this, "vuur_oven"};                      // the oven's
  Instance<Clip> griezeligesneeuwman{this, "griezeligesneeuwman"};  // the scary snowman
  Instance<Clip> wortelsleep{this, "wortelsleep"};                  // the carrot to drag
  Instance<Node> wortelplek{this, "wortelplek"};                    // where it goes
  Instance<Node> takplek{this, "takplek"};                          // where the branch goes
  Instance<Clip> stukje_brug{this, "stukje_brug"};                  // that piece of the bridge
  Instance<Clip> Yvonne_met_Joep{this, "Yvonne_met_Joep"};
  Instance<Clip> muts_Yvonne{this, "muts_Yvonne"};                      // her hat
  Instance<Clip> Yvonne_aan_begin_brug{this, "Yvonne_aan_begin_brug"};  // she waits at the bridge

  // In the box, and at home
  Instance<Clip> closeupPemboindoos{this, "closeupPemboindoos"};
  Instance<Clip> kortefade{this, "kortefade"};  // the short fade
  Instance<Clip> langefade{this, "langefade"};  // the long one
  Instance<Clip> Yvonne_slot{this, "Yvonne_slot"};
  Instance<Clip> Marleen_slot{this, "Marleen_slot"};
  Instance<Clip> Pembo_slot{this, "Pembo_slot"};

  Instance<Button> eendenknop{this, "eendenknop"};
  Instance<Button> takknop1{this, "takknop1"};      // the branch where it fell
  Instance<Button> takknop{this, "takknop"};        // the branch within reach
  Instance<Button> takkenknop{this, "takkenknop"};  // the twigs round the ice hole
  Instance<Button> schaatserknop{this, "schaatserknop"};
  Instance<Button> schaatsermoveknop{this, "schaatsermoveknop"};
  Instance<Button> schaatsermoveknop2{this, "schaatsermoveknop2"};
  Instance<Button> ratknop2{this, "ratknop2"};
  Instance<Button> meisjeknop{this, "meisjeknop"};
  Instance<Button> koekenzopieknop{this, "koekenzopieknop"};  // the stall's sign
  Instance<Button> ovenknop{this, "ovenknop"};
  Instance<Button> mutsknop{this, "mutsknop"};
  Instance<Button> wortelknop{this, "wortelknop"};
  Instance<Button> Pemboknop{this, "Pemboknop"};    // the cat on the bank, and at home
  Instance<Button> Pemboknop2{this, "Pemboknop2"};  // afloat
  Instance<Button> Pemboknop4{this, "Pemboknop4"};  // on the ice
  Instance<Button> Pemboglijdtwegknop{this, "Pemboglijdtwegknop"};  // sliding
  Instance<Button> Yvonneknop{this, "Yvonneknop"};
  Instance<Button> Yvonneknop2{this, "Yvonneknop2"};
  Instance<Button> Joepknop2{this, "Joepknop2"};
  Instance<Button> Joepknop3{this, "Joepknop3"};
  Instance<Button> Joepknop4{this, "Joepknop4"};

  bool& soepkoud = Saved("soepkoud", false);            // the snow has cooled the soup
  bool& schaatserweg = Saved("schaatserweg", false);    // the soup's eater has left
  bool& takverschoven = Saved("takverschoven", false);  // a skater has pushed the branch
  // The frames of the stove's knobs, between openings of its close-up.
  int& standknop1 = Saved("standknop1", 1);
  int& standknop2 = Saved("standknop2", 1);
  int& standknop3 = Saved("standknop3", 1);

 private:
  // Frames without labels.
  static constexpr int kAtRest = 1;
  static constexpr int kUnderWay = 2;

  void ListenForSounds();
  void OfferSign();
  void PlayFromRestOnClick(Node& button, Instance<Clip>& clip);
  void PlayOnClickAfter(const std::string& label, Clip& clip, Node& button, Handler<> also = {});

  void ArriveAtDitch();
  void OfferSoupEater();
  void OfferRat();
  void OfferGirl();
  void CookSoup();
  void OfferCarrot();
  void TakeCarrot();
  void ChaseRat();
  void Slide();
  void LookIntoHole();
  void ReachForRabbit(Popup& hole);

  // Level5Stove.cpp
  void OfferStove();
  void OnStoveOpened(Popup& stove);
  void OnStoveClosed(Popup& stove);
  void HideFlames();

  // Level5Rescue.cpp
  void Rescue();
  void OfferSkaters();
  void PushBranch();
  void OfferBranch();
  void OfferPhone();
  void SendJoep();
  void ShowBox();

  // Level5Home.cpp
  void ComeHome();
  void DeliverBox();
  void OpenBox();
  void WelcomeToby();
  void Say(Point where, const std::string& key, const std::string& voice, double seconds);
  void RollCredits();
};

}  // namespace game
