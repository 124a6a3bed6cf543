/*
 * Reads the settings document once, in the constructor, into plain strings that other code takes
 * through `me`. A missing or malformed document throws, while a missing entry just gives an empty
 * string. Lookups go through TextOf, which also accepts a null group, so a document without
 * "links" or "store" leaves that whole group empty instead of failing.
 */
#include "game/tools/Settings.h"

#include <stdexcept>

#include "platform/storage/Files.h"
#include "platform/storage/Xml.h"

namespace game {
namespace {

using platform::XmlElement;

XmlElement ReadDocument(const std::string& file) {
  const auto bytes = platform::ReadFile(file);
  if (!bytes) throw std::runtime_error(file + ": there is no such file");
  auto root = platform::ParseXml(std::string(bytes->begin(), bytes->end()));
  if (!root) throw std::runtime_error(file + ": this is not well-formed XML");
  // `*root` is no local variable by itself, so without the move the whole tree would be copied.
  return std::move(*root);
}

std::string TextOf(const XmlElement* group, std::string_view name) {
  const XmlElement* entry = group ? group->Child(name) : nullptr;
  return entry ? entry->text : "";
}

// The values fill StorePages by position, so their order must follow its fields: steam, desktop,
// ios, android.
Settings::StorePages PagesOf(const XmlElement* group) {
  return {TextOf(group, "steam"), TextOf(group, "desktop"), TextOf(group, "ios"),
          TextOf(group, "android")};
}

}  // namespace

Settings::Settings(const std::string& file) {
  const XmlElement root = ReadDocument(file);
  translationsHost = TextOf(&root, "translationsHost");
  supportAddress = TextOf(&root, "supportAddress");
  androidStoreId = TextOf(&root, "androidStoreId");
  iosStoreId = TextOf(&root, "iosStoreId");

  // Points into `root`, which must therefore outlive the reads below.
  const XmlElement* links = root.Child("links");
  walkthrough = TextOf(links, "walkthrough");
  chat = TextOf(links, "chat");
  prizeForm = TextOf(links, "prizeForm");
  artistPhotos = TextOf(links, "artistPhotos");
  artistSocial = TextOf(links, "artistSocial");
  artistWebsite = TextOf(links, "artistWebsite");
  studioPhotos = TextOf(links, "studioPhotos");
  studioSocial = TextOf(links, "studioSocial");
  studioMicroblog = TextOf(links, "studioMicroblog");
  studioWebsite = TextOf(links, "studioWebsite");
  publisherSocialRussian = TextOf(links, "publisherSocialRussian");
  earlierProductChat = TextOf(links, "earlierProductChat");

  store = PagesOf(root.Child("store"));
  earlierProductStore = PagesOf(root.Child("earlierProductStore"));
}

}  // namespace game
