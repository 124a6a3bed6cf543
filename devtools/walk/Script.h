// Plays walks, line by line. docs/walks.md describes the language.
#pragma once

#include <iosfwd>
#include <string>

#include "walk/Player.h"

namespace walk {

// A Failure whose message begins with the file and line at which it happened.
class LineFailure : public Failure {
 public:
  using Failure::Failure;
};

void PlayFile(Player& player, const std::string& file);
// `file` is for messages, and for finding included walks.
void PlayText(Player& player, std::istream& text, const std::string& file);
void PlayText(Player& player, const std::string& text);

}  // namespace walk
