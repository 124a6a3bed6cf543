// A package that is missing, cut short or corrupted.
#pragma once

#include <stdexcept>

namespace platform {

class PackageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace platform
