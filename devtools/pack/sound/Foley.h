// The raw stuff of effects: things that are struck, that rush, whistle or creak. Each function
// takes the layer of a recipe that has the key of its name.
#pragma once

#include "pack/sound/Audio.h"
#include "pack/source/Yaml.h"

namespace pack {

// Partials that ring and die away: wood, metal, glass, bells.
Audio Strike(const Yaml& layer);
// A gliding band of noise: air, steam, blades, snow.
Audio Noise(const Yaml& layer);
// A gliding pure tone: whistles, birds, drips, beeps.
Audio Tone(const Yaml& layer);
// A surface that sticks and slips so many times a second, and the body that it shakes.
Audio Creak(const Yaml& layer);

}  // namespace pack
