/*
 * Checks the arithmetic that fits a garden of 1284 by 845 to a screen, without starting the game.
 * A Framing is built from the screen's rectangle and a flag that is true for tablets, and offers
 * ready views, limits of scale, and corrections for a view that leaves gaps.
 */
#include "game/camera/Framing.h"

#include <gtest/gtest.h>

namespace game {
namespace {

void ExpectView(const View& view, Point position, double scale) {
  EXPECT_NEAR(view.position.x, position.x, 0.005);
  EXPECT_NEAR(view.position.y, position.y, 0.005);
  EXPECT_NEAR(view.scale, scale, 0.0005);
}

const Framing kPhone({0, 0, 780, 360}, false);

TEST(Framing, FitsPhonesTabletsAndTheGamesOwnShape) {
  // Whole: 360 / 845 = 0.426, with (780 - 547.03) / 2 = 116.49 free at either side. Covering: 780
  // / 1284 = 0.607, with the height cut evenly.
  ExpectView(kPhone.showAllMat, {116.49, 0}, 0.426);
  ExpectView(kPhone.noBorderMat, {0, -76.66}, 0.607);
  EXPECT_NEAR(kPhone.nearScale, 0.638, 0.0005);
  EXPECT_NEAR(kPhone.maxScale, 0.936, 0.0005);

  const Framing tablet({0, 0, 512, 384}, true);
  ExpectView(tablet.showAllMat, {0, 23.53}, 0.399);
  ExpectView(tablet.noBorderMat, {-35.75, 0}, 0.454);
  EXPECT_NEAR(tablet.maxScale, 0.682, 0.0005);

  const Framing exact({0, 0, 1284, 845}, true);
  EXPECT_EQ(exact.showAllMat, View{});
  EXPECT_EQ(exact.noBorderMat, View{});
}

TEST(Framing, BoundsCloseGapsOrSnapToShowAll) {
  const double cover = kPhone.noBorderScale;
  // Just under the covering scale there is a threshold: 0.985 of it snaps to show all, while 0.99
  // is kept.
  EXPECT_EQ(kPhone.forceBounds({{5, 5}, 0.985 * cover}), kPhone.showAllMat);
  EXPECT_EQ(kPhone.forceBounds({{5, 5}, 0.99 * cover}), (View{{0, 0}, 0.99 * cover}));
  ExpectView(kPhone.forceBounds({{30, -20}, 1.2 * cover}), {0, -20}, 1.2 * cover);
  ExpectView(kPhone.forceBounds({{-900, -900}, 0.8}), {780 - 1284 * 0.8, 360 - 845 * 0.8}, 0.8);
  ExpectView(kPhone.forceBounds({{-40, -50}, cover}), {0, -50}, cover);
}

TEST(Framing, ThePushGrowsWithTheGapAtEitherEdge) {
  const Point farCorner{780 - 1284, 360 - 845};
  // These lie on 1 - ((120 - gap) / 480)². At gap 0 a pull of 64 comes down to 64 / 16 = 4. Pulls
  // of 64 keep the products exact, so EXPECT_EQ can compare them.
  const std::pair<double, double> cases[] = {{0, 15.0 / 16}, {60, 63.0 / 64}, {120, 1},
                                             {300, 1},       {-120, 0.75},    {-360, 0}};
  for (const auto& [gap, push] : cases) {
    const Point inward{gap, gap};
    const Point pulled{64, 64};
    EXPECT_EQ(kPhone.PushedBack({pulled}, {inward}), pulled * (1 - push)) << gap;
    EXPECT_EQ(kPhone.PushedBack({farCorner - pulled}, {farCorner - inward}),
              farCorner - pulled * (1 - push))
        << gap;
  }
}

}  // namespace
}  // namespace game
