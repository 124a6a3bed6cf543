// The panel's choices among the outside addresses of the settings.
#include "game/Main.h"
#include "game/elements/MenuContent.h"
#include "game/tools/Helper.h"
#include "game/tools/Settings.h"

namespace game {
namespace {

// Where the title scene and each garden begin in the video.
constexpr int kWalkthroughSeconds[] = {0, 36, 116, 186, 353, 456};

std::string PageForThisSystem(const Settings::StorePages& pages, bool review) {
  if (Helper::IsOnPC()) return Main::STEAM ? pages.steam : pages.desktop;
  if (Helper::getOS() == "IOS") return pages.ios + (review ? "?action=write-review" : "");
  return Helper::getOS() == "AND" ? pages.android : "";
}

}  // namespace

std::string MenuContent::GetWalkthroughLinkForLevel(int level) {
  const bool isInVideo = level >= 0 && level < std::ssize(kWalkthroughSeconds);
  return Settings::me->walkthrough +
         "?t=" + std::to_string(isInVideo ? kWalkthroughSeconds[level] : 0);
}

std::string MenuContent::GetDiscordLink() { return Settings::me->chat; }

std::string MenuContent::GetPrizeFormLink() { return Settings::me->prizeForm; }

std::string MenuContent::GetStoreLinkOrvel(bool review) {
  return PageForThisSystem(Settings::me->store, review);
}

std::string MenuContent::GetStoreLink(bool review) {
  return PageForThisSystem(Settings::me->earlierProductStore, review);
}

}  // namespace game
