/*
 * Rasterises thin lines that end at x = 100, and checks that the trimmed picture still reaches
 * there, within 2, while the untrimmed one stays narrower than 160.
 */
#include "pack/drawing/Raster.h"

#include <gtest/gtest.h>

namespace pack {
namespace {

TEST(RasterTest, FineLinesThatStickOutAreNotCutOff) {
  for (const std::string shapes : {
           R"(<path d="M0 0h20v20H0z"/><path d="M20 10q40 0 80 30"/>)",
           R"(<path d="M0 0h20v20H0z"/><path d="M20 10h80"/>)",
           R"(<path d="M0 10h100"/>)",
       }) {
    const std::string cutout =
        R"(<g fill="none" stroke="#000" stroke-width="1.4">)" + shapes + "</g>";
    const Raster raster = Rasterise(cutout, 2, {});
    EXPECT_NEAR(Trimmed(raster, {}).Bounds().Right(), 100, 2) << shapes;
    EXPECT_LT(raster.Bounds().width, 160) << shapes;
  }
}

}  // namespace
}  // namespace pack
