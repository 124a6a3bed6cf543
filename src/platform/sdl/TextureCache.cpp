/*
 * Keeps images as textures, at full size and in successive halvings, within a budget of memory.
 * Get hands out a texture; if none is large enough, it decodes the image at once or lends the
 * miniature and puts the image at the front of queue_. That queue is decoded one image at a time
 * in the background, and Advance uploads the pixels in portions. Advance has to run once a frame,
 * since it also moves the counter by which ages are measured. MakeRoom frees what was wanted
 * longest ago once the budget is exceeded.
 */
#include "platform/sdl/TextureCache.h"

#include <algorithm>
#include <ranges>
#include <utility>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace platform {
namespace {

// The miniature's place among an entry's halvings. Sizes before it count towards the budget and
// may make way; MakeRoom leaves the miniature alone and does not count it.
constexpr int kMiniature = DecodedImage::kMiniatureHalvings;

Size SizeOf(SDL_Texture* texture) {
  Size size;
  if (texture) SDL_QueryTexture(texture, nullptr, nullptr, &size.width, &size.height);
  return size;
}

// Mesa's software driver holds on to the textures of each of its jobs until it uses that job's slot
// again, which for all but the first few may be never. Jobs that come faster than it can do them
// take every slot.
void SweepDriver(SDL_Renderer* renderer) {
  constexpr int kSlots = 64;
  constexpr int kCoats = 12;
  constexpr Size kScrapSize{256, 256};
  const std::array scraps{MakeTexture(renderer, kScrapSize, SDL_TEXTUREACCESS_TARGET),
                          MakeTexture(renderer, kScrapSize, SDL_TEXTUREACCESS_TARGET)};
  SDL_SetRenderDrawBlendMode(renderer, PremultipliedBlend());
  for (int job = 0; job < kSlots; ++job) {
    // The target changes with every round, so that the fills cannot run together into one job.
    SDL_SetRenderTarget(renderer, scraps[job % 2].get());
    // The coats give a job enough work that the next ones are there before it is done.
    for (int coat = 0; coat < kCoats; ++coat) SDL_RenderFillRect(renderer, nullptr);
  }
}

// Left to itself, the allocator learns to keep freed blocks as big as textures, which then add up.
void ReturnBigBlocksToSystem() {
#ifdef __GLIBC__
  // Blocks of 1 MiB and more get a mapping of their own, which goes back to the system when they
  // are freed. Setting a threshold by hand also stops glibc from adjusting it.
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
  mallopt(M_TRIM_THRESHOLD, 8 << 20);
#endif
}

// A scene's smaller textures leave holes in the heap, which would stay in memory.
void ReturnHolesToSystem() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

}  // namespace

SDL_BlendMode PremultipliedBlend() {
  // The colours already contain their alpha, so the source is added whole to what the target
  // keeps. White at half opacity is stored as 0.5 and gives 0.5 over black; ordinary blending
  // would multiply by alpha once more and give 0.25.
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                    SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                    SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

SdlPtr<SDL_Texture> MakeTexture(SDL_Renderer* renderer, Size size, SDL_TextureAccess access) {
  SdlPtr<SDL_Texture> texture(
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, access, size.width, size.height));
  if (!texture) throw SdlError("cannot make a texture");
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  return texture;
}

bool TextureCache::Entry::CanMake(int size) const {
  // Index 0 is the full size, so for size 2 this looks at 0, 1 and 2.
  return std::ranges::any_of(std::span(halvings).first(size + 1),
                             [](const auto& texture) { return texture != nullptr; });
}

// A smaller size that is missing has to come from this one, so a wish for it counts here too. If 0
// and 2 are there and 1 is missing, size 0 takes the later wish of 0 and 1, and the loop stops at
// 2.
std::int64_t TextureCache::Entry::LastWant(int size) const {
  std::int64_t last = lastWanted[size];
  for (int smaller = size + 1; smaller <= DrawList::kMostHalvings && !halvings[smaller];
       ++smaller) {
    last = std::max(last, lastWanted[smaller]);
  }
  return last;
}

std::int64_t TextureCache::Entry::BudgetedBytes() const {
  std::int64_t bytes = 0;
  for (const auto& texture : std::span(halvings).first(kMiniature)) {
    const Size size = SizeOf(texture.get());
    // Four bytes a pixel: 1024 by 1024 counts as 4 MiB.
    bytes += std::int64_t{4} * size.width * size.height;
  }
  return bytes;
}

TextureCache::TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {
  ReturnBigBlocksToSystem();
}

SDL_Texture* TextureCache::Get(const ImagePtr& image, int halvings, Haste haste) {
  Entry& entry = Use(image, halvings);
  auto& sizes = entry.halvings;
  const bool canHalve = entry.CanMake(halvings);
  if (!canHalve && haste == Haste::kStandIn && entry.preloaded && sizes[kMiniature]) {
    // The image is queued once, however many frames draw its miniature, and goes ahead of those
    // that are merely preloaded.
    if (!std::exchange(entry.standsIn, true)) queue_.push_front(image);
    DecodeNext();
    return sizes[kMiniature].get();
  }
  // The pixels are decoded already and partly uploaded, so finishing that now saves decoding them
  // again.
  if (!canHalve && streaming_ && streaming_->image.lock() == image) {
    ContinueUpload(streaming_->upload.Bytes());
  }
  // Decodes on this thread and makes the texture even beyond the budget, since the search below
  // relies on finding one.
  if (!canHalve && !entry.HasFullSize()) Supply(entry, {*image, entry.preloaded}, true);

  // Looks from the wanted size towards the larger ones. By now one of them is there, so the index
  // cannot fall below 0.
  int size = halvings;
  while (!sizes[size]) --size;
  if (haste == Haste::kStandIn) return sizes[size].get();
  // Going from the full size to halving 2 makes 1 and then 2, and keeps both.
  for (; size < halvings; ++size) sizes[size + 1] = Halve(sizes[size].get());
  return sizes[halvings].get();
}

void TextureCache::MakeAWantedHalving(bool isBusy) {
  // Fifteen busy drawings in a row may put the work off; the sixteenth does it all the same.
  if (isBusy && putOffHalvings_ < kMostPutOffHalvings) {
    ++putOffHalvings_;
    return;
  }
  putOffHalvings_ = 0;
  for (Entry& entry : std::views::values(entries_)) {
    for (int size = 1; size <= DrawList::kMostHalvings; ++size) {
      if (entry.lastWanted[size] != lastDrawing_ || entry.halvings[size]) continue;
      int larger = size - 1;
      while (larger >= 0 && !entry.halvings[larger]) --larger;
      if (larger < 0) continue;
      // Makes a single step. If halving 3 is wanted and only the full size is there, this makes
      // halving 1, and later drawings go on from it.
      entry.halvings[larger + 1] = Halve(entry.halvings[larger].get());
      // Its age starts now. An old value would make it look long unwanted to MakeRoom once the
      // next smaller size is there.
      entry.lastWanted[larger + 1] = frame_;
      return;
    }
  }
}

void TextureCache::Preload(std::span<const ImagePtr> images) {
  for (const ImagePtr& image : images) {
    Entry& entry = entries_[image];
    entry.preloaded = true;
    // Counts as used now though nothing has drawn it yet, or it would seem the oldest and be the
    // first to make way.
    entry.lastUse = entry.lastWanted[0] = frame_;
    queue_.push_back(image);
  }
  DecodeNext();
}

void TextureCache::Drop(std::span<const ImagePtr> images) {
  for (const ImagePtr& image : images) entries_.erase(image);
  // An upload whose image has been dropped would hold decoding_, and with it the queue.
  if (streaming_ && !Find(streaming_->image.lock())) EndUpload();
  // Comes after the erasing, since the driver can let go only of textures that are given up, and
  // before the trimming, which returns what that frees.
  SweepDriver(renderer_);
  ReturnHolesToSystem();
}

bool TextureCache::Advance() {
  ++frame_;
  std::erase_if(entries_, [this](const auto& item) {
    const auto& [image, entry] = item;
    return image.expired() || (!entry.preloaded && frame_ - entry.lastUse > kIdleFrames);
  });
  // A completion may begin an upload, whose first portion then goes out in this same frame.
  // Decoding comes last, because an upload that ends here makes way for the next image.
  for (const auto& done : decoder_.TakeCompletions()) done();
  ContinueUpload(kUploadBytesPerFrame);
  DecodeNext();
  return std::exchange(relieved_, false);
}

void TextureCache::DropTextures() {
  // The miniatures go too, so none can stand in until an image has been decoded again. The opacity
  // maps stay.
  for (auto& [image, entry] : entries_) entry.halvings = {};
  if (streaming_) EndUpload();
}

TextureCache::Entry* TextureCache::Find(const ImagePtr& image) {
  const auto found = entries_.find(image);
  return found == entries_.end() ? nullptr : &found->second;
}

TextureCache::Entry& TextureCache::Use(const ImagePtr& image, int halvings) {
  Entry& entry = entries_[image];
  entry.lastUse = entry.lastWanted[halvings] = lastDrawing_ = frame_;
  // OpacityOf reads the map without a test, so it has to be there on return. The first use of an
  // image that is not decoded yet therefore waits for it, whatever the haste.
  if (!entry.opacity) Supply(entry, {*image, entry.preloaded}, true);
  return entry;
}

// One at a time, which bounds both the memory and the uploading that falls in one frame.
void TextureCache::DecodeNext() {
  // Passes over images that were dropped or made in full since they were queued. Decode sets
  // decoding_, so the loop ends once the image it took has left the queue.
  for (; !decoding_ && !queue_.empty(); queue_.pop_front()) {
    const Entry* entry = Find(queue_.front());
    if (entry && !entry->HasFullSize()) Decode(queue_.front(), *entry);
  }
}

void TextureCache::Decode(const ImagePtr& image, const Entry& entry) {
  decoding_ = true;
  const auto decoded = std::make_shared<std::optional<DecodedImage>>();
  // Runs in the background, so it works on its own copies of the pointers and leaves the entry
  // alone.
  const auto decode = [image, decoded, withMiniature = !entry.halvings[kMiniature]](auto) {
    try {
      decoded->emplace(*image, withMiniature);
    } catch (const std::exception&) {
      decoded->reset();  // it fails again when it is drawn; the rest must still load
    }
  };
  // Advance calls this, on its own thread. The entry is looked up again because it may have gone
  // while the image was being decoded.
  decoder_.Start(decode, [this, image, decoded] {
    decoding_ = false;
    Entry* waiting = Find(image);
    if (!waiting) return;
    // An image that failed loses its preloaded mark, and with it the right to outlast kIdleFrames
    // unused.
    waiting->preloaded &= decoded->has_value();
    if (*decoded) SupplyLater(image, *waiting, std::move(**decoded));
  });
}

void TextureCache::Supply(Entry& entry, DecodedImage decoded, bool isNeeded) {
  if (entry.HasFullSize()) return;
  KeepSmallParts(entry, decoded);
  Room room = MakeRoomFor(entry, *decoded.pixels);
  if (room.isEnough || isNeeded) {
    entry.halvings[0] = Upload(*decoded.pixels, std::move(room.reusable));
    entry.lastWanted[0] = frame_;
  }
  // If the miniature was standing in, the next Advance reports that the screen is out of date.
  relieved_ |= std::exchange(entry.standsIn, false);
}

void TextureCache::SupplyLater(const ImagePtr& image, Entry& entry, DecodedImage decoded) {
  if (entry.HasFullSize()) return;
  KeepSmallParts(entry, decoded);
  const Pixels& pixels = *decoded.pixels;
  Room room = MakeRoomFor(entry, pixels);
  // An image whose miniature is on show gets its full size even beyond the budget; one that is
  // merely preloaded goes without.
  if (!room.isEnough && !entry.standsIn) return;
  // The completion has just cleared this. It is set again so that no other image is decoded until
  // EndUpload.
  decoding_ = true;
  auto texture = room.reusable ? std::move(room.reusable) : MakeFullSize(pixels);
  streaming_.emplace(image, TextureUpload(std::move(texture), std::move(decoded.pixels)));
}

void TextureCache::KeepSmallParts(Entry& entry, DecodedImage& decoded) {
  if (!entry.opacity) entry.opacity = std::move(decoded.opacity);
  if (!entry.halvings[kMiniature] && !decoded.miniature.rgba.empty()) {
    entry.halvings[kMiniature] = Upload(decoded.miniature);
  }
}

TextureCache::Room TextureCache::MakeRoomFor(const Entry& entry, const Pixels& pixels) {
  // The drawing under way may not yet have come to all that the one before it used.
  const std::int64_t usedBefore = std::min(entry.lastUse, lastDrawing_ - 1);
  // In a drawing at frame 50, an image used now gets 49, which spares what frame 49 used. One last
  // used at 40 gets 40, so that images used since then keep their wanted sizes.
  return MakeRoom(std::ssize(pixels.rgba), usedBefore, {pixels.width, pixels.height});
}

void TextureCache::ContinueUpload(std::int64_t bytes) {
  if (!streaming_) return;
  Entry* entry = Find(streaming_->image.lock());
  // One that is gone, or was made in full meanwhile, needs no more.
  const bool isWanted = entry && !entry->HasFullSize();
  if (isWanted && !streaming_->upload.Continue(bytes)) return;
  if (isWanted) {
    entry->halvings[0] = streaming_->upload.Take();
    entry->lastWanted[0] = frame_;
    relieved_ |= std::exchange(entry->standsIn, false);
  }
  EndUpload();
}

void TextureCache::EndUpload() {
  streaming_.reset();
  decoding_ = false;
}

TextureCache::Room TextureCache::MakeRoom(std::int64_t bytes, std::int64_t usedBefore,
                                          Size wanted) {
  struct Idle {
    std::int64_t lastWant = 0;
    SdlPtr<SDL_Texture>* texture = nullptr;
    bool isFullSize = false;
  };
  Room room;
  // The sum starts with the newcomer and takes in all that is held. A texture still being uploaded
  // belongs to no entry yet, so it is added here.
  if (streaming_) bytes += streaming_->upload.Bytes();
  std::vector<Idle> idle;
  for (auto& [image, entry] : entries_) {
    bytes += entry.BudgetedBytes();
    const bool isIdle = entry.lastUse < usedBefore;
    for (int size = 0; size < kMiniature; ++size) {
      const std::int64_t lastWant = entry.LastWant(size);
      // An idle image may lose any size before the miniature. One still in use loses a size only
      // when that has gone unwanted for more than kUnwantedFrames.
      const bool mayGo = isIdle || (lastWant < usedBefore && frame_ - lastWant > kUnwantedFrames);
      if (entry.halvings[size] && mayGo)
        idle.push_back({lastWant, &entry.halvings[size], size == 0});
    }
  }
  // The oldest wish goes first, and no more than needed. With a budget of 128 MiB, 126 held and 8
  // to come, the sum is 134; freeing two textures of 4 brings it to 126 and ends the loop.
  std::ranges::sort(idle, {}, &Idle::lastWant);
  for (const Idle& held : idle) {
    if (bytes <= budget_) break;
    SdlPtr<SDL_Texture>& texture = *held.texture;
    const Size size = SizeOf(texture.get());
    bytes -= std::int64_t{4} * size.width * size.height;
    // The first full size with the wanted measures is handed on instead of destroyed. Its bytes
    // may still come off the sum, as the newcomer's are in it already.
    if (held.isFullSize && !room.reusable && size == wanted) room.reusable = std::move(texture);
    texture.reset();
  }
  room.isEnough = bytes <= budget_;
  return room;
}

SdlPtr<SDL_Texture> TextureCache::MakeFullSize(const Pixels& pixels) const {
  return MakeTexture(renderer_, {pixels.width, pixels.height}, SDL_TEXTUREACCESS_STATIC);
}

SdlPtr<SDL_Texture> TextureCache::Upload(const Pixels& pixels, SdlPtr<SDL_Texture> reusable) const {
  auto texture = reusable ? std::move(reusable) : MakeFullSize(pixels);
  // The last argument is the length of a row in bytes, so the rows must follow each other without
  // padding.
  SDL_UpdateTexture(texture.get(), nullptr, pixels.rgba.data(), pixels.width * 4);
  return texture;
}

// At half size the smooth scaling averages each four pixels, and nothing need be decoded again.
// Halvings are awaited one by one: the driver holds on to what a job used until it reuses that
// job's slot, and a frame's worth of halvings at once would take slots that are seldom reused,
// keeping full sizes that have made way.
SdlPtr<SDL_Texture> TextureCache::Halve(SDL_Texture* texture) const {
  const Size size = SizeOf(texture);
  // Rounds up, so that 5 gives 3 and a side of 1 stays 1 instead of vanishing.
  auto half = MakeTexture(renderer_, {(size.width + 1) / 2, (size.height + 1) / 2},
                          SDL_TEXTUREACCESS_TARGET);
  SDL_SetRenderTarget(renderer_, half.get());
  // Without blending, the copy takes over colour and alpha as they are, whatever the new target
  // holds. The source keeps this mode, so whoever draws it next has to set the one it needs.
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  SDL_RenderCopy(renderer_, texture, nullptr, nullptr);
  AwaitDrawing(renderer_);
  return half;
}

}  // namespace platform
