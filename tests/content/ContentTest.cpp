/*
 * Checks the shared game catalog against a fixed table of names, and then against itself. The
 * table is tied to the catalog from both sides: one test looks up each entry, and another compares
 * the number of entries per kind with the length of the catalog's own lists, so an entry added on
 * one side alone fails. The last test fills a second catalog and compares the contents of the two.
 * The shared catalog is reached through a const reference and outlives each test, so no test needs
 * another to run first.
 */
#include "GameCatalog.hpp"

#include <algorithm>
#include <gtest/gtest.h>

namespace content {
namespace {

// A name is unique only within its kind: "horn" stands in the table both as an image and as a
// sound, so the kind decides which lookup is used.
enum class Kind { Image, Sound, Clip };

struct Needed {
    Kind kind;
    // Case counts: "idle" and "Idle" are separate clip entries, and the catalog must hold both.
    const char* name;
};

// Every entry the game's scenes and components ask for by name.
const Needed needed[] = {
    {Kind::Image, "steering"},
    {Kind::Image, "race"},
    {Kind::Image, "brake"},
    {Kind::Image, "handbrake"},
    {Kind::Image, "left"},
    {Kind::Image, "right"},
    {Kind::Image, "gearForward"},
    {Kind::Image, "gearReverse"},
    {Kind::Image, "joyForward"},
    {Kind::Image, "joyReverse"},
    {Kind::Image, "horn"},
    {Kind::Image, "cameraInside"},
    {Kind::Image, "cameraOutside"},
    {Kind::Image, "pause"},
    {Kind::Image, "lock"},
    {Kind::Image, "arrow"},
    {Kind::Image, "joystickBase"},
    {Kind::Image, "joystickKnob"},
    {Kind::Image, "lifeIcon"},
    {Kind::Image, "panel"},
    {Kind::Image, "mapTile"},
    {Kind::Image, "button"},
    {Kind::Image, "buttonPressed"},
    {Kind::Image, "star"},
    {Kind::Image, "coin"},
    {Kind::Image, "pizza"},
    {Kind::Image, "houseAd"},
    {Kind::Image, "houseAdFull"},
    {Kind::Image, "icon"},
    // The surfaces scenes/materials.json lays on the world.
    {Kind::Image, "surface/asphalt"},
    {Kind::Image, "surface/boards"},
    {Kind::Image, "surface/brick"},
    {Kind::Image, "surface/curtain_wall"},
    {Kind::Image, "surface/dirt"},
    {Kind::Image, "surface/door"},
    {Kind::Image, "surface/facade_brick"},
    {Kind::Image, "surface/facade_doors"},
    {Kind::Image, "surface/facade_plaster"},
    {Kind::Image, "surface/facade_wood"},
    {Kind::Image, "surface/grass"},
    {Kind::Image, "surface/leaves"},
    {Kind::Image, "surface/livery_pizza"},
    {Kind::Image, "surface/pavement"},
    {Kind::Image, "surface/plaster"},
    {Kind::Image, "surface/road_paint"},
    {Kind::Image, "surface/roof_tiles"},
    {Kind::Image, "surface/sand"},
    {Kind::Image, "surface/sign_pizza"},
    {Kind::Image, "surface/tarmac"},
    {Kind::Image, "surface/window"},
    {Kind::Image, "surface/wood"},
    {Kind::Image, "scenery/palette"},
    {Kind::Sound, "engine"},
    {Kind::Sound, "horn"},
    {Kind::Sound, "click"},
    {Kind::Sound, "typing"},
    {Kind::Sound, "hooves"},
    {Kind::Sound, "hit"},
    {Kind::Sound, "explosion"},
    {Kind::Sound, "music"},
    {Kind::Sound, "music_town"},
    {Kind::Sound, "music_farm"},
    {Kind::Sound, "music_flight"},
    {Kind::Sound, "music_quarry"},
    {Kind::Clip, "walk"},
    {Kind::Clip, "run"},
    {Kind::Clip, "idle"},
    {Kind::Clip, "pizzawalk"},
    {Kind::Clip, "pizzaidle"},
    {Kind::Clip, "death"},
    {Kind::Clip, "idlebaba"},
    {Kind::Clip, "Idle"},
    {Kind::Clip, "Tarsus"},
    {Kind::Clip, "Trot"},
    {Kind::Clip, "Take 001"},
    {Kind::Clip, "horse/walk"},
    {Kind::Clip, "horse/run"},
    {Kind::Clip, "horse/idle"},
    {Kind::Clip, "horse/pizzawalk"},
    {Kind::Clip, "horse/pizzaidle"},
};

// The name must be listed and the lookup must return an object; the && skips the lookup when the
// name is not listed. A new Kind needs its own case here, since a value without one ends at the
// final false.
bool has(const Catalog& c, const Needed& n) {
    switch (n.kind) {
    case Kind::Image:
        return c.hasImage(n.name) && c.image(n.name) != nullptr;
    case Kind::Sound:
        return c.hasSound(n.name) && c.sound(n.name) != nullptr;
    case Kind::Clip:
        return c.hasClip(n.name) && c.clip(n.name) != nullptr;
    }
    return false;
}

TEST(GameContent, HoldsEveryNameTheGameAsksFor) {
    const Catalog& c = testing::gameCatalog();
    // EXPECT lets the loop go on after a failure, so one run can report several missing names.
    for (const Needed& n : needed)
        EXPECT_TRUE(has(c, n)) << n.name;
}

TEST(GameContent, NameListsAreSortedAndMatchLookups) {
    const Catalog& c = testing::gameCatalog();
    const auto images = c.imageNames(), sounds = c.soundNames(), clips = c.clipNames();
    // Plain string order puts capitals before small letters, so "Trot" comes before "death" in the
    // clip list.
    for (const auto* list : {&images, &sounds, &clips})
        EXPECT_TRUE(std::is_sorted(list->begin(), list->end()));
    for (const auto& n : images)
        EXPECT_NE(c.image(n), nullptr) << n;
    for (const auto& n : sounds)
        EXPECT_NE(c.sound(n), nullptr) << n;
    for (const auto& n : clips)
        EXPECT_NE(c.clip(n), nullptr) << n;
    // Equal counts rule out catalog entries that the table lacks, given that each name in the
    // table is found and stands there once per kind. The table has 12 sounds, for example, so a
    // thirteenth in the catalog fails until it is listed here too.
    const auto count = [](Kind k) {
        return std::count_if(std::begin(needed), std::end(needed),
                             [k](const Needed& n) { return n.kind == k; });
    };
    EXPECT_EQ(images.size(), std::size_t(count(Kind::Image)));
    EXPECT_EQ(sounds.size(), std::size_t(count(Kind::Sound)));
    EXPECT_EQ(clips.size(), std::size_t(count(Kind::Clip)));
}

TEST(GameContent, ClipsCarryTheNamesTheyAreFiledUnder) {
    const Catalog& c = testing::gameCatalog();
    // The clip's own name must be the whole key, prefix included: the entry "horse/walk" may not
    // call itself "walk".
    for (const auto& n : c.clipNames())
        EXPECT_EQ(c.clip(n)->name, n);
}

// Two separate makings of every entry must agree to the last byte: nothing depends on time, addresses or
// the order in which entries are first asked for (the fresh catalog makes them in reverse).
TEST(GameContent, MakingIsDeterministic) {
    const Catalog& a = testing::gameCatalog();
    Catalog b;
    addGameContent(b);
    auto images = a.imageNames(), sounds = a.soundNames(), clips = a.clipNames(), meshes = a.meshNames();
    // ASSERT ends the test at a null entry here, before the loops below dereference what b
    // returns.
    for (auto i = meshes.rbegin(); i != meshes.rend(); ++i)
        ASSERT_NE(b.mesh(*i), nullptr);
    for (auto i = images.rbegin(); i != images.rend(); ++i)
        ASSERT_NE(b.image(*i), nullptr);
    for (auto i = sounds.rbegin(); i != sounds.rend(); ++i)
        ASSERT_NE(b.sound(*i), nullptr);
    for (auto i = clips.rbegin(); i != clips.rend(); ++i)
        ASSERT_NE(b.clip(*i), nullptr);
    for (const auto& n : images) {
        // If both catalogs handed out the same object, the comparison on the next line would
        // compare it with itself and prove nothing.
        EXPECT_NE(a.image(n), b.image(n)) << n << ": the fresh catalog must hold its own copy";
        EXPECT_TRUE(*a.image(n) == *b.image(n)) << n;
    }
    for (const auto& n : sounds)
        EXPECT_TRUE(*a.sound(n) == *b.sound(n)) << n;
    for (const auto& n : clips)
        EXPECT_TRUE(*a.clip(n) == *b.clip(n)) << n;
    for (const auto& n : meshes)
        EXPECT_TRUE(*a.mesh(n) == *b.mesh(n)) << n;
}

} // namespace
} // namespace content
