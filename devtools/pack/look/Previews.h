// The pictures that lumvale-pack makes for looking at the content.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "pack/package/Studio.h"
#include "platform/Arguments.h"

namespace pack {

// What the command line says about a picture.
struct PreviewOptions {
  static PreviewOptions TakeFrom(platform::Arguments& arguments);

  std::optional<std::string> frame;
  std::optional<std::string> over;
  std::optional<std::string> with;
  std::vector<std::string> only;
  std::optional<int> count;
  int after = 0;
  std::optional<Rect> area;
  std::optional<double> scale;
  std::optional<platform::Rgb> paper;
  bool hotSpots = false;
  bool bones = false;
};

// `command` is show, sheet, draw, poses or cycles.
platform::Pixels Preview(const std::string& command, const std::string& subject,
                         const PreviewOptions& options, Studio& studio);

}  // namespace pack
