/*
 * Checks the catalog's images pixel by pixel: sizes, transparency, soft edges, shading, and the
 * geometry of a few particular pictures. The tests fetch an image by name through one helper that
 * throws when it is missing, then read its bytes through two small accessors that share one
 * layout, four bytes per pixel in rows from the top. Those accessors do not check bounds, so they
 * rely on the buffer length that the first test verifies. A table gives each image its expected
 * size and a fill class, which decides how strictly its corners and edges are judged.
 */
#include "GameCatalog.hpp"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <set>

namespace content {
namespace {

// Needs 0 <= x < width and 0 <= y < height. In the 260 pixel wide wheel, (130, 130) is pixel 130 *
// 260 + 130 = 33930, so its alpha is byte 33930 * 4 + 3 = 135723.
std::uint8_t alpha(const Image& i, int x, int y) {
    return i.rgba[(std::size_t(y) * std::size_t(i.width) + std::size_t(x)) * 4 + 3];
}
// The pointer leads into the image's own buffer, with red, green, blue and alpha at offsets 0 to
// 3.
const std::uint8_t* pixel(const Image& i, int x, int y) {
    return &i.rgba[(std::size_t(y) * std::size_t(i.width) + std::size_t(x)) * 4];
}

// GoogleTest by default turns the exception into a failure of the running test, so callers can use
// the reference without a null check.
const Image& image(const char* name) {
    const Image* i = testing::gameCatalog().image(name);
    if (!i) throw std::runtime_error(std::string("no image ") + name);
    return *i;
}

enum class Fill {
    Sprite, // a shape on nothing: transparent corners, anti-aliased all round
    Tile,   // a rounded rectangle filling the image: transparent only at its corners
    Full,   // a picture covering every pixel
};

struct Expected {
    const char* name;
    int width, height;
    Fill fill;
};

// Sizes the game's layout relies on (the wheel, the advert slots, the app icon) and the rest as made.
const Expected images[] = {
    {"steering", 260, 260, Fill::Sprite},     {"houseAd", 320, 50, Fill::Tile},
    {"houseAdFull", 800, 480, Fill::Full},    {"icon", 256, 256, Fill::Tile},
    {"race", 128, 128, Fill::Sprite},         {"brake", 128, 128, Fill::Sprite},
    {"handbrake", 128, 128, Fill::Sprite},    {"left", 128, 128, Fill::Sprite},
    {"right", 128, 128, Fill::Sprite},        {"gearForward", 128, 128, Fill::Sprite},
    {"gearReverse", 128, 128, Fill::Sprite},  {"joyForward", 128, 128, Fill::Sprite},
    {"joyReverse", 128, 128, Fill::Sprite},   {"horn", 128, 128, Fill::Sprite},
    {"cameraInside", 128, 128, Fill::Sprite}, {"cameraOutside", 128, 128, Fill::Sprite},
    {"pause", 128, 128, Fill::Sprite},        {"lock", 128, 128, Fill::Sprite},
    {"arrow", 128, 128, Fill::Sprite},        {"joystickBase", 200, 200, Fill::Sprite},
    {"joystickKnob", 100, 100, Fill::Sprite}, {"lifeIcon", 64, 64, Fill::Sprite},
    {"panel", 192, 192, Fill::Sprite},        {"button", 192, 80, Fill::Sprite},
    {"buttonPressed", 192, 80, Fill::Sprite}, {"star", 64, 64, Fill::Sprite},
    {"coin", 64, 64, Fill::Sprite},           {"pizza", 128, 128, Fill::Sprite},
};

TEST(Images, HaveTheirSizesAndWholePixelBuffers) {
    for (const Expected& e : images) {
        const Image& i = image(e.name);
        EXPECT_EQ(i.width, e.width) << e.name;
        EXPECT_EQ(i.height, e.height) << e.name;
        // Rows have no padding: houseAdFull must hold exactly 800 * 480 * 4 = 1536000 bytes.
        EXPECT_EQ(i.rgba.size(), std::size_t(e.width) * std::size_t(e.height) * 4) << e.name;
    }
}

TEST(Images, AreDrawnShapesWithSoftEdgesNotFlatFills) {
    for (const Expected& e : images) {
        const Image& i = image(e.name);
        const int w = i.width, h = i.height;
        // A full picture has opaque corners by design, so the corner and centre checks are left
        // out for it.
        if (e.fill != Fill::Full) {
            for (auto [x, y] : {std::pair{0, 0}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}})
                EXPECT_EQ(alpha(i, x, y), 0) << e.name << " corner " << x << "," << y;
            EXPECT_GT(alpha(i, w / 2, h / 2), 0) << e.name << " centre";
        }
        std::size_t partial = 0;
        std::set<std::uint32_t> colours;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const std::uint8_t* p = pixel(i, x, y);
                if (e.fill == Fill::Full) {
                    EXPECT_EQ(p[3], 255) << e.name << " at " << x << "," << y;
                }
                // The comparison yields 0 or 1, so this counts the pixels that are neither clear
                // nor solid.
                partial += p[3] > 0 && p[3] < 255;
                // Packs the four channels into one number as the set's key. Alpha is part of it,
                // so the same colour at two opacities counts twice. The casts come before the
                // shifts because a byte promoted to int could overflow at << 24.
                colours.insert(std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 |
                               std::uint32_t(p[2]) << 8 | p[3]);
            }
        // A sprite's outline runs all round, so the bound grows with the image: a 128 by 128
        // sprite needs more than 256 partly clear pixels. A tile's straight sides lie on the image
        // border and only its rounded corners blend, so a fixed 20 is enough.
        const std::size_t softEdge = e.fill == Fill::Sprite ? std::size_t(w + h)
                                     : e.fill == Fill::Tile ? 20u
                                                            : 0u;
        if (e.fill != Fill::Full) {
            EXPECT_GT(partial, softEdge) << e.name << ": edges are not anti-aliased";
        }
        EXPECT_GT(colours.size(), 100u) << e.name << ": shading and gradients are missing";
    }
}

TEST(Images, SteeringWheelHasAnOpaqueRimSpokesAndSeeThroughGaps) {
    const Image& wheel = image("steering");
    const float pi = std::numbers::pi_v<float>;
    // Samples the rim every 15 degrees on a circle of radius 108 about the centre (130, 130). At k
    // = 0 the point is (238, 130); at k = 3 it is (206, 206) after truncation.
    for (int k = 0; k < 24; ++k) {
        const float a = float(k) * 2 * pi / 24;
        const int x = int(130 + 108 * std::cos(a)), y = int(130 + 108 * std::sin(a));
        EXPECT_EQ(alpha(wheel, x, y), 255) << "rim at " << x << "," << y;
    }
    EXPECT_EQ(alpha(wheel, 130, 130), 255); // hub
    // This point and the three below lie about 70 pixels from the centre, well inside the rim
    // circle of 108, so the direction alone decides between spoke and gap.
    EXPECT_EQ(alpha(wheel, 60, 140), 255);  // left spoke
    EXPECT_EQ(alpha(wheel, 130, 200), 255); // bottom spoke
    EXPECT_EQ(alpha(wheel, 130, 60), 0);    // between the hub and the top of the rim
    EXPECT_EQ(alpha(wheel, 180, 180), 0);   // between the right and bottom spokes
}

// A 9-slice image keeps its curves in the corners: the edge bands must not change along the stretch.
TEST(Images, NineSliceImagesStretchCleanly) {
    for (const char* name : {"panel", "button", "buttonPressed"}) {
        const Image& i = image(name);
        ASSERT_GT(i.border, 0) << name;
        // Leaves at least one pixel between the borders both ways, so the reference pixels below
        // lie in the stretched part. For a button 80 high the border can be 39 at most.
        ASSERT_LT(2 * i.border, std::min(i.width, i.height)) << name;
        // Each pixel is compared with the first one after the left border, not with its neighbour,
        // so a slow drift along the row cannot slip under the tolerance of 1.
        for (int y = 0; y < i.height; ++y)
            for (int x = i.border; x < i.width - i.border; ++x)
                for (int c = 0; c < 4; ++c)
                    ASSERT_NEAR(pixel(i, x, y)[c], pixel(i, i.border, y)[c], 1)
                        << name << " row " << y << " x " << x;
        // Down the columns only alpha has to hold steady, which leaves room for a vertical colour
        // gradient.
        for (int x = 0; x < i.width; ++x)
            for (int y = i.border; y < i.height - i.border; ++y)
                ASSERT_NEAR(alpha(i, x, y), alpha(i, x, i.border), 1)
                    << name << " column " << x << " y " << y;
    }
}

TEST(Images, PairedFacesDiffer) {
    // The first pair is spelled out because it gives the list its element type; the bare braces
    // after it convert to that type.
    for (auto [a, b] : {std::pair{"button", "buttonPressed"},
                        {"gearForward", "gearReverse"},
                        {"joyForward", "joyReverse"},
                        {"cameraInside", "cameraOutside"},
                        {"left", "right"}}) {
        EXPECT_NE(image(a).rgba, image(b).rgba) << a << " / " << b;
    }
}

// Centre of the opaque part of one row, in pixels from the left.
float rowCentroid(const Image& i, int y) {
    float sum = 0, weight = 0;
    for (int x = 0; x < i.width; ++x) {
        const std::uint8_t* p = pixel(i, x, y);
        // Only near-white pixels have weight, each channel being above 230. White at x = 10, 11
        // and 12 gives 33 / 3 = 11.
        const float white = p[0] > 230 && p[1] > 230 && p[2] > 230 ? 1.0f : 0.0f;
        sum += white * float(x);
        weight += white;
    }
    // A row without white gives -1, which no real position can equal.
    return weight > 0 ? sum / weight : -1;
}

TEST(Images, SteerArrowsAreMirrorImagesPointingTheirWay) {
    const Image& left = image("left");
    const Image& right = image("right");
    // Holds the largest difference in any one channel. Column 0 of the left arrow is matched with
    // column 127 of the right one, which needs both images to have the same size.
    int worst = 0;
    for (int y = 0; y < left.height; ++y)
        for (int x = 0; x < left.width; ++x)
            for (int c = 0; c < 4; ++c)
                worst =
                    std::max(worst, std::abs(pixel(left, x, y)[c] - pixel(right, left.width - 1 - x, y)[c]));
    EXPECT_LE(worst, 2);
    // Above the shaft only the arrow's head is white: it sits on the side the arrow points to.
    EXPECT_GT(rowCentroid(left, 40), 0);
    // 64 is the middle of the 128 pixel width. The lower bound of 0 above keeps the -1 of an empty
    // row from passing as a point on the left.
    EXPECT_LT(rowCentroid(left, 40), 64);
    EXPECT_GT(rowCentroid(right, 40), 64);
}

} // namespace
} // namespace content
