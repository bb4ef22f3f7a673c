/*
 * Turns text into shapes on a canvas from a table of letters written as short strings. The first
 * call to glyph() parses the whole table into straight segments and keeps them; later calls only
 * look a character up. textWidth() adds up the glyph widths, and drawText() centres the line with
 * that sum, then paints each letter by the distance to its nearest segment. Lengths stay in grid
 * units until multiplied by `unit`, a sixth of the cap height.
 */
#include "engine/assets/StrokeFont.hpp"

#include "engine/assets/Sdf.hpp"

#include <array>
#include <cmath>
#include <numbers>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace engine::assets {

namespace {

// Glyphs on a grid six units high (y down). Strokes are separated by ';', points are "x,y", and
// "a:cx,cy,rx,ry,from,to" adds an elliptic arc (degrees, 0 = +x, 90 = down) to the current stroke.
struct GlyphSource {
    char c;
    // Measured between stroke centre lines, so a single upright such as 'I' has width 0 and gets
    // its thickness from the text style.
    float width;
    const char* strokes;
};

// The order is free, as glyph() files each entry under its character, which must be below 128. A
// dot is written as two points 0.1 apart because a single point makes no segment.
constexpr std::array glyphSources{
    GlyphSource{'A', 4.4f, "0,6 2.2,0 4.4,6; 0.8,4 3.6,4"},
    GlyphSource{'B', 4,
                "0,3 0,0 2.2,0 a:2.2,1.5,1.5,1.5,-90,90 0,3; 0,3 2.4,3 a:2.4,4.5,1.6,1.5,-90,90 0,6 0,3"},
    GlyphSource{'C', 4, "a:2.2,3,2.2,3,-45,-315"},
    GlyphSource{'D', 4.2f, "0,0 0,6 1.6,6 a:1.6,3,2.6,3,90,-90 0,0"},
    GlyphSource{'E', 3.6f, "3.6,0 0,0 0,6 3.6,6; 0,3 3,3"},
    GlyphSource{'F', 3.6f, "3.6,0 0,0 0,6; 0,3 3,3"},
    GlyphSource{'G', 4.4f, "a:2.2,3,2.2,3,-45,-360 2.6,3"},
    GlyphSource{'H', 4, "0,0 0,6; 4,0 4,6; 0,3 4,3"},
    GlyphSource{'I', 0, "0,0 0,6"},
    GlyphSource{'J', 3.6f, "3.6,0 3.6,4.2 a:1.8,4.2,1.8,1.8,0,160"},
    GlyphSource{'K', 4, "0,0 0,6; 4,0 0,3.8; 1.4,2.6 4,6"},
    GlyphSource{'L', 3.4f, "0,0 0,6 3.4,6"},
    GlyphSource{'M', 5.2f, "0,6 0,0 2.6,4 5.2,0 5.2,6"},
    GlyphSource{'N', 4, "0,6 0,0 4,6 4,0"},
    GlyphSource{'O', 4.6f, "a:2.3,3,2.3,3,0,360"},
    GlyphSource{'P', 4, "0,6 0,0 2.4,0 a:2.4,1.6,1.6,1.6,-90,90 0,3.2"},
    GlyphSource{'Q', 4.6f, "a:2.3,3,2.3,3,0,360; 2.9,4.4 4.6,6.2"},
    GlyphSource{'R', 4, "0,6 0,0 2.4,0 a:2.4,1.6,1.6,1.6,-90,90 0,3.2; 2.1,3.2 4,6"},
    GlyphSource{'S', 4, "a:2,1.5,1.9,1.5,-25,-270 a:2,4.5,2,1.5,-90,155"},
    GlyphSource{'T', 4.2f, "0,0 4.2,0; 2.1,0 2.1,6"},
    GlyphSource{'U', 4, "0,0 0,4 a:2,4,2,2,180,0 4,0"},
    GlyphSource{'V', 4.4f, "0,0 2.2,6 4.4,0"},
    GlyphSource{'W', 5.6f, "0,0 1.4,6 2.8,1.8 4.2,6 5.6,0"},
    GlyphSource{'X', 4.2f, "0,0 4.2,6; 4.2,0 0,6"},
    GlyphSource{'Y', 4.2f, "0,0 2.1,3 4.2,0; 2.1,3 2.1,6"},
    GlyphSource{'Z', 4, "0,0 4,0 0,6 4,6"},
    GlyphSource{'0', 4, "a:2,3,2,3,0,360"},
    GlyphSource{'1', 2.4f, "0,1.2 1.6,0 1.6,6"},
    GlyphSource{'2', 4, "a:2,1.8,1.9,1.8,-160,20 0,6 4,6"},
    GlyphSource{'3', 4, "a:2,1.5,1.8,1.5,-160,90 a:2,4.5,2,1.5,-90,160"},
    GlyphSource{'4', 4.2f, "3.2,6 3.2,0 0,4.2 4.2,4.2"},
    GlyphSource{'5', 4, "3.8,0 0.4,0 0.2,2.8 a:2,4.2,2,1.8,-128,160"},
    GlyphSource{'6', 4, "3.4,0.2 0.5,3.4; a:2,4.2,2,1.8,0,360"},
    GlyphSource{'7', 4, "0,0 4,0 1.4,6"},
    GlyphSource{'8', 4, "a:2,1.5,1.7,1.5,0,360; a:2,4.5,2,1.5,0,360"},
    GlyphSource{'9', 4, "a:2,1.8,2,1.8,0,360; 3.5,2.6 0.6,5.8"},
    GlyphSource{'!', 0, "0,0 0,3.9; 0,5.9 0,6"},
    GlyphSource{'?', 3.8f, "a:1.9,1.8,1.9,1.8,-170,80 1.9,4.1; 1.9,5.9 1.9,6"},
    GlyphSource{'.', 0, "0,5.9 0,6"},
    GlyphSource{',', 0.6f, "0.6,5.6 0,7"},
    GlyphSource{'-', 2.4f, "0,3.3 2.4,3.3"},
    GlyphSource{'\'', 0, "0,0 0,1.6"},
    GlyphSource{':', 0, "0,2 0,2.1; 0,5.9 0,6"},
    GlyphSource{'$', 4, "a:2,1.5,1.9,1.5,-25,-270 a:2,4.5,2,1.5,-90,155; 2,-0.7 2,6.7"},
    GlyphSource{' ', 1.6f, ""},
};

struct Glyph {
    float width = 0;
    std::vector<std::pair<glm::vec2, glm::vec2>> segments;
};

Glyph parse(const GlyphSource& source) {
    Glyph glyph{source.width, {}};
    std::istringstream strokes(source.strokes);
    std::string stroke;
    while (std::getline(strokes, stroke, ';')) {
        std::vector<glm::vec2> points;
        std::istringstream tokens(stroke);
        std::string token;
        while (tokens >> token) {
            // Tokens end at white space, so an arc must contain none. Its points join the same
            // list as the plain ones, so straight segments link it to whatever comes before and
            // after.
            if (token.rfind("a:", 0) == 0) {
                std::array<float, 6> v{};
                std::istringstream fields(token.substr(2));
                for (float& f : v) {
                    fields >> f;
                    fields.ignore(1);
                }
                constexpr int steps = 14;
                for (int i = 0; i <= steps; ++i) {
                    const float a =
                        (v[4] + (v[5] - v[4]) * float(i) / steps) * std::numbers::pi_v<float> / 180;
                    // With y pointing down, growing angles run clockwise on screen. In 'D' the arc
                    // starts at 90 degrees, at (1.6, 3 + 3) = (1.6, 6), which repeats the point
                    // before it; capsule() copes with the zero-length segment by never dividing by
                    // less than 1e-6.
                    points.emplace_back(v[0] + v[2] * std::cos(a), v[1] + v[3] * std::sin(a));
                }
            } else {
                glm::vec2 p;
                std::istringstream fields(token);
                fields >> p.x;
                fields.ignore(1);
                fields >> p.y;
                points.push_back(p);
            }
        }
        // Starts at 1, so a stroke of one point or none adds nothing.
        for (std::size_t i = 1; i < points.size(); ++i)
            glyph.segments.emplace_back(points[i - 1], points[i]);
    }
    return glyph;
}

const Glyph& glyph(char c) {
    static const std::array<Glyph, 128> glyphs = [] {
        std::array<Glyph, 128> table{};
        for (const GlyphSource& source : glyphSources)
            table[std::size_t(source.c)] = parse(source);
        return table;
    }();
    const unsigned char u = static_cast<unsigned char>(c);
    // The unsigned cast puts bytes above 127 past the table's end, so they are refused like
    // characters whose slot stayed empty, lower-case letters among them. Space has no segments and
    // is let through by name.
    const bool known = u < glyphs.size() && (!glyphs[u].segments.empty() || c == ' ');
    if (!known) throw std::invalid_argument(std::string("the stroke font has no glyph for '") + c + "'");
    return glyphs[u];
}

constexpr float tracking = 1.5f; // units between glyphs

} // namespace

// For "HI" at height 24, default weight and no outline, `unit` is 4: the letters and one gap make
// 4 + 0 + 1.5 = 5.5 units, or 22 pixels, and the stroke adds 2.48 at each end, 26.96 in all. The
// outline width counts even when its colour is transparent; the shadow's reach does not count.
float textWidth(std::string_view text, const TextStyle& style) {
    const float unit = style.height / 6;
    float width = 0;
    for (char c : text)
        width += glyph(c).width + tracking;
    if (!text.empty()) width -= tracking;
    return width * unit + 2 * (style.weight * unit + style.outlineWidth);
}

void drawText(Canvas& canvas, std::string_view text, glm::vec2 centre, const TextStyle& style) {
    const float unit = style.height / 6;
    const float stroke = style.weight * unit;
    // Steps in from the left edge by the margin textWidth() included, to the first letter's centre
    // line. An unknown character throws here, before anything is painted.
    const glm::vec2 origin(centre.x - textWidth(text, style) / 2 + stroke + style.outlineWidth,
                           centre.y - style.height / 2);

    // Every glyph's shadow, then every outline, then every fill, so no outline covers a neighbour's letter.
    const auto pass = [&](float widen, glm::vec2 offset, const auto& paint, float soft) {
        float x = 0;
        for (char c : text) {
            const Glyph& g = glyph(c);
            const glm::vec2 at = origin + glm::vec2(x * unit, 0) + offset;
            const auto distance = [&](glm::vec2 p) {
                const glm::vec2 q = (p - at) / unit;
                float d = 1e9f;
                for (const auto& [a, b] : g.segments)
                    d = std::min(d, sdf::capsule(q, a, b, 0));
                return d * unit - stroke - widen;
            };
            // Spans -0.7 to 7 units because '$' rises above the capitals and ',' drops below them;
            // a glyph reaching further needs a larger box.
            const Rect box{at + glm::vec2(0, -0.7f) * unit, at + glm::vec2(g.width, 7) * unit};
            if (!g.segments.empty()) canvas.fill(grow(box, stroke + widen), distance, paint, soft);
            // Runs for a space too, which paints nothing but still takes its room.
            x += g.width + tracking;
        }
    };
    const auto flat = [](Rgba colour) { return [colour](glm::vec2) { return colour; }; };
    if (style.shadow.a > 0)
        pass(style.outlineWidth, style.shadowOffset, flat(style.shadow), style.shadowSoft);
    if (style.outline.a > 0 && style.outlineWidth > 0)
        pass(style.outlineWidth, {0, 0}, flat(style.outline), 0.5f);
    pass(0, {0, 0}, linearGradient(origin, origin + glm::vec2(0, style.height), style.top, style.bottom),
         0.5f);
}

} // namespace engine::assets
