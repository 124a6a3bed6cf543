// A fixture that runs the real game, again and again if need be, with one home and with a packages
// folder of its own that a test may spoil.
#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <optional>

#include "game/tools/Callback.h"
#include "game/tools/SaveLoader.h"
#include "walk/Script.h"

namespace game {

class GameTest : public testing::Test {
 protected:
  GameTest() {
    const std::string built = platform::HeadlessDevice().Facts().packagesFolder;
    for (const auto& file : std::filesystem::directory_iterator(built)) {
      std::filesystem::create_symlink(file, PackagesFile(file.path().filename()));
    }
  }

  // Ends the run before, if there was one. The game begins with the first line that is played.
  void Launch(walk::Options options = {}) {
    options.device.home = home_.Path();
    options.device.packagesFolder = packages_.Path();
    End();
    player.emplace(game.emplace(options));
  }
  void End() {
    player.reset();
    game.reset();
  }
  void Play(const std::string& lines) {
    if (!game) Launch();
    walk::PlayText(*player, lines);
  }

  std::string SaveFile() const { return home_.Path() + "/Documents/Quarnel/Lumvale/saveGame.sav"; }
  std::string PackagesFile(const std::string& name) const { return packages_.Path() + "/" + name; }
  static void Write(const std::string& file, std::string_view text) {
    platform::ReplaceFile(file, {text.begin(), text.end()});
  }
  static std::string Read(const std::string& file) {
    const platform::Bytes bytes = platform::ReadFile(file).value();
    return {bytes.begin(), bytes.end()};
  }

  platform::HeadlessAudio& Speakers() { return game->Device().Speakers(); }

  // Notes a word whenever the event is raised, and gives the words noted since the last asking.
  template <class... Args>
  void Note(Event<Args...>& event, const std::string& word) {
    Callback::register_(event, listener,
                        [this, word] { notes_ += (notes_.empty() ? "" : " ") + word; });
  }
  std::string Noted() { return std::exchange(notes_, {}); }

 private:
  platform::TemporaryFolder home_;
  platform::TemporaryFolder packages_;
  std::string notes_;

 protected:
  Object listener;
  std::optional<walk::Playthrough> game;
  std::optional<walk::Player> player;
};

}  // namespace game
