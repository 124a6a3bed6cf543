#include "platform/display/Batcher.h"

#include <gtest/gtest.h>

#include <array>

namespace platform {
namespace {

class Blank : public Image {
 public:
  int Width() const override { return 1; }
  int Height() const override { return 1; }
  std::shared_ptr<const Pixels> Load() const override { return nullptr; }
};

std::array<DrawList::Vertex, 4> Square(float left) {
  constexpr float kSide = 10;
  return {DrawList::Vertex{left, 0}, {left + kSide, 0}, {left + kSide, kSide}, {left, kSide}};
}

TEST(Batcher, APolygonJoinsAnEarlierBatchOfItsPictureWhenNothingSinceOverlapsIt) {
  const auto a = std::make_shared<Blank>();
  const auto b = std::make_shared<Blank>();
  const struct {
    std::shared_ptr<const Image> image;
    float left;
  } added[] = {
      {a, 0},   // a
      {b, 20},  // b
      {a, 40},  // passes b, which lies elsewhere
      {b, 45},  // the last batch is its own
      {a, 50},  // cannot pass the b before it
      {b, 60},  // only meets that a, so passes it
  };
  Batcher batcher({100, 10});
  for (const auto& [image, left] : added) batcher.Add(image, 0, Square(left));
  const DrawList drawing = std::move(batcher).Finish();

  ASSERT_EQ(drawing.batches.size(), 3);
  const std::array<std::pair<const Image*, std::size_t>, 3> expected{
      {{a.get(), 2}, {b.get(), 3}, {a.get(), 1}}};
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(drawing.batches[i].image.get(), expected[i].first) << i;
    EXPECT_EQ(drawing.batches[i].cornerCounts.size(), expected[i].second) << i;
  }
  EXPECT_EQ(drawing.batches[0].vertices[4].x, 40);
}

}  // namespace
}  // namespace platform
