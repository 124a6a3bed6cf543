// Follows a recipe: makes its layers, treats them, and lays them together at their times.
#pragma once

#include <map>
#include <string>

#include "pack/sound/Audio.h"
#include "pack/source/Yaml.h"

namespace pack {

using Recipes = std::map<std::string, Yaml>;

// All the text that the sound depends on: its recipe, the recipes that it uses, and their scores.
// Fails at an unknown name, a missing score and a recipe that uses itself.
std::string GatherSources(const Recipes& recipes, const Yaml& recipe);

// The finished sound: mixed, looped if it is music, and levelled.
Audio MixSound(const Recipes& recipes, const Yaml& recipe);

}  // namespace pack
