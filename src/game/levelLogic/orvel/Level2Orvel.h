// Garden 2: Xander sets off rockets until the neighbours tell him to stop. Their message is on a
// flat, locked phone, whose code is on a bottle that only a bang and the fallen lights reveal.
#pragma once

#include <array>

#include "game/CustomFunctions.h"

namespace game {

class Level2Orvel : public CustomFunctions {
 public:
  static constexpr int kLampGroups = 5;

  Level2Orvel() : CustomFunctions("Level2OrvelMC") {}

  void Start() override;
  void SetStep(int step) override;

  Instance<Clip> Xander{this, "Xander"};
  Instance<Clip> Chantalle{this, "Chantalle"};
  Instance<Clip> konijn{this, "konijn"};  // the rabbit
  Instance<Clip> Pembo4{this, "Pembo4"};
  Instance<Clip> hondje2{this, "hondje2"};                    // the little dog
  Instance<Clip> lichtsnoer2{this, "lichtsnoer2"};            // the light string
  Instance<Clip> hint_lichtbollen{this, "hint_lichtbollen"};  // the globes show its order
  Instance<Clip> vuurpijl{this, "vuurpijl"};                  // the rocket and its bottle
  Instance<Clip> peuk{this, "peuk"};                          // the butt
  Instance<Clip> peuk_geheim{this, "peuk_geheim"};            // the butt of the secret
  Instance<Clip> peukplek{this, "peukplek"};                  // the dragon's fuse
  Instance<Clip> mobiel_sleep{this, "mobiel_sleep"};          // the flat phone
  Instance<Clip> mobielplek{this, "mobielplek"};              // the charger
  Instance<Clip> mobiel_en_snoer{this, "mobiel_en_snoer"};    // the phone, charging
  Instance<Clip> deur{this, "deur"};                          // the shed's door
  Instance<Clip> rugzak{this, "rugzak"};                      // the backpack
  Instance<Clip> Marjolein_en_kerstboom{this, "Marjolein_en_kerstboom"};

  Instance<Button> Xanderknop{this, "Xanderknop"};          // standing
  Instance<Button> Xanderknop2{this, "Xanderknop2"};        // crouching by the rocket
  Instance<Button> Chantalleknop{this, "Chantalleknop"};    // on the gatepost
  Instance<Button> Chantalleknop2{this, "Chantalleknop2"};  // on the roof
  Instance<Button> konijnknop{this, "konijnknop"};          // at the sprouts
  Instance<Button> konijnknop2{this, "konijnknop2"};        // in the middle of the garden
  Instance<Button> konijnknop3{this, "konijnknop3"};        // in the shed
  Instance<Button> Pemboknop{this, "Pemboknop"};
  std::array<Instance<Button>, kLampGroups> lampjesknop{{{this, "lampjesknop1"},
                                                         {this, "lampjesknop2"},
                                                         {this, "lampjesknop3"},
                                                         {this, "lampjesknop4"},
                                                         {this, "lampjesknop5"}}};
  Instance<Button> flescloseupknop{this, "flescloseupknop"};  // the fallen bottle
  Instance<Button> mobieluitknop{this, "mobieluitknop"};      // the flat phone
  Instance<Button> mobielknop{this, "mobielknop"};            // the charged phone
  Instance<Button> peuk_geheimknop{this, "peuk_geheimknop"};
  Instance<Button> chinesedraakknop{this, "chinesedraakknop"};  // the dragon firework
  Instance<Button> kerststalknop{this, "kerststalknop"};        // the nativity

  int& lampenvolgorde = Saved("lampenvolgorde", 0);       // lamp groups tapped in the right order
  bool& lampjesinboom = Saved("lampjesinboom", true);     // the string still hangs in the tree
  bool& flesomgevallen = Saved("flesomgevallen", false);  // the bottle lies on its side
  bool& codegezien = Saved("codegezien", false);          // the bottle's label has been seen
  bool& Pemboalintuingeweest =
      Saved("Pemboalintuingeweest", false);  // the cat has been in the garden
  bool& konijninmiddentuin =
      Saved("konijninmiddentuin", false);  // the rabbit sits in the middle of the garden
  int& vuurpijlenafgestoken = Saved("vuurpijlenafgestoken", 0);  // rockets so far

 private:
  // What has been typed since the keypad was last empty.
  struct Entry {
    size_t position = 0;
    size_t right = 0;
  };

  void OfferCloseUps();
  void PlayOnClick(Node& button, Clip& clip, const char* restLabel, const FrameRef& goal);

  void OfferFlatPhone();
  void OfferChantalle();
  void OfferLamps();
  void TapLamps(int group);
  void DropLightString();
  void LightUpBottle();
  void ScareRabbit();

  void FireRockets();
  void TapXander(Node& button, const char* restLabel, const char* actLabel);
  void ShowBottle(int frameToShow);
  void LetCatIn();
  void Bang();
  void WatchAndTidyUp();

  void OfferKeypad(Popup& phone);
  void TypeDigit(Popup& phone, int digit);
  void ShowChat(Popup& phone);

  void PackUp();
  void OfferSecret();
  void LightDragon();

  Entry entry_;
};

}  // namespace game
