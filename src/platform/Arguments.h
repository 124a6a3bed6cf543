// A program's command line, taken apart piece by piece. Mistakes throw std::invalid_argument.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/Geometry.h"

namespace platform {

int ParseWhole(std::string_view text);
double ParseNumber(std::string_view text);

class Arguments {
 public:
  Arguments(int argc, char** argv) : rest_(argv + 1, argv + argc) {}

  bool TakeFlag(std::string_view option);
  std::optional<std::string> TakeValue(std::string_view option);
  std::optional<double> TakeNumber(std::string_view option);
  std::optional<int> TakePositive(std::string_view option);
  std::optional<Size> TakeSize(std::string_view option);       // "WxH"
  std::vector<std::string> TakeList(std::string_view option);  // "A,B,C"
  // The first of what the options have left; `role` names it when it is missing.
  std::string TakeOperand(std::string_view role);
  void ExpectNoMore() const;

 private:
  std::vector<std::string> rest_;
};

}  // namespace platform
