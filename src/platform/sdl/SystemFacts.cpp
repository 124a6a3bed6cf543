/*
 * Gathers what the device reports about its system: name, video driver, language, screen and
 * folders. ReadSystemFacts asks SDL and the environment, and leaves the reading of their answers
 * to helpers. Among these, LanguageCode and DocumentsFolder depend on nothing but their arguments.
 * Defaults such as 96 dpi step in where the system gives no answer.
 */
#include "platform/sdl/SystemFacts.h"

#include <SDL.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <system_error>

#include "platform/storage/Files.h"

namespace platform {
namespace {

// SDL allocated these, so they must go back through SDL_free and not through delete.
template <class Object>
using SdlMemory = std::unique_ptr<Object, decltype(&SDL_free)>;

// Takes over a folder name from SDL, which ends them with a separator.
std::string Folder(char* given) {
  const SdlMemory<char> path(given, SDL_free);
  // Cuts off the last character without looking at it: "/games/one/" becomes "/games/one". A null
  // gives the current folder.
  return path ? std::string(path.get(), std::string_view(path.get()).size() - 1) : ".";
}

std::string Environment(const char* name, const std::string& otherwise) {
  const char* value = std::getenv(name);
  // A variable that is set to nothing counts as not set.
  return value && *value ? value : otherwise;
}

std::string SystemCode() {
  const std::string_view system = SDL_GetPlatform();
  if (system == "Android") return "AND";
  if (system == "iOS") return "IOS";
  if (system == "Windows") return "WIN";
  return system == "Mac OS X" ? "MAC" : "LNX";
}

std::string SystemLanguage() {
  // Looks at the first locale of the list, which is the one the user prefers.
  const SdlMemory<SDL_Locale> locale(SDL_GetPreferredLocales(), SDL_free);
  if (!locale || !locale->language) return "";
  return LanguageCode(locale->language, locale->country ? locale->country : "");
}

int ScreenDpi() {
  constexpr int kUsual = 96;
  float dpi = 0;
  SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr);
  // When SDL cannot tell, dpi stays 0 and the usual value serves; 109.6 becomes 110.
  return dpi >= 1 ? static_cast<int>(std::lround(dpi)) : kUsual;
}

std::string UserFolderList(const std::string& home) {
  // A list that cannot be read is treated as an empty one, so that DocumentsFolder falls back on
  // its default.
  try {
    const std::string file = Environment("XDG_CONFIG_HOME", home + "/.config") + "/user-dirs.dirs";
    const Bytes list = ReadFile(file).value_or(Bytes{});
    return {list.begin(), list.end()};
  } catch (const std::system_error&) {
    return "";
  }
}

}  // namespace

DeviceFacts ReadSystemFacts(const std::string& maker, const std::string& title) {
  const std::string home = Environment("HOME", ".");
  SDL_DisplayMode screen{};
  SDL_GetDesktopDisplayMode(0, &screen);
  return {.version = SystemCode() + " " + SDL_GetCurrentVideoDriver(),
          .language = SystemLanguage(),
          .screen = {screen.w, screen.h},
          .dpi = ScreenDpi(),
          .documentsFolder = DocumentsFolder(home, UserFolderList(home)),
          .storageFolder = Folder(SDL_GetPrefPath(maker.c_str(), title.c_str())),
          .packagesFolder = PackagesFolder()};
}

std::string PackagesFolder() { return Folder(SDL_GetBasePath()) + "/packages"; }

std::string LanguageCode(std::string_view language, std::string_view country) {
  // Chinese alone needs the country: "HK" gives "zh-TW", and none gives "zh-CN". Codes of other
  // than two letters, such as "fil", give an empty string.
  if (language != "zh") return std::string(language.size() == 2 ? language : "");
  return country == "TW" || country == "HK" || country == "MO" ? "zh-TW" : "zh-CN";
}

std::string DocumentsFolder(const std::string& home, std::string_view userFolderList) {
  constexpr std::string_view kKey = "\nXDG_DOCUMENTS_DIR=\"";
  constexpr std::string_view kHome = "$HOME";
  // The newline in front lets the key match on the first line too. As the key starts with one, it
  // matches at the start of a line and skips entries that are commented out.
  const std::string list = "\n" + std::string(userFolderList);
  const std::size_t key = list.find(kKey);
  std::string folder = key == std::string::npos ? "" : list.substr(key + kKey.size());
  folder = folder.substr(0, folder.find_first_of("\"\n"));
  // With a home of "/home/me", "$HOME/Papers/" becomes "/home/me/Papers".
  if (folder.starts_with(kHome)) folder = home + folder.substr(kHome.size());
  if (folder.ends_with('/')) folder.pop_back();
  // A missing entry leaves the folder empty, which is no absolute path and so gets the default.
  return folder.starts_with('/') ? folder : home + "/Documents";
}

}  // namespace platform
