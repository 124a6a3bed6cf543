#include "bench/Floor.h"

#include "platform/display/Canvas.h"
#include "platform/sdl/Renderer.h"

namespace bench {
namespace {

constexpr std::uint8_t kAnyColor[] = {0x33, 0x66, 0x99, 0xFF};

// A screenful of one colour. It makes its pixels when asked, as the game's pages decode theirs, so
// that the bench holds no more memory than the game.
class Swatch : public platform::Image {
 public:
  explicit Swatch(platform::Size size) : size_(size) {}

  int Width() const override { return size_.width; }
  int Height() const override { return size_.height; }
  std::shared_ptr<const platform::Pixels> Load() const override {
    auto pixels = std::make_shared<platform::Pixels>(size_.width, size_.height);
    pixels->rgba.reserve(std::size_t{4} * size_.width * size_.height);
    for (int pixel = 0; pixel < size_.width * size_.height; ++pixel) {
      pixels->rgba.insert(pixels->rgba.end(), std::begin(kAnyColor), std::end(kAnyColor));
    }
    return pixels;
  }

 private:
  platform::Size size_;
};

platform::DrawList FullScreenQuad(platform::Device& device) {
  const platform::Size size = device.DisplaySize();
  const platform::Rect screen(0, 0, size.width, size.height);
  platform::Canvas canvas(size);
  canvas.Draw(platform::Picture{std::make_shared<Swatch>(size), screen, screen}, {});
  return std::move(canvas).Finish();
}

}  // namespace

Floor::Floor(platform::HeadlessDevice& device) : device_(device), quad_(FullScreenQuad(device)) {}

double Floor::Time(Clock clock) {
  platform::Renderer& renderer = device_.StartedRenderer();
  renderer.RehearseAsItIs(quad_);  // so that its texture is made, and in the caches
  const Stopwatch watch(clock);
  renderer.RehearseAsItIs(quad_);
  return watch.Milliseconds();
}

}  // namespace bench
