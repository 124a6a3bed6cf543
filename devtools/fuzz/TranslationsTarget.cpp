// Corrections to the translation table, merged into the running game, which sets and paints them.
#include "fuzz/Target.h"
#include "game/tools/Callback.h"
#include "game/tools/LanguageClass.h"
#include "platform/display/Canvas.h"
#include "platform/display/SnapshotImage.h"
#include "platform/packages/Page.h"
#include "walk/Script.h"

namespace fuzz {
namespace {

// A text button, a heading and a wrapped text, all of which the help view has on the screen.
constexpr std::string_view kDocument = R"(<?xml version="1.0" encoding="UTF-8"?>
<language>
  <TRANSLATION name="Menu_play"><English>Play &amp; win</English></TRANSLATION>
  <TRANSLATION name="Menu_title_instructions"><English><![CDATA[도움말]]></English></TRANSLATION>
  <TRANSLATION name="Menu_instructions_orvel">
    <English>Tap the cat.\nTiếng Việt, кошка, 猫をタップ。&#x301;</English><Dutch/>
  </TRANSLATION>
</language>)";

walk::Playthrough& GameAtHelp() {
  // Never destroyed: the game's own statics would be gone before it.
  static walk::Playthrough& game = *[] {
    auto* started = new walk::Playthrough;
    walk::Player player(*started);
    walk::PlayText(player, "until title\ntap SettingsButton\ntap HelpButton\nwait 2");
    return started;
  }();
  return game;
}

// Every image that is neither a page nor a snapshot is a line of text.
void PaintTexts(walk::Playthrough& game) {
  platform::Canvas canvas(game.Device().DisplaySize());
  platform::TheStage().Draw(canvas, {});
  for (const auto& batch : std::move(canvas).Finish().batches) {
    const platform::Image* image = batch.image.get();
    if (image && !dynamic_cast<const platform::Page*>(image) &&
        !dynamic_cast<const platform::SnapshotImage*>(image)) {
      image->Load();
    }
  }
}

}  // namespace

platform::Bytes Sample() { return {kDocument.begin(), kDocument.end()}; }

void Try(Input input) {
  walk::Playthrough& game = GameAtHelp();
  if (!game::LanguageClass::me->fillTranslation(std::string(input.begin(), input.end()))) return;
  game::Callback::execute(game::CallbackEvent::ChangedLanguage, std::string("en"));
  game.Frame();
  PaintTexts(game);
}

}  // namespace fuzz
