// What a publisher may change without rebuilding: settings.xml beside the packages, which explains
// each entry.
#pragma once

#include <string>

#include "game/tools/MeScope.h"

namespace game {

class Settings {
 public:
  struct StorePages {
    std::string steam;
    std::string desktop;
    std::string ios;
    std::string android;
  };

  static inline Settings* me = nullptr;

  // Throws, naming the file, when it cannot be read. A missing entry is empty.
  explicit Settings(const std::string& file);

  std::string translationsHost;
  std::string supportAddress;
  std::string androidStoreId;
  std::string iosStoreId;

  std::string walkthrough;
  std::string chat;
  std::string prizeForm;
  std::string artistPhotos;
  std::string artistSocial;
  std::string artistWebsite;
  std::string studioPhotos;
  std::string studioSocial;
  std::string studioMicroblog;
  std::string studioWebsite;
  std::string publisherSocialRussian;
  std::string earlierProductChat;
  StorePages store;
  StorePages earlierProductStore;

 private:
  MeScope<Settings> scope_{this};
};

}  // namespace game
