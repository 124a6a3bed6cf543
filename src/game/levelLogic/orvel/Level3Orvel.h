// Garden 3, at dusk. Pembo frightens Joep, courts Chantalle and follows Toby into the shed, which
// is locked. Janko's card shows how to light the tree, and the lit tree shows the lock's code.
// The ball puzzle is in Level3OrvelTree.cpp and the lock in Level3OrvelLock.cpp.
#pragma once

#include <string>
#include <vector>

#include "game/CustomFunctions.h"

namespace game {

class Level3Orvel : public CustomFunctions {
 public:
  Level3Orvel() : CustomFunctions("Level3OrvelMC") {}

  void Start() override;
  void SetStep(int step) override;

 private:
  enum Step { kMeetJoep = 1, kBehindTheShed, kLockedIn, kLetOut };

  void PlayEventSounds();
  void OfferCloseUps();
  void OpenWithSnowOnClick(Node& button, std::string popupClass);
  void NudgeSnow();

  void MeetJoep();
  void OfferMistletoeAndCandle();
  void ScareJoep();
  void HoldStillForTheLights();

  void GoBehindTheShed();
  void Court();
  void TakeMistletoe();
  void KissUnderMistletoe();
  void BreakOffCourting();

  void ClimbIntoTheShed();
  void OfferBell(Popup& popup);
  void DeliverCard();
  void ReadCard(Popup& popup);
  void LetJankoDrink();

  void LetOut();

  // Level3OrvelTree.cpp
  void OpenTree(Popup& popup);
  void startBallenSleepPuzzel(Popup& popup);  // the ball-dragging puzzle
  void SolveTree(Popup& popup);

  // Level3OrvelLock.cpp
  void OpenLock(Popup& popup);
  void CallAnimalsToTheWindow();
  void SetUpWheel(Popup& popup, int number, int& digit);
  bool WheelsShowCode() const;
  void Unlock(Popup& popup);

  bool& Pemboinschuur = Saved("Pemboinschuur", false);            // the cat is in the shed
  bool& sneeuwvalt = Saved("sneeuwvalt", false);                  // it has begun to snow
  bool& allesneeuwgevallen = Saved("allesneeuwgevallen", false);  // all the snow has fallen
  bool& Jankogevallen = Saved("Jankogevallen", false);            // Janko has fallen
  bool& mistletoegevonden = Saved("mistletoegevonden", false);    // the mistletoe has been taken
  bool& kerstboomlichtjesaan = Saved("kerstboomlichtjesaan", false);  // the tree lights are on
  bool& puzzelopgelost = Saved("puzzelopgelost", false);              // the balls hang right
  bool& kerstkaartJankogezien =
      Saved("kerstkaartJankogezien", false);  // Janko's card has been read
  int& telop1 = Saved("telop1", 0);           // the digits on the lock's wheels
  int& telop2 = Saved("telop2", 0);
  int& telop3 = Saved("telop3", 0);
  int& telop4 = Saved("telop4", 0);
  std::vector<int>& saveBallen = Saved(
      "saveBallen", std::vector<int>{});  // the hook of each ball, between openings of the tree

  Instance<Clip> Pembo3{this, "Pembo3"};
  Instance<Clip> Pembo_kijkt_rond3{this, "Pembo_kijkt_rond3"};                // looks around
  Instance<Clip> Pembo_kijkt_naar_raampje{this, "Pembo_kijkt_naar_raampje"};  // at the hatch
  Instance<Clip> krolse_Pembo{this, "krolse_Pembo"};                          // in love
  Instance<Clip> konijn_springt_naar_raam{this, "konijn_springt_naar_raam"};  // Toby, in the shed
  Instance<Clip> Chantalle3{this, "Chantalle3"};
  Instance<Clip> Chantalle_kijkt_naar_beneden3{this, "Chantalle_kijkt_naar_beneden3"};
  Instance<Clip> krolse_witte_kat{this, "krolse_witte_kat"};
  Instance<Clip> Yvonne{this, "Yvonne"};
  Instance<Clip> kaarsje{this, "kaarsje"};  // her candle
  Instance<Clip> Janko{this, "Janko"};
  Instance<Clip> buren{this, "buren"};  // the neighbours' window
  Instance<Clip> vrouw_pianist_van_voren{this, "vrouw_pianist_van_voren"};
  Instance<Clip> Marjolein_en_kerstboom{this, "Marjolein_en_kerstboom"};  // with her tree
  Instance<Clip> mistletoe{this, "mistletoe"};
  Instance<Clip> mistletoe_aan_plafond{this, "mistletoe_aan_plafond"};  // hanging
  Instance<Clip> verlepte_mistletoe{this, "verlepte_mistletoe"};        // wilted
  Instance<Node> mistletoeplek{this, "mistletoeplek"};                  // where it goes
  Instance<Clip> vuilniszak{this, "vuilniszak"};                        // rubbish bag
  Instance<Clip> ruiten{this, "ruiten"};                                // panes
  Instance<Clip> zak_met_vuurwerk{this, "zak_met_vuurwerk"};            // bag of fireworks
  Instance<Clip> schuurdeur{this, "schuurdeur"};                        // shed door
  Instance<Clip> deurslot{this, "deurslot"};                            // its lock
  Instance<Clip> tuindeur{this, "tuindeur"};                            // garden door
  Instance<Clip> kerstkaart{this, "kerstkaart"};                        // the card's delivery
  Instance<Clip> sneeuw{this, "sneeuw"};                                // the lying snow

  Instance<Button> Pemboknop{this, "Pemboknop"};
  Instance<Button> Pemboknop2{this, "Pemboknop2"};
  Instance<Button> Pemboknop3{this, "Pemboknop3"};
  Instance<Button> PemboYvonneknop{this, "PemboYvonneknop"};
  Instance<Button> Chantalleknop{this, "Chantalleknop"};
  Instance<Button> Chantalleknop2{this, "Chantalleknop2"};
  Instance<Button> Chantalleknop3{this, "Chantalleknop3"};
  Instance<Button> Yvonneknop{this, "Yvonneknop"};
  Instance<Button> kaarsjeknop{this, "kaarsjeknop"};
  Instance<Button> Jankoknop{this, "Jankoknop"};
  Instance<Button> vrouwknop{this, "vrouwknop"};
  Instance<Button> mistletoeknop{this, "mistletoeknop"};
  Instance<Button> ruitbreekknop{this, "ruitbreekknop"};
  Instance<Button> vuurpijlcloseupknop{this, "vuurpijlcloseupknop"};
  Instance<Button> kerstkaartknop{this, "kerstkaartknop"};
  Instance<Button> klokjeknop{this, "klokjeknop"};
  Instance<Button> groenerodebalknop{this, "groenerodebalknop"};
  Instance<Button> rozekerstkaartcloseupknop{this, "rozekerstkaartcloseupknop"};
  Instance<Button> kerststalcloseupknop{this, "kerststalcloseupknop"};
  Instance<Button> kerstboomcloseupknop{this, "kerstboomcloseupknop"};
  Instance<Button> deurslotknop{this, "deurslotknop"};
};

}  // namespace game
