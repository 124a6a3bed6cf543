/*
 * Turns a print order into bytes for the cache and those bytes back into a print. MakePrint
 * rasterises the cutout, washes it if asked, trims it and stores the pixels or a WebP file behind
 * a raw header, which ReadPrint copies out again. The digest of the order is the cache key, so it
 * has to change whenever the bytes would. EncodeWebp also serves the shared pages of the gallery.
 */
#include "pack/drawing/Print.h"

#include <webp/encode.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <span>

#include "pack/drawing/Wash.h"
#include "pack/work/Cache.h"

namespace pack {
namespace {

constexpr int kPrintVersion = 2;  // raised whenever a print holds more or other facts
// A print at both limits still fits an empty sheet of the gallery: 1600 pixels with the gutter
// make 1608 of 1616. Cached bytes do not say whether they are pixels or WebP, so moving a limit
// calls for a new kPrintVersion.
constexpr int kLongestSharedSide = 1600;
constexpr int kLargestSharedArea = 700 * 700;
constexpr float kWebpQuality = 86;
constexpr int kWebpEffort = 2;

struct Header {
  // Cannot clash with a real colour, whose top byte is zero.
  static constexpr std::uint32_t kNotFlat = 0xFFFFFFFF;

  int width;
  int height;
  Rect bounds;
  std::uint32_t flat;
};

// Compares everything inside the frame with pixel (1, 1), so a picture needs three pixels each way
// to have an inside. Red 255, green 128, blue 0 gives 0xFF8000.
std::optional<platform::Rgb> FlatColour(const platform::Pixels& pixels) {
  constexpr std::uint8_t kOpaque = 255;
  if (pixels.width < 3 || pixels.height < 3) return std::nullopt;
  const auto pixel = [&](int x, int y) {
    return std::span(pixels.rgba).subspan(std::size_t{4} * (y * pixels.width + x), 4);
  };
  const std::span<const std::uint8_t> inside = pixel(1, 1);
  if (inside[3] != kOpaque) return std::nullopt;
  for (int y = 0; y < pixels.height; ++y) {
    for (int x = 0; x < pixels.width; ++x) {
      const bool isFrame = x == 0 || y == 0 || x == pixels.width - 1 || y == pixels.height - 1;
      if (isFrame ? pixel(x, y)[3] != 0 : !std::ranges::equal(pixel(x, y), inside)) {
        return std::nullopt;
      }
    }
  }
  return platform::Rgb(inside[0]) << 16 | platform::Rgb(inside[1]) << 8 | inside[2];
}

// Cairo leaves colours multiplied by alpha, while libwebp wants them plain. Half the alpha is
// added to round: 64 at alpha 128 becomes (16320 + 64) / 128 = 128.
platform::Bytes Unpremultiplied(platform::Bytes rgba) {
  for (std::size_t at = 0; at < rgba.size(); at += 4) {
    const int alpha = rgba[at + 3];
    if (alpha == 0 || alpha == 255) continue;
    for (std::size_t channel = at; channel < at + 3; ++channel) {
      rgba[channel] = std::min(255, (rgba[channel] * 255 + alpha / 2) / alpha);
    }
  }
  return rgba;
}

int Append(const std::uint8_t* data, std::size_t size, const WebPPicture* picture) {
  auto& file = *static_cast<platform::Bytes*>(picture->custom_ptr);
  file.insert(file.end(), data, data + size);
  return 1;
}

}  // namespace

std::string PrintOrder::Digest() const {
  const Rect area = crop.value_or(Rect{});
  std::string facts = "print";
  // A new setting that alters the picture has to join this list, or the cache goes on returning
  // prints made without it.
  for (const double fact : {double(kPrintVersion), double(kFinishVersion), double(kWebpQuality),
                            double(isWashed), density, area.x, area.y, area.width, area.height}) {
    facts.append(" ").append(std::to_string(fact));
  }
  return pack::Digest(facts + cutout);
}

bool Print::IsPage() const {
  return std::max(width, height) > kLongestSharedSide || width * height > kLargestSharedArea;
}

platform::Bytes MakePrint(const PrintOrder& order) {
  Raster raster = Rasterise(order.cutout, order.density, order.crop);
  // Washing comes first because it moves the edges, and the trim has to follow where they end up.
  raster = Trimmed(order.isWashed ? Washed(raster) : raster, order.crop);
  const Header header{raster.pixels.width, raster.pixels.height, raster.Bounds(),
                      FlatColour(raster.pixels).value_or(Header::kNotFlat)};
  const platform::Bytes data = Print{header.width, header.height}.IsPage()
                                   ? EncodeWebp(raster.pixels)
                                   : std::move(raster.pixels.rgba);
  platform::Bytes made(sizeof header + data.size());
  std::memcpy(made.data(), &header, sizeof header);
  std::ranges::copy(data, made.begin() + sizeof header);
  return made;
}

Print ReadPrint(const platform::Bytes& made) {
  Header header{};
  std::memcpy(&header, made.data(), sizeof header);
  const std::optional<platform::Rgb> flat =
      header.flat == Header::kNotFlat ? std::nullopt : std::optional(header.flat);
  return {
      header.width, header.height, header.bounds, flat, {made.begin() + sizeof header, made.end()}};
}

platform::Bytes EncodeWebp(const platform::Pixels& pixels) {
  platform::Bytes file;
  WebPConfig config;
  WebPPicture picture;
  if (!WebPConfigPreset(&config, WEBP_PRESET_DEFAULT, kWebpQuality) || !WebPPictureInit(&picture)) {
    throw std::runtime_error("libwebp does not match its headers");
  }
  // Frees the memory that the import allocates, also when encoding throws.
  const std::unique_ptr<WebPPicture, decltype(&WebPPictureFree)> owner(&picture, WebPPictureFree);
  config.method = kWebpEffort;
  config.filter_strength = 10;  // stronger smoothing would take the grain out of the paper
  picture.width = pixels.width;
  picture.height = pixels.height;
  picture.writer = Append;
  picture.custom_ptr = &file;
  if (!WebPPictureImportRGBA(&picture, Unpremultiplied(pixels.rgba).data(), pixels.width * 4) ||
      !WebPEncode(&config, &picture)) {
    throw std::runtime_error("cannot encode a page of pictures");
  }
  return file;
}

}  // namespace pack
