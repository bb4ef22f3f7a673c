/*
 * Checks a catalog that keeps named makers of images, sounds and scenery and runs a maker only
 * when its entry is first asked for. Families are added either as a function that appends makers
 * or as a ready list, and lookups return a pointer that is null for an unknown name. Counters
 * inside some makers show when and how often they run, and compared pointers show that a made
 * entry is kept.
 */
#include "engine/assets/Catalog.hpp"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <stdexcept>
#include <thread>

namespace engine::assets {
namespace {

// Four bytes per pixel, all 255. The side is what tells one test image from another after a
// lookup.
Image square(int side) {
    Image i;
    i.width = side;
    i.height = side;
    i.rgba.assign(static_cast<std::size_t>(side * side * 4), 255);
    return i;
}

// Added out of alphabetical order, so the sorted list of names cannot come from insertion order
// alone.
void addDots(Makers<Image>& out) {
    out.emplace_back("dot", [] { return square(1); });
    out.emplace_back("bigDot", [] { return square(4); });
}

// 50 samples at 100 per second last 0.5 seconds, the length expected below.
void addBeep(Makers<Sound>& out) {
    out.emplace_back("beep", [] {
        Sound s;
        s.sampleRate = 100;
        s.samples.assign(50, 1000);
        return s;
    });
}

TEST(Catalog, StartsEmptyAndHoldsTheFamiliesAdded) {
    Catalog c;
    EXPECT_TRUE(c.imageNames().empty());
    EXPECT_EQ(c.image("dot"), nullptr);
    c.add(addDots);
    c.add(addBeep);
    EXPECT_EQ(c.imageNames(), (std::vector<std::string>{"bigDot", "dot"})); // sorted
    EXPECT_EQ(c.soundNames(), std::vector<std::string>{"beep"});
    // Stops the test here on a null pointer, before the next line reads through it.
    ASSERT_NE(c.image("bigDot"), nullptr);
    EXPECT_EQ(c.image("bigDot")->width, 4);
    EXPECT_FLOAT_EQ(c.sound("beep")->length(), 0.5f);
}

TEST(Catalog, UnknownAndNearMissNamesAreNotFound) {
    Catalog c;
    c.add(addDots);
    c.add(addBeep);
    EXPECT_EQ(c.image("Dot"), nullptr); // names are case-sensitive
    EXPECT_EQ(c.image(""), nullptr);
    EXPECT_EQ(c.sound("beep "), nullptr);
    EXPECT_EQ(c.image("beep"), nullptr); // kinds do not share names
    EXPECT_EQ(c.sound("dot"), nullptr);
    EXPECT_FALSE(c.hasImage("beep"));
    EXPECT_FALSE(c.hasSound("dot"));
    EXPECT_FALSE(c.hasClip("dot"));
}

TEST(Catalog, ANameTakenTwiceIsAnErrorNamingIt) {
    Catalog c;
    c.add(addDots);
    try {
        // The second maker gives a side of 2, so the width of 1 checked after the catch shows
        // which maker the catalog kept.
        c.add(Makers<Image>{{"dot", [] { return square(2); }}});
        FAIL() << "a second \"dot\" was taken";
    } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find("image entries of the asset catalog are named 'dot'"),
                  std::string::npos)
            << e.what();
    }
    EXPECT_EQ(c.image("dot")->width, 1);                   // the first stays
    c.add(Makers<Sound>{{"dot", [] { return Sound{}; }}}); // another kind may use the name
    EXPECT_TRUE(c.hasSound("dot"));
}

// Entries are made on first use, once, even when threads ask together.
TEST(Catalog, EntriesAreMadeOnceOnFirstUseWhenThreadsAskTogether) {
    // Atomic because the maker may run on any of the asking threads. It is declared before the
    // catalog, which holds a maker that refers to it.
    std::atomic<int> made = 0;
    Catalog c;
    c.add(Makers<Image>{{"slow", [&made] {
                             ++made;
                             // The pause keeps the first maker busy while the other threads
                             // arrive, so a catalog without proper locking would probably run it
                             // more than once.
                             std::this_thread::sleep_for(std::chrono::milliseconds(20));
                             return square(8);
                         }}});
    // Asking whether an entry exists must not make it, hence the count of 0 on the next line.
    EXPECT_TRUE(c.hasImage("slow"));
    EXPECT_EQ(made, 0);
    constexpr int count = 8;
    // Each thread writes its own slot, so no lock is needed; the slots are read only after the
    // joins.
    const Image* seen[count] = {};
    std::thread threads[count];
    for (int i = 0; i < count; ++i)
        threads[i] = std::thread([&, i] { seen[i] = c.image("slow"); });
    for (auto& t : threads)
        t.join();
    EXPECT_EQ(made, 1);
    for (const Image* image : seen)
        EXPECT_EQ(image, c.image("slow"));
}

// Scenery is built once per request and kept, so a scene loaded again finds its land ready; a
// different parameter is different land.
TEST(Catalog, SceneryIsBuiltOncePerRequestAndKept) {
    int built = 0;
    Catalog c;
    c.addScenery("plain", [&built](const SceneryRequest& r) {
        ++built;
        SceneryTile tile;
        // Copies the extent into the result, so the test can see that the request reached the
        // builder.
        tile.farBeyond = r.extent;
        return std::vector<SceneryTile>{tile};
    });
    EXPECT_TRUE(c.hasScenery("plain"));
    EXPECT_FALSE(c.hasScenery("town"));
    // An unknown name gives null without running the builder of another scenery.
    EXPECT_EQ(c.scenery("town", {}), nullptr);
    EXPECT_EQ(built, 0);

    SceneryRequest wide;
    wide.extent = 3000.0f;
    const auto* first = c.scenery("plain", wide);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->at(0).farBeyond, 3000.0f);
    // An equal request returns the very same pointer, and the count stays at 1.
    EXPECT_EQ(c.scenery("plain", wide), first);
    EXPECT_EQ(built, 1);

    // Same extent but with clearings added: every part of the request that differs here must count
    // towards telling requests apart, so the builder runs a second time.
    SceneryRequest cleared = wide;
    cleared.clearings = {0, 0, 10, 10};
    EXPECT_NE(c.scenery("plain", cleared), first);
    EXPECT_EQ(built, 2);
    EXPECT_THROW(c.addScenery("plain", [](const SceneryRequest&) { return std::vector<SceneryTile>{}; }),
                 std::logic_error);
}

} // namespace
} // namespace engine::assets
