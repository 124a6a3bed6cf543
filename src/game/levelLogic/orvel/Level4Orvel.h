// Garden 4: Pembo and Toby leave the shed, dance, play hide and seek, and are parted.
#pragma once

#include "game/CustomFunctions.h"

namespace game {

class Level4Orvel : public CustomFunctions {
 public:
  Level4Orvel() : CustomFunctions("Level4OrvelMC") {}

  void Start() override;
  void SetStep(int step) override;

  Instance<Clip> schuurdeursneeuw{this, "schuurdeursneeuw"};  // the snowed-in shed door
  Instance<Clip> Pembo_uit_schuur{this, "Pembo_uit_schuur"};  // out of the shed, and the polka
  Instance<Clip> spel{this, "spel"};                          // the game in the snow, and the fall
  Instance<Clip> verstoppertje{this, "verstoppertje"};        // hide and seek
  Instance<Clip> fade_verstoppertje{this, "fade_verstoppertje"};
  Instance<Clip> wals{this, "wals"};  // the waltz
  Instance<Clip> Peter{this, "Peter"};
  Instance<Clip> Peter_staat{this, "Peter_staat"};                      // standing at the window
  Instance<Clip> keukendeur{this, "keukendeur"};                        // the kitchen door
  Instance<Clip> voetstappen{this, "voetstappen"};                      // footprints
  Instance<Clip> verhoudingen{this, "verhoudingen"};                    // never shown
  Instance<Clip> uil_met_draaiende_kop{this, "uil_met_draaiende_kop"};  // the owl

  Instance<Button> Pemboknop{this, "Pemboknop"};
  Instance<Button> Pembouitsneeuwknop{this, "Pembouitsneeuwknop"};      // the cat in the snow
  Instance<Button> konijnknop{this, "konijnknop"};                      // the rabbit, hidden
  Instance<Button> konijngaatzoekenknop{this, "konijngaatzoekenknop"};  // the rabbit, counting
  Instance<Button> Pemboknop2{this, "Pemboknop2"};                      // the cat, hidden
  Instance<Button> Peterknop{this, "Peterknop"};
  Instance<Button> uilknop{this, "uilknop"};
  Instance<Button> kerststalcloseupknop{this, "kerststalcloseupknop"};  // the nativity

 private:
  void StartSounds();
  void HideKittenInCrib(Popup& nativity);

  void LeaveShed();
  void PemboSeeks();
  void TobySeeks();
  void PeterWatches();
  void Waltz();
  void PartFriends();

  void OfferPemboInSnow(const std::string& comingOut);
};

}  // namespace game
