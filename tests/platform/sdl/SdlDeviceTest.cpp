/*
 * Feeds hand-made input events, a simulated clock and fixed strings to the SDL layer, so these
 * checks need neither a window nor the machine's settings. The last test does try to open a
 * device, in a child process stripped of its display settings.
 */
#include "platform/sdl/SdlDevice.h"

#include <gtest/gtest.h>

#include "platform/net/Links.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SystemFacts.h"

namespace platform {
namespace {

using Kind = InputEvent::Kind;

TEST(SdlInput, GivesPixelsOnADenseDisplayAndDropsWhatTheGameIgnores) {
  // The second size is twice the first, so a mouse at (10, 20) must come out at (20, 40).
  const auto translate = [](SDL_Event event) { return Translate(event, {400, 300}, {800, 600}); };
  const auto button = [&](std::uint8_t which) {
    return translate({.button = {.type = SDL_MOUSEBUTTONUP, .button = which, .x = 10, .y = 20}});
  };
  EXPECT_EQ(button(SDL_BUTTON_LEFT).value().kind, Kind::kMouseUp);
  EXPECT_EQ(button(SDL_BUTTON_LEFT).value().position, (Point{20, 40}));
  EXPECT_FALSE(button(SDL_BUTTON_RIGHT));

  // Touch positions arrive as fractions and are scaled by the larger size: 0.5 * 800 = 400 and
  // 0.25 * 600 = 150.
  const auto finger = translate(
      {.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 7, .x = 0.5F, .y = 0.25F, .windowID = 1}});
  EXPECT_EQ(finger.value().position, (Point{400, 150}));
  EXPECT_EQ(finger.value().finger, 7);

  const auto key = [&](SDL_Keycode symbol, std::uint8_t repeat) {
    return translate({.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = {.sym = symbol}}});
  };
  EXPECT_EQ(key(SDLK_k, 0).value().key, 'K');
  EXPECT_EQ(key(SDLK_ESCAPE, 0).value().key, key::kEscape);
  EXPECT_FALSE(key(SDLK_ESCAPE, 1));
}

TEST(FramePacer, KeepsTheRateOnAnyMonitorAndDoesNotRaceAfterAStall) {
  for (const double hertz : {60.0, 75.0, 144.0}) {
    FramePacer pacer;
    double now = 5000;
    for (int frame = 0; frame < 10 * kFramesPerSecond; ++frame) {
      now += pacer.NextWait(now) + 2;                      // sleep, then work
      // Rounds up to the next refresh. At 75 Hz that is a multiple of 13.3 ms, so the pacer must
      // make up for late frames to finish ten seconds' worth near 5000 + 10,000.
      now = std::ceil(now * hertz / 1000) * 1000 / hertz;  // wait for the monitor
    }
    EXPECT_NEAR(now, 15'000, 20) << hertz;
  }
}

TEST(SystemFacts, LanguagesFoldersAndLinks) {
  EXPECT_EQ(LanguageCode("pt", "BR"), "pt");
  EXPECT_EQ(LanguageCode("zh", ""), "zh-CN");
  EXPECT_EQ(LanguageCode("zh", "HK"), "zh-TW");

  EXPECT_EQ(DocumentsFolder("/h", ""), "/h/Documents");
  // The commented-out entry must be skipped and $HOME replaced by the first argument.
  EXPECT_EQ(DocumentsFolder("/h", "#XDG_DOCUMENTS_DIR=\"/x\"\nXDG_DOCUMENTS_DIR=\"$HOME/Akten\"\n"),
            "/h/Akten");

  EXPECT_TRUE(IsOutsideLink("https://example.org/?a=1&b=$(x)"));
  for (const char* bad : {"", "--help", "file:///bin/sh", "/bin/sh", "https://a\nb"}) {
    EXPECT_FALSE(IsOutsideLink(bad)) << bad;
  }
}

TEST(SdlDeviceDeathTest, RefusesToRunUnseenWithoutADisplay) {
  // EXPECT_EXIT runs this in a child process, so the cleared variables stay set for other tests.
  // If the device opened, start() would return and the test would fail.
  const auto start = [] {
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(name);
    try {
      const SdlDevice device({"maker", "title"});
    } catch (const SdlError& error) {
      std::fputs(error.what(), stderr);
      std::_Exit(1);
    }
  };
  EXPECT_EXIT(start(), testing::ExitedWithCode(1), "^there is no display to open[^\n]*$");
}

}  // namespace
}  // namespace platform
