// Sets the credits' three columns in the selected language.
#pragma once

#include "game/Platform.h"

namespace game {

// A line with an underscore is a translation key. All of those but one are headings, which are
// drawn larger, over a blank line of their column.
void TranslateCreditsSheet(Clip& sheet);

}  // namespace game
