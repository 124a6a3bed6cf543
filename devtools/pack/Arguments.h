// The command line of lumvale-pack.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace pack {

class Arguments {
 public:
  // Throws std::invalid_argument at an option that it does not know or that lacks its value.
  explicit Arguments(const std::vector<std::string>& words);

  // The words that are no options; the command is the first.
  const std::vector<std::string>& Plain() const { return plain_; }
  bool Has(const std::string& option) const { return options_.contains(option); }
  std::string Text(const std::string& option, const std::string& otherwise = "") const;
  double Number(const std::string& option, double otherwise) const;
  // The value, split at its commas.
  std::vector<std::string> List(const std::string& option) const;

 private:
  std::vector<std::string> plain_;
  std::map<std::string, std::string> options_;
};

}  // namespace pack
