// The textures of the images in use, with halved copies for small scales.
//
// A garden with all its close-ups is more than a phone can spare. So a preloaded image is sure to
// keep only a miniature, and the full sizes share a budget, by latest use. When one that has made
// way is drawn, its miniature stands in for the few frames that decoding and uploading take.
#pragma once

#include <array>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <span>

#include "platform/BackgroundWork.h"
#include "platform/display/DecodedImage.h"
#include "platform/display/DrawList.h"
#include "platform/sdl/Sdl.h"
#include "platform/sdl/TextureUpload.h"

namespace platform {

// A texture for premultiplied pixels, smoothly scaled.
SdlPtr<SDL_Texture> MakeTexture(SDL_Renderer* renderer, Size size, SDL_TextureAccess access);
SDL_BlendMode PremultipliedBlend();

// What to do for a texture that has to be decoded again.
enum class Haste : std::uint8_t { kWait, kStandIn };

class TextureCache {
 public:
  using ImagePtr = std::shared_ptr<const Image>;

  // Frames for which an image that is not preloaded outlasts its last use.
  static constexpr int kIdleFrames = 1200;
  // Frames after which a size that is no longer drawn, of an image that still is, may make way.
  // A close-up that zooms in soon wants its full size.
  static constexpr int kUnwantedFrames = 120;
  // What the latest drawing shows is kept even beyond this.
  static constexpr std::int64_t kBudgetBytes = 128 << 20;
  // What a decoded page may upload in one frame; the rest follows in the next ones.
  static constexpr std::int64_t kUploadBytesPerFrame = 4 << 20;
  // Busy drawings in a row that may leave a wanted halving to the next one.
  static constexpr int kMostPutOffHalvings = 15;

  explicit TextureCache(SDL_Renderer* renderer);

  // Both count as a use of the image at that size, and may change the render target. A halving
  // that is not there is made at once only when waiting; otherwise a larger size serves until
  // MakeAWantedHalving comes to it, so that a close-up that zooms in holds up no frame.
  SDL_Texture* Get(const ImagePtr& image, int halvings, Haste haste);
  const OpacityMap& OpacityOf(const ImagePtr& image, int halvings) {
    return *Use(image, halvings).opacity;
  }

  // Those that come first have the first claim on the budget. Their Load has to be thread-safe.
  void Preload(std::span<const ImagePtr> images);
  void Drop(std::span<const ImagePtr> images);

  // Once a frame: takes in what has been decoded, and frees what is gone or long unused. True when
  // a stand-in has been relieved, so that the screen is out of date.
  bool Advance();
  // One a drawing: the first that the drawing under way, once it is tiled, uses a larger size for.
  // A busy drawing, which leaves little of its frame, leaves it to a later one, since the larger
  // size serves meanwhile. It may change the render target.
  void MakeAWantedHalving(bool isBusy);
  void AwaitDecoding() { decoder_.WaitForAll(); }
  void SetBudget(std::int64_t bytes) { budget_ = bytes; }
  // For when the graphics hardware has lost them.
  void DropTextures();

 private:
  struct Entry {
    bool HasFullSize() const { return halvings[0] != nullptr; }
    // Whether this size, or a larger one to halve, is there.
    bool CanMake(int size) const;
    // When this size was last made or wanted, itself or to make a smaller one that is not there.
    std::int64_t LastWant(int size) const;
    std::int64_t BudgetedBytes() const;

    std::array<SdlPtr<SDL_Texture>, DrawList::kMostHalvings + 1> halvings;
    std::optional<OpacityMap> opacity;  // once it has been decoded
    std::int64_t lastUse = 0;
    // Shown small, a page needs its full size only until the halving is made.
    std::array<std::int64_t, DrawList::kMostHalvings + 1> lastWanted{};
    bool preloaded = false;
    bool standsIn = false;
  };

  // Whether the budget holds one more, and a texture of its size that made way, if there is one.
  // Without graphics hardware, making a texture takes far longer than filling one.
  struct Room {
    bool isEnough = false;
    SdlPtr<SDL_Texture> reusable;
  };

  struct Streaming {
    std::weak_ptr<const Image> image;
    TextureUpload upload;
  };

  Entry* Find(const ImagePtr& image);
  Entry& Use(const ImagePtr& image, int halvings);
  void DecodeNext();
  void Decode(const ImagePtr& image, const Entry& entry);
  // Uploads the full size at once if there is room or it is needed.
  void Supply(Entry& entry, DecodedImage decoded, bool isNeeded);
  // The same for what background decoding delivers, spread over the frames to come.
  void SupplyLater(const ImagePtr& image, Entry& entry, DecodedImage decoded);
  void KeepSmallParts(Entry& entry, DecodedImage& decoded);
  Room MakeRoomFor(const Entry& entry, const Pixels& pixels);
  void ContinueUpload(std::int64_t bytes);
  void EndUpload();
  Room MakeRoom(std::int64_t bytes, std::int64_t usedBefore, Size wanted);
  SdlPtr<SDL_Texture> MakeFullSize(const Pixels& pixels) const;
  SdlPtr<SDL_Texture> Upload(const Pixels& pixels, SdlPtr<SDL_Texture> reusable = {}) const;
  SdlPtr<SDL_Texture> Halve(SDL_Texture* texture) const;

  SDL_Renderer* renderer_;
  std::map<std::weak_ptr<const Image>, Entry, std::owner_less<>> entries_;
  std::int64_t budget_ = kBudgetBytes;
  std::int64_t frame_ = 0;
  std::int64_t lastDrawing_ = -1;  // the frame of the last drawing; -1 before the first
  std::deque<ImagePtr> queue_;     // to be decoded; those that stand in come first
  bool decoding_ = false;          // also while the decoded pixels are being uploaded
  std::optional<Streaming> streaming_;
  bool relieved_ = false;
  int putOffHalvings_ = 0;
  BackgroundWork decoder_;
};

}  // namespace platform
