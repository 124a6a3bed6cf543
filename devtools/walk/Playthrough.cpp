/*
 * Runs the game on a headless device, one frame at a time. Begin creates it once, when it is first
 * needed, and Give can change the save file only before that. Frame is where the game advances: it
 * runs one frame through wrapper_, turns fatal errors and recorded handler failures into a
 * Failure, and then lets KeepFilming save a shot that is due. Wait and Until are loops around it.
 */
#include "walk/Playthrough.h"

#include <cmath>
#include <cstdio>

#include "game/Main.h"
#include "game/tools/SaveLoader.h"
#include "platform/display/Canvas.h"
#include "platform/display/Png.h"
#include "platform/storage/Amf3.h"
#include "walk/Sight.h"

namespace walk {

Options Options::Touch() {
  return {game::Configuration::kTouch, {.size = {2340, 1080}, .dpi = 400, .os = "AND"}};
}

Playthrough::Playthrough(const Options& options) : options_(options), device_(options.device) {}

void Playthrough::Give(const std::string& key, platform::Value value) {
  if (game_) throw Failure("the game has begun already");
  game::SaveLoader::SetSaveName(game::Main::kTitle);
  game::SaveLoader::SetSaveToFile(options_.configuration == game::Configuration::kDesktop);
  const std::string file = game::SaveLoader::StoreFile(device_.Facts());

  platform::Value::Record store;
  // The new value joins what is already stored, so several calls add up. A missing or empty file
  // counts as an empty store.
  if (const auto bytes = platform::ReadFile(file); bytes && !bytes->empty()) {
    store = platform::DecodeAmf3(*bytes).Members();
  }
  store[key] = std::move(value);
  platform::ReplaceFile(file, platform::EncodeAmf3(store));
}

void Playthrough::Begin() {
  if (game_) return;
  game_.emplace(device_, options_.configuration);
  WatchDragTasks(platform::TheStage());
}

void Playthrough::Frame() {
  // HasQuit() also begins the game, so game_ holds a value in the lines below.
  if (HasQuit()) throw Failure("the game has quit");
  wrapper_([this] { game_->GetRuntime().RunFrame(); });
  if (game_->FatalError()) throw Failure(*game_->FatalError());
  if (const auto& failures = device_.Recorded().failures; !failures.empty()) {
    throw Failure("a handler failed: " + failures.front());
  }
  KeepFilming();
}

void Playthrough::Wait(double seconds) {
  // Rounds to the nearest frame, so less than half a frame waits for none. A game that quits on
  // the way ends the wait without a Failure.
  const long frames = std::lround(seconds * platform::kFramesPerSecond);
  for (long i = 0; i < frames && !HasQuit(); ++i) Frame();
}

void Playthrough::Until(const std::function<bool()>& holds, const std::string& awaited,
                        double seconds) {
  Begin();
  // Asks before the first frame, so what holds already costs no time. After the last frame it asks
  // once more before giving up.
  for (const double end = Seconds() + seconds; !holds(); Frame()) {
    if (Seconds() >= end) throw Failure("gave up waiting for " + awaited);
  }
}

bool Playthrough::HasQuit() {
  Begin();
  return game_->GetRuntime().HasQuit();
}

void Playthrough::Shot(const std::string& file) {
  Begin();
  platform::Canvas canvas(device_.DisplaySize());
  platform::TheStage().Draw(canvas, {});
  platform::WritePng(device_.Shot(std::move(canvas).Finish()), file);
}

void Playthrough::Film(std::string folder, double seconds) {
  // The first shot is due at once. A new film replaces the old one and numbers its shots from 1
  // again.
  reel_ = Reel{.folder = std::move(folder), .interval = seconds, .next = Seconds()};
  KeepFilming();
}

void Playthrough::KeepFilming() {
  constexpr double kHalfFrame = 0.5 / platform::kFramesPerSecond;
  // Half a frame of tolerance takes the shot on the frame nearest its due time, so a tiny rounding
  // error cannot put it off by a frame.
  if (!reel_ || Seconds() + kHalfFrame < reel_->next) return;
  char name[32];
  std::snprintf(name, sizeof name, "/%04d.png", ++reel_->count);
  Shot(reel_->folder + name);
  // Counts from the time it was due, not from now, so small delays do not add up.
  reel_->next += reel_->interval;
}

}  // namespace walk
