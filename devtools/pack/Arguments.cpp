/*
 * Sorts the words of a command line, in one pass, into plain words and options with their values.
 * The constructor refuses unknown options, but values stay text until they are asked for, so a
 * malformed number is noticed only in Number.
 */
#include "pack/Arguments.h"

#include <set>
#include <sstream>
#include <stdexcept>

namespace pack {
namespace {

// An option has to be in one of these sets to be accepted. Those here take no value, while those
// in kOptions use up the next word.
const std::set<std::string> kSwitches{"--hotspots", "--bones", "--help"};
const std::set<std::string> kOptions{"--content", "--cache", "--only", "--frame",
                                     "--after",   "--count", "--with", "--area",
                                     "--scale",   "--paper", "--over"};

}  // namespace

Arguments::Arguments(const std::vector<std::string>& words) {
  for (auto word = words.begin(); word != words.end(); ++word) {
    if (!word->starts_with("--")) {
      plain_.push_back(*word);
    } else if (kSwitches.contains(*word)) {
      // Stores an empty value, which is enough for Has.
      options_[*word];
    } else if (kOptions.contains(*word) && word + 1 != words.end()) {
      // The next word is taken whatever it looks like, and skipped. When an option is repeated,
      // its last value stays.
      options_[*word] = word[1];
      ++word;
    } else {
      throw std::invalid_argument(*word + " is no option, or lacks its value; see --help");
    }
  }
}

std::string Arguments::Text(const std::string& option, const std::string& otherwise) const {
  return Has(option) ? options_.at(option) : otherwise;
}

double Arguments::Number(const std::string& option, double otherwise) const {
  double number = otherwise;
  if (Has(option) && !(std::istringstream(Text(option)) >> number)) {
    throw std::invalid_argument(option + " takes a number");
  }
  return number;
}

// "a,,b" gives three items, the middle one empty; an absent option gives none.
std::vector<std::string> Arguments::List(const std::string& option) const {
  std::vector<std::string> items;
  std::istringstream text(Text(option));
  for (std::string item; std::getline(text, item, ',');) items.push_back(item);
  return items;
}

}  // namespace pack
