/*
 * Connects the buttons of a sheet to their outside pages and keeps one of them in step with the
 * language. The fixed links are set in a loop; the language-dependent one is set by a function
 * that runs once at once and again after each ChangedLanguage event. The caller gets that
 * listener's connection.
 */
#include "game/elements/menu/LinkButtons.h"

#include "game/LevelFunctions.h"
#include "game/tools/Callback.h"
#include "game/tools/LanguageClass.h"
#include "game/tools/Settings.h"

namespace game {
namespace {

// Russian players are sent to the publisher's page instead of the studio's.
void ChangeFBButton(LevelFunctions& scene, Clip& button, const std::string& language) {
  const bool russian = language == "ru";
  // Frame and link are chosen by the same test, so the picture matches the page it leads to.
  button.GotoAndStop(russian ? 2 : 1);
  scene.GotoLinkOnClick(
      button, russian ? Settings::me->publisherSocialRussian : Settings::me->studioSocial);
}

}  // namespace

Connection ConnectLinkButtons(LevelFunctions& scene, Clip& sheet, const std::string& chatLink) {
  const Settings& settings = *Settings::me;
  // The pairs refer to the strings without copying them, which is enough for a table used only
  // within this call.
  const std::pair<const char*, const std::string&> links[] = {
      {"buttonKestorInsta", settings.artistPhotos},
      {"buttonKestorFb", settings.artistSocial},
      {"buttonKestorWebsite", settings.artistWebsite},
      {"buttonQNInsta", settings.studioPhotos},
      {"buttonQNFb", settings.studioSocial},
      {"buttonQNTwitter", settings.studioMicroblog},
      {"buttonQNWebsite", settings.studioWebsite},
      {"buttonDiscord", chatLink},
  };
  for (const auto& [name, link] : links) scene.GotoLinkOnClickButton(sheet.Get<Clip>(name), link);

  // The listener outlives this call, so it holds handles to the scene and the button.
  const auto followLanguage = [scene = Handle(scene),
                               button = Handle(sheet.Get<Clip>("buttonQNFb"))](
                                  const std::string& code) { ChangeFBButton(scene, button, code); };
  // The event tells only of changes, so the present language has to be applied by hand.
  followLanguage(LanguageClass::me->getLanguageShort());
  return Callback::register_(CallbackEvent::ChangedLanguage, sheet, followLanguage);
}

}  // namespace game
