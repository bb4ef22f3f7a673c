/*
 * Checks that a JSON table of materials is read into Material records and that a faulty one is
 * refused with a MaterialError. The parser is given the text, a file name for its messages and a
 * function that says which texture names exist, so no images are needed. Lookup goes from name to
 * index and from index to material; index 0 is the plain material, present without being written
 * in the table.
 */
#include "engine/assets/Material.hpp"

#include <gtest/gtest.h>

namespace engine::assets {
namespace {

// Stands in for the real set of textures: "brick" is accepted and any other name, such as "tiles"
// below, is refused.
bool onlyBrick(const std::string& name) {
    return name == "brick";
}

TEST(MaterialTable, ReadsEveryKeyAndLeavesTheRestAtTheirDefaults) {
    // The wall sets each key to something that can be told from its default, while the glass gives
    // only a colour and so shows the defaults of the rest.
    const MaterialTable table = MaterialTable::parse(R"({
        "wall": {"color": [0.5, 0.4, 0.3], "texture": "brick", "mapping": "metres", "tile": [2, 1.5],
                 "roughness": 0.9, "emissive": [0.1, 0.2, 0.3], "tint": true},
        "glass": {"color": [0.2, 0.3, 0.4, 0.5]}
    })",
                                                     "materials.json", onlyBrick);
    ASSERT_EQ(table.size(), 3u) << "the plain material and two more";
    const Material& wall = table.at(table.indexOf("wall"));
    EXPECT_EQ(wall.name, "wall");
    // Three colour numbers leave alpha at 1; the glass gives a fourth and gets 0.5.
    EXPECT_EQ(wall.color, glm::vec4(0.5f, 0.4f, 0.3f, 1.0f));
    EXPECT_EQ(wall.texture, "brick");
    EXPECT_EQ(wall.mapping, TextureMapping::Metres);
    EXPECT_EQ(wall.tile, glm::vec2(2.0f, 1.5f));
    EXPECT_FLOAT_EQ(wall.roughness, 0.9f);
    EXPECT_EQ(wall.emissive, glm::vec3(0.1f, 0.2f, 0.3f));
    EXPECT_TRUE(wall.tinted);
    const Material& glass = table.at(table.indexOf("glass"));
    EXPECT_FLOAT_EQ(glass.color.a, 0.5f);
    EXPECT_TRUE(glass.texture.empty());
    EXPECT_EQ(glass.mapping, TextureMapping::Uv);
    EXPECT_FALSE(glass.tinted);
    // Unknown names fall back to the plain material, which takes the renderer's colour.
    EXPECT_EQ(table.indexOf("no such"), 0);
    EXPECT_TRUE(table.at(0).tinted);
    // An index of 0 does not tell an unknown name from the plain material, so has is the way to
    // ask whether a name is in the table.
    EXPECT_FALSE(table.has("no such"));
}

// Each row is a table the game must refuse at start, with a message that names the
// file, the entry and what is wrong with it.
TEST(MaterialTable, ADamagedTableNamesTheFileTheEntryAndTheFault) {
    struct Case {
        const char* text;
        const char* message; // part of the error
    };
    // The first rows each spoil one value, by count, range, name or type. The later ones have an
    // unknown key, an entry or a whole table of the wrong kind, and text that ends too early. For
    // the tile [0, 1], one zero is enough to refuse the pair.
    const Case cases[] = {
        {R"({"a": {"color": [1, 1]}})", "material \"a\" \"color\" is [1,1], not a list of 3 or 4 numbers"},
        {R"({"a": {"color": [1, 2, 0]}})", "material \"a\" \"color\" is 2, outside 0..1"},
        {R"({"a": {"texture": "tiles"}})", "material \"a\" no texture named \"tiles\""},
        {R"({"a": {"mapping": "planar"}})", "\"mapping\" is \"planar\", not \"uv\", \"metres\", \"along\" or \"fit\""},
        {R"({"a": {"tile": [0, 1]}})", "\"tile\" is [0,1], not above 0"},
        {R"({"a": {"roughness": 1.5}})", "\"roughness\" is 1.5, outside 0..1"},
        {R"({"a": {"tint": "yes"}})", "\"tint\" is \"yes\", not true or false"},
        {R"({"a": {"colour": [1, 1, 1]}})", "material \"a\" has an unknown key \"colour\""},
        {R"({"a": 3})", "material \"a\" is 3, not an object"},
        {R"(["a"])", "not an object"},
        {R"({"a": {)", "not valid JSON"},
    };
    for (const Case& c : cases) {
        try {
            MaterialTable::parse(c.text, "scenes/materials.json", onlyBrick);
            // Records the failure and lets the loop go on, so one accepted table does not hide the
            // results of the rows after it.
            ADD_FAILURE() << c.text << " was accepted";
        } catch (const MaterialError& e) {
            const std::string what = e.what();
            // rfind with position 0 can match only at the start, so the message must begin with
            // the file name as it was passed in.
            EXPECT_EQ(what.rfind("scenes/materials.json: ", 0), 0u) << what;
            EXPECT_NE(what.find(c.message), std::string::npos) << what;
        }
    }
}

} // namespace
} // namespace engine::assets
