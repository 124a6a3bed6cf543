// Random input of every kind, anywhere. It never confirms a reset or an exit.
#pragma once

namespace walk {

class Player;

// All fingers are up again when it ends.
void Monkey(Player& player, double seconds);

}  // namespace walk
