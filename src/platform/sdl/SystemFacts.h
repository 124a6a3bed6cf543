// What the operating system says about itself and its user.
#pragma once

#include <string>
#include <string_view>

#include "platform/Device.h"

namespace platform {

// SDL's video must be running.
DeviceFacts ReadSystemFacts(const std::string& maker, const std::string& title);

// "packages" beside the program.
std::string PackagesFolder();
// A locale in the form of DeviceFacts::language.
std::string LanguageCode(std::string_view language, std::string_view country);
// Where the desktop's list of user folders puts the documents; "Documents" if it does not say.
std::string DocumentsFolder(const std::string& home, std::string_view userFolderList);

}  // namespace platform
