#include "support/SourceFile.h"

namespace support {

std::string SourceFile(const std::string& relative) { return LUMVALE_SOURCE_DIR "/" + relative; }

}  // namespace support
