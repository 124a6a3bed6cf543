/*
 * Builds a small sample package for the fuzz targets to mutate, and puts whatever they load
 * through its paces. SampleEntries encodes the sample once and keeps it. TryPackage loads a
 * package and, unless it is refused, decodes its pages and plays its symbols on one headless
 * device that all inputs share. Failures that the device only records are thrown at the end, so
 * that the fuzzer notices them.
 */
#include "fuzz/Packages.h"

#include <webp/encode.h>

#include "platform/Runtime.h"
#include "platform/display/Canvas.h"
#include "platform/headless/HeadlessDevice.h"
#include "platform/packages/Page.h"
#include "platform/timeline/Clip.h"
#include "platform/timeline/Rig.h"

namespace fuzz {
namespace {

using namespace platform;

// More frames than either sample symbol has (3 and 4).
constexpr int kFramesPlayed = 6;
constexpr int kPageSide = 8;

std::shared_ptr<const Image> SamplePage() {
  const Bytes white(kPageSide * kPageSide * 4, 255);
  std::uint8_t* webp = nullptr;
  const auto size =
      WebPEncodeLosslessRGBA(white.data(), kPageSide, kPageSide, kPageSide * 4, &webp);
  // The encoder allocates the buffer, and WebPFree has to release it. The page gets a copy of the
  // bytes, made before the owner goes.
  const std::unique_ptr<std::uint8_t, decltype(&WebPFree)> owner(webp, WebPFree);
  return std::make_shared<const Page>(Bytes(webp, webp + size));
}

// The second bone hangs from the first, and the second look is bound to both through a skin. The
// pose has an entry for each of the two bones.
std::shared_ptr<const Performance> SampleFigure(const Picture& picture) {
  const Rig::Skin skin{.columns = 2, .along = {0, 0, 9, 9, 20, 20}, .joints = {10}, .softness = 4};
  const Rig rig{.bones = {{.parent = Rig::kNone}, {.parent = 0, .pivot = {0, 10}}},
                .looks = {{.picture = picture, .dyed = picture, .bones = {0}, .blink = 1},
                          {.picture = picture, .bones = {0, 1}, .skin = skin}},
                .sways = {{.bone = 1, .extreme = {.turn = 5}, .seconds = 2}}};
  const RigPose pose{
      .bones = {{}, {.turn = 30}}, .looks = {0, 1}, .dye = 0.5, .bounds = picture.bounds};
  return std::make_shared<const Performance>(
      Performance{.rig = std::make_shared<const Rig>(rig), .poses = {pose}});
}

// The inner symbol is made first because a layer of the outer one holds it. Both layers of the
// inner one use the same picture, whose image is also the package's only page.
Package SamplePackage() {
  using enum Action::Kind;
  const Picture picture{SamplePage(), {0, 0, kPageSide, kPageSide}, {0, 0, 20, 20}};
  const auto inner = std::make_shared<const Symbol>(
      Symbol{.name = "inner",
             .frameCount = 3,
             .scripts = {{2, {{kCountLoop}, {kStopOnLoopCount, 1, 3}}}, {3, {{kGotoAndPlay, 1}}}},
             .layers = {{.content = Artwork{{picture, picture}}, .placements = {{}, {2, true, 5}}},
                        {.content = SampleFigure(picture), .placements = {{}}}}});
  const auto outer = std::make_shared<const Symbol>(
      Symbol{.name = "outer",
             .hasClass = true,
             .frameCount = 4,
             .labels = {{"end", 4}},
             .scripts = {{2, {{.kind = kSend, .event = "mew"}}}, {4, {{kStop}}}},
             .layers = {{"kat", inner, Window{{0, 0, 15, 15}, 3}, {{}, {2, false}, {3}}},
                        {"knop", HotSpot{{{0, 0}, {30, 0}, {0, 30}}}, {}, {{}}},
                        {"text", TextBlock{.text = "a b", .wordWrap = true}, {}, {{}}}}});
  return {.symbols = {inner, outer},
          .pages = {picture.image},
          .sounds = {std::make_shared<const SoundAsset>(SoundAsset{"mew", false, {1}})},
          .fonts = {{"font", "family", 1, 0.3, std::make_shared<const Bytes>(1)}},
          .documents = {{"words", "<a/>"}}};
}

// With a real font, without which no text would be laid out. It lasts until the process ends.
HeadlessDevice& RunningDevice() {
  // Set up at the first call only, so the real package is read once and not for every input.
  static Runtime& runtime = *[] {
    auto* started = new Runtime(*new HeadlessDevice);
    const std::string folder = TheDevice().Facts().packagesFolder;
    Fonts().Register(ReadPackage(folder + "/fontsAndPopupsOrvel.pack").fonts.at(0));
    return started;
  }();
  // The cast holds because the runtime was given a HeadlessDevice just above.
  return static_cast<HeadlessDevice&>(runtime.GetDevice());
}

// Each round points, draws and only then runs a frame, so the clip is also drawn as it was first
// made. The jumps to labels come after the rounds, and no frame is run after them. The clip leaves
// the stage at the end, since the stage outlives this call.
void Play(const std::shared_ptr<const Symbol>& symbol, HeadlessDevice& device) {
  Clip& clip = TheStage().Add<Clip>(symbol);
  for (int frame = 0; frame < kFramesPlayed; ++frame) {
    TheStage().PointerTargetAt(clip.LocalBounds().Center());
    Canvas canvas(device.DisplaySize());
    TheStage().Draw(canvas, {});
    TheRuntime().RunFrame();
  }
  for (const auto& [label, frame] : symbol->labels) clip.GotoAndPlay(label);
  clip.RemoveFromParent();
}

}  // namespace

const ZipEntries& SampleEntries() {
  static const ZipEntries entries = EncodePackage(SamplePackage());
  return entries;
}

void TryPackage(const std::function<Package()>& load) {
  Package package;
  // Only a PackageError from loading counts as a refusal. Any other exception escapes to the
  // fuzzer, as does whatever is thrown while playing.
  try {
    package = load();
  } catch (const PackageError&) {
    return;
  }
  HeadlessDevice& device = RunningDevice();
  // Pages are decoded here as well, since a package may have some that no symbol shows.
  for (const auto& page : package.pages) page->Load();
  for (const auto& symbol : package.symbols) Play(symbol, device);
  if (const auto& failures = device.Recorded().failures; !failures.empty()) {
    throw std::logic_error(failures.front());
  }
}

}  // namespace fuzz
