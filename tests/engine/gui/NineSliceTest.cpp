#include "engine/gui/NineSlice.hpp"

#include <gtest/gtest.h>

namespace engine::gui {
namespace {

float area(const std::vector<SliceQuad>& pieces) {
    float sum = 0.0f;
    for (const SliceQuad& p : pieces)
        sum += p.rect.width * p.rect.height;
    return sum;
}

TEST(NineSlice, CornersKeepTheirSizeAndTheMiddleStretches) {
    // A 192 x 80 picture with a 36-pixel border drawn 400 x 60 with 20-pixel corners.
    const std::vector<SliceQuad> pieces = nineSlice({10, 20, 400, 60}, {192, 80}, 36, 20);
    ASSERT_EQ(pieces.size(), 9u);
    const SliceQuad& topLeft = pieces[0];
    EXPECT_EQ(topLeft.rect.x, 10.0f);
    EXPECT_EQ(topLeft.rect.y, 20.0f);
    EXPECT_EQ(topLeft.rect.width, 20.0f);
    EXPECT_EQ(topLeft.rect.height, 20.0f);
    EXPECT_EQ(topLeft.uv0, glm::vec2(0.0f));
    EXPECT_FLOAT_EQ(topLeft.uv1.x, 36.0f / 192.0f);
    EXPECT_FLOAT_EQ(topLeft.uv1.y, 36.0f / 80.0f);
    const SliceQuad& middle = pieces[4];
    EXPECT_EQ(middle.rect.width, 360.0f);
    EXPECT_EQ(middle.rect.height, 20.0f);
    const SliceQuad& bottomRight = pieces[8];
    EXPECT_EQ(bottomRight.rect.x + bottomRight.rect.width, 410.0f);
    EXPECT_EQ(bottomRight.rect.y + bottomRight.rect.height, 80.0f);
    EXPECT_EQ(bottomRight.uv1, glm::vec2(1.0f));
    // The pieces tile the target exactly.
    EXPECT_FLOAT_EQ(area(pieces), 400.0f * 60.0f);
}

TEST(NineSlice, ATargetSmallerThanTwoCornersShrinksThemEvenly) {
    // 30 pixels high cannot hold two 20-pixel corners: both sides shrink to 15.
    const std::vector<SliceQuad> pieces = nineSlice({0, 0, 200, 30}, {192, 80}, 36, 20);
    ASSERT_EQ(pieces.size(), 6u); // the middle row has no height left
    EXPECT_EQ(pieces[0].rect.width, 15.0f);
    EXPECT_EQ(pieces[0].rect.height, 15.0f);
    EXPECT_FLOAT_EQ(area(pieces), 200.0f * 30.0f);
}

TEST(NineSlice, WithoutABorderThePictureStretchesWhole) {
    const std::vector<SliceQuad> pieces = nineSlice({5, 5, 50, 30}, {64, 64}, 0, 20);
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(pieces[0].rect.width, 50.0f);
    EXPECT_EQ(pieces[0].uv0, glm::vec2(0.0f));
    EXPECT_EQ(pieces[0].uv1, glm::vec2(1.0f));
}

} // namespace
} // namespace engine::gui
