/*
 * Paints a banner, a full-screen advert and the app icon in code and registers their makers by
 * name. Each maker creates a canvas, paints it from back to front and returns it as an image, so
 * the order of the calls decides what covers what. Shapes are distance functions, negative inside,
 * and each comes with a rectangle that bounds the painting. The scenery helpers, the title style
 * and the button are shared, and take positions in canvas pixels with y growing downwards.
 */
#include "content/Families.hpp"
#include "content/Star.hpp"
#include "content/VanDrawing.hpp"
#include "engine/assets/Drawing.hpp"
#include "engine/assets/Sdf.hpp"
#include "engine/assets/StrokeFont.hpp"

#include <array>
#include <numbers>

namespace content {

namespace {

using glm::vec2;

// The maker's other game, advertised in the house adverts.
constexpr const char* otherGame = "TACO TRUCK RUSH";
constexpr VanLivery tacoTruck{hex(0xffca28), hex(0x43a047), "TACOS", true};
constexpr VanLivery pizzaVan{hex(0xe53935), hex(0xffffff), "PIZZA", false};

// Shrinks `style` until `text` fits in `width` pixels.
TextStyle fitted(TextStyle style, std::string_view text, float width) {
    // One scaling is enough where the width grows in step with height and outline: text 800 wide
    // in a width of 640 gives k = 0.8, so height 60 becomes 48. Text that already fits is left
    // alone, and the shadow keeps its size.
    const float needed = textWidth(text, style);
    if (needed > width) {
        const float k = width / needed;
        style.height *= k;
        style.outlineWidth *= k;
    }
    return style;
}

// Outline and shadow are fractions of the height, so a title keeps its look at any size: height 60
// gives an outline of 5.4, height 15 one of 1.35.
TextStyle title(float height) {
    TextStyle style;
    style.height = height;
    style.weight = 0.7f;
    style.bottom = hex(0xfff59d);
    style.outline = hex(0x3b0a45);
    style.outlineWidth = height * 0.09f;
    style.shadow = hex(0x000000, 0.35f);
    style.shadowOffset = {0, height * 0.06f};
    style.shadowSoft = height * 0.05f;
    return style;
}

// `half` is half the button's size. Using half.y as the corner radius turns the short ends into
// half circles.
void pillButton(Canvas& c, vec2 centre, vec2 half, const char* label) {
    const auto shape = [=](vec2 p) { return sdf::box(p, centre, half, half.y); };
    const Rect bounds = around(centre, half);
    drawShape(c, bounds, shape,
              linearGradient(bounds.min, {bounds.min.x, bounds.max.y}, hex(0x9ccc65), hex(0x2e7d32)),
              Look{hex(0x1b3d1c),
                   std::max(1.5f, half.y * 0.08f),
                   hex(0x000000, 0.35f),
                   {0, half.y * 0.12f},
                   half.y * 0.1f});
    drawGloss(c, bounds, shape, centre.y, half.y * 0.12f, 0.45f);
    TextStyle text;
    text.height = half.y * 0.8f;
    text.outline = hex(0x1b3d1c);
    text.outlineWidth = half.y * 0.08f;
    // The label may take 1.7 of the 2 half-widths, so it stays clear of the round ends: 57.8 of 68
    // pixels on the banner's button.
    drawText(c, label, centre, fitted(text, label, half.x * 1.7f));
}

// The distance is -1 everywhere, so this covers the whole canvas and has to be painted before the
// rest of the scene.
void sky(Canvas& c, float horizon) {
    const vec2 size = c.size();
    c.fill(
        Rect{{0, 0}, size}, [](vec2) { return -1.0f; },
        linearGradient({0, 0}, {0, horizon}, hex(0x29b6f6), hex(0xe1f5fe)));
}

void sun(Canvas& c, vec2 at, float radius) {
    // The glow reaches 1.2 radii plus a soft edge of half a radius, which fits in bounds of twice
    // the radius.
    c.fill(
        around(at, radius * 2), [=](vec2 p) { return sdf::circle(p, at, radius * 1.2f); },
        hex(0xfff9c4, 0.35f), radius * 0.5f);
    // The bright centre sits up and to the left; the far rim is about 1.42 radii from it, so a
    // gradient of 1.4 radii spans the disc.
    c.fill(
        around(at, radius), [=](vec2 p) { return sdf::circle(p, at, radius); },
        radialGradient(at - radius * 0.3f, radius * 1.4f, hex(0xfffde7), hex(0xffca28)));
}

void cloud(Canvas& c, vec2 at, float scale) {
    // The puffs are laid out at scale 1. Multiplying the distance by `scale` turns it back into
    // pixels, so the edges are equally sharp at every size.
    const auto puff = [=](vec2 p) {
        const vec2 q = (p - at) / scale;
        float d = sdf::box(q, {0, 8}, {40, 10}, 10);
        d = sdf::unite(d, sdf::circle(q, {-18, 0}, 16));
        d = sdf::unite(d, sdf::circle(q, {8, -8}, 22));
        return sdf::unite(d, sdf::circle(q, {30, 4}, 13)) * scale;
    };
    // Taking the offset from p moves the shape down, which leaves a blue rim showing under the
    // white cloud painted next.
    c.fill(
        around(at, 60 * scale), [&](vec2 p) { return puff(p - vec2(0, 4 * scale)); }, hex(0x90caf9, 0.5f),
        3 * scale);
    c.fill(around(at, 60 * scale), puff,
           linearGradient(at - vec2(0, 30 * scale), at + vec2(0, 18 * scale), hex(0xffffff), hex(0xe3f2fd)));
}

// The ellipse centres lie 40 and 60 below the ground line, so the hills rise 110 and 90 above it,
// within the 120 the bounds allow. The flat ground comes last and covers their lower parts.
void hills(Canvas& c, float groundY) {
    const float w = c.size().x;
    c.fill(
        Rect{{0, groundY - 120}, {w, c.size().y}},
        [=](vec2 p) {
            return sdf::ellipse(p, {w * 0.2f, groundY + 40}, {w * 0.45f, 150});
        },
        hex(0x81c784));
    c.fill(
        Rect{{0, groundY - 120}, {w, c.size().y}},
        [=](vec2 p) {
            return sdf::ellipse(p, {w * 0.85f, groundY + 60}, {w * 0.5f, 150});
        },
        hex(0x66bb6a));
    c.fill(
        Rect{{0, groundY}, c.size()}, [=](vec2 p) { return groundY - p.y; }, hex(0x4caf50));
}

void road(Canvas& c, float top, float bottom) {
    const float w = c.size().x;
    // This kerb has only a top edge of its own; the asphalt painted next leaves its upper 6 pixels
    // in view.
    c.fill(
        Rect{{0, top - 6}, {w, bottom}}, [=](vec2 p) { return top - 6 - p.y; }, hex(0xcfd8dc));
    // The larger of the two half-plane distances is negative only between the edges, which makes a
    // band.
    c.fill(
        Rect{{0, top}, {w, bottom}}, [=](vec2 p) { return std::max(top - p.y, p.y - bottom); },
        linearGradient({0, top}, {0, bottom}, hex(0x607d8b), hex(0x455a64)));
    const float mid = (top + bottom) / 2;
    for (float x = 20; x < w; x += 90)
        c.fill(
            Rect{{x, mid - 4}, {x + 50, mid + 4}},
            [=](vec2 p) {
                return sdf::box(p, {x + 25, mid}, {25, 3}, 2);
            },
            hex(0xfffde7, 0.9f));
}

// The banner: 320 x 50, the standard phone banner size.
Image banner() {
    Canvas c(320, 50);
    const auto frame = [](vec2 p) { return sdf::box(p, {160, 25}, {158, 23}, 8); };
    drawShape(c, around({160, 25}, vec2(158, 23)), frame,
              linearGradient({0, 0}, {320, 0}, hex(0x7b1fa2), hex(0xec407a)), Look{hex(0x3b0a45), 2});
    // The slanted stripes run past the frame at both ends, and the rectangle cuts them off at its
    // top and bottom, 2 and 48. They go under the gloss, van and text.
    for (int i = 0; i < 6; ++i) {
        const float x = 70 + float(i) * 42;
        c.fill(
            Rect{{x - 20, 2}, {x + 20, 48}},
            [=](vec2 p) {
                return sdf::capsule(p, {x + 8, 4}, {x - 8, 46}, 7);
            },
            hex(0xffffff, 0.07f));
    }
    drawGloss(c, around({160, 25}, vec2(158, 23)), frame, 25, 3, 0.25f);
    drawVan(c, {40, 44}, 0.26f, tacoTruck);
    // At most 150 wide around x = 162, the name ends by 237, short of the button's left edge at
    // 244.
    drawText(c, otherGame, {162, 19}, fitted(title(15), otherGame, 150));
    TextStyle tagline;
    tagline.height = 8;
    tagline.top = tagline.bottom = hex(0xfff176);
    tagline.outline = hex(0x3b0a45);
    tagline.outlineWidth = 1.2f;
    drawText(c, "NEW! PLAY FREE", {162, 38}, tagline);
    pillButton(c, {278, 25}, {34, 14}, "PLAY");
    return c.toImage();
}

// The interstitial: 800 x 480, the design screen; the advert service draws its close button over the top
// right.
Image interstitial() {
    Canvas c(800, 480);
    sky(c, 330);
    sun(c, {90, 90}, 46);
    cloud(c, {640, 150}, 1.0f);
    cloud(c, {230, 210}, 0.7f);
    hills(c, 350);
    // The kerb begins 6 above the road, at 350, exactly on the ground line given to hills().
    road(c, 356, 452);

    drawText(c, otherGame, {400, 62}, fitted(title(60), otherGame, 640));
    TextStyle tagline = title(26);
    tagline.top = tagline.bottom = hex(0xffffff);
    tagline.outline = hex(0x0d47a1);
    drawText(c, "DRIVE FAST. SERVE HOT. REPEAT!", {400, 122},
             fitted(tagline, "DRIVE FAST. SERVE HOT. REPEAT!", 560));
    // Five stars 35 apart run from 330 to 470, centred on x = 400. Subtracting 1 grows and rounds
    // each star, so its 15-pixel points reach the 16 of the bounds.
    for (int i = 0; i < 5; ++i) {
        const vec2 at{330 + float(i) * 35, 166};
        const auto corners = starCorners(at, 15, 6.5f);
        drawShape(
            c, around(at, 16), [&](vec2 p) { return sdf::polygon(p, corners) - 1; },
            linearGradient(at - vec2(0, 15), at + vec2(0, 15), hex(0xfff59d), hex(0xffa000)),
            Look{hex(0x7a4a00), 2, hex(0x000000, 0.3f), {0, 2}, 2});
    }
    drawVan(c, {420, 428}, 1.4f, tacoTruck);

    // A starburst badge: free to play.
    const vec2 badge{120, 330};
    // Corners alternate between radius 64 and 50 every 15 degrees, so 24 of them make 12 points;
    // an odd count would put two outer corners side by side.
    std::array<vec2, 24> burst{};
    for (std::size_t i = 0; i < burst.size(); ++i) {
        const float a = float(i) * 2 * std::numbers::pi_v<float> / float(burst.size());
        burst[i] = badge + (i % 2 == 0 ? 64.0f : 50.0f) * vec2(std::cos(a), std::sin(a));
    }
    drawShape(
        c, around(badge, 66), [&](vec2 p) { return sdf::polygon(p, burst); },
        radialGradient(badge, 64, hex(0xfff176), hex(0xffa000)),
        Look{hex(0x8a3c00), 3, hex(0, 0.35f), {0, 4}, 4});
    TextStyle free = title(26);
    free.top = hex(0xff5252);
    free.bottom = hex(0xc62828);
    free.outline = hex(0xffffff);
    drawText(c, "FREE!", badge, free);

    pillButton(c, {660, 404}, {112, 36}, "PLAY NOW");
    return c.toImage();
}

// The app icon: the pizza van on a sunny street.
Image appIcon() {
    constexpr int size = 256;
    Canvas c(size, size);
    // The icon's rounded square. The sky, grass and road are all limited to it, so none of them
    // paints into the corners.
    const auto tile = [](vec2 p) { return sdf::box(p, {128, 128}, {128, 128}, 44); };
    c.fill(Rect{{0, 0}, {256, 256}}, tile, linearGradient({0, 0}, {0, 190}, hex(0x4fc3f7), hex(0xe1f5fe)));
    // Sun and cloud are not clipped to the tile, so they must be placed clear of its edges: the
    // sun's glow reaches 51 pixels, to x = 247.
    sun(c, {196, 62}, 30);
    cloud(c, {70, 64}, 0.55f);
    c.fill(
        Rect{{0, 180}, {256, 256}}, [&](vec2 p) { return sdf::intersect(tile(p), 186 - p.y); },
        hex(0x66bb6a));
    // The road ends at 244, leaving a strip of grass below it, and its middle, 222, is where the
    // dashes and the van's position lie.
    c.fill(
        Rect{{0, 200}, {256, 256}},
        [&](vec2 p) { return sdf::intersect(tile(p), std::max(200 - p.y, p.y - 244)); }, hex(0x546e7a));
    for (float x : {20.0f, 100.0f, 180.0f})
        c.fill(
            Rect{{x, 218}, {x + 44, 226}},
            [=](vec2 p) {
                return sdf::box(p, {x + 22, 222}, {22, 3}, 2);
            },
            hex(0xfffde7, 0.9f));
    drawVan(c, {124, 222}, 1.05f, pizzaVan);
    return c.toImage();
}

} // namespace

// Functions are stored here, not pictures, so registering draws nothing. The names are lookup
// keys: the icon build asks the catalog for "icon".
void addAdvertImages(Makers<Image>& out) {
    out.emplace_back("houseAd", banner);
    out.emplace_back("houseAdFull", interstitial);
    out.emplace_back("icon", appIcon);
}

} // namespace content
