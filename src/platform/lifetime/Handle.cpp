/*
 * Builds the error that dereferencing an empty Handle throws, naming the pointer type.
 */
#include "platform/lifetime/Handle.h"

#include <stdexcept>
#include <string>

namespace platform {

void ThrowEmptyHandle(const std::type_info& type) {
  throw std::logic_error(std::string("an empty handle was used: ") + type.name());
}

}  // namespace platform
