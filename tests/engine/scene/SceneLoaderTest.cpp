/*
 * Writes small JSON scenes and prefabs into a temporary directory, loads them, and checks either
 * the built objects or the text of the SceneLoadError. Probe is a component with fields of several
 * kinds, so one registered type exercises the loader's conversions, references and asset checks.
 * Most tests go through the fixture's load(), which builds one named file, or errorOf(), which
 * turns the outcome of a load into a string to search. The index and failed-load tests use
 * SceneFiles directly instead, the latter through the engine. The parameterised suite at the end
 * feeds each hostile file in twice, as a scene and as a prefab.
 */
#include "engine/scene/SceneLoader.hpp"

#include "../core/TestEngine.hpp"
#include "HostileFiles.hpp"
#include "support/TempDir.hpp"

#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

class Probe : public Component {
    HC_COMPONENT(Probe)
public:
    int count = 0;
    float speed = 0.0f;
    std::string label;
    Vec3 offset{0.0f};
    // The reference fields hold raw pointers into the loaded scene, so a test must keep the
    // scene's unique_ptr alive while it reads them.
    GameObject* target = nullptr;
    Probe* partner = nullptr;
    std::vector<GameObject*> list;
    std::vector<int> numbers;
    ModelName model;
    MaterialName material;
    void ping() {}
};
// The strings are the JSON keys used by the scenes below, and error messages are expected to quote
// them after the type, as in "Probe.count". Renaming a member is harmless, but renaming a string
// breaks both the scenes and the error table.
void Probe::describe(Schema<Probe>& s) {
    s.field("count", &Probe::count)
        .field("speed", &Probe::speed)
        .field("label", &Probe::label)
        .field("offset", &Probe::offset)
        .field("target", &Probe::target)
        .field("partner", &Probe::partner)
        .field("list", &Probe::list)
        .field("numbers", &Probe::numbers)
        .field("model", &Probe::model)
        .field("material", &Probe::material)
        .operation("ping", &Probe::ping);
}

class SceneLoaderTest : public ::testing::Test {
protected:
  void SetUp() override {
      // A scene's "prefab": "car" is answered by prefabs/car.json under this directory.
      std::filesystem::create_directories(dir / "prefabs");
      // Without this registration each "type": "Probe" would be refused just as the unregistered
      // "Nope" is.
      registry.add<Probe>();
  }
  void write(const std::string& name, const std::string& text) { support::writeText(dir / name, text); }
  // Builds the named file and passes ownership of the scene to the caller. The index is fixed at 3
  // whatever the file is called, so 04-uses.json is built with 3 as well. SceneFiles is local, so
  // the returned scene outlives the loader that made it.
  std::unique_ptr<Scene> load(const std::string& name) {
      // The catalog holds one model and the material table one material.
      SceneFiles files(dir.path(), registry, [](FieldKind kind, const std::string& asset) {
          // The kind and the name must match together: "van" is accepted as a model but not as a
          // material. The misspelt "vna" and "brik" get false, which leads to the catalog errors
          // expected below.
          return (kind == FieldKind::Model && asset == "van") ||
                 (kind == FieldKind::Material && asset == "brick");
      });
      return files.buildFile(t.engine, dir / name, 3);
    }
    // Returns the error text, or "loaded" when nothing was thrown, so a caller can tell silent
    // acceptance from a wrong message. Only SceneLoadError is caught; an exception of another type
    // escapes and fails the test.
    std::string errorOf(const std::string& text) {
        write("03-bad.json", text);
        try {
            load("03-bad.json");
        } catch (const SceneLoadError& e) {
            return e.what();
        }
        return "loaded";
    }

    support::TempDir dir;
    ComponentRegistry registry;
    // Members are destroyed in reverse order, so the engine goes before the registry and the
    // directory declared above it.
    testing::TestEngine t;
};

TEST_F(SceneLoaderTest, BuildsObjectsComponentsReferencesAndPrefabOverrides) {
    // Body refers to Wheel, which comes after it in the file, so the reference can only be
    // resolved once the later sibling exists. The path leaves out "Car" because it starts inside
    // the prefab's root.
    write("prefabs/car.json", R"({"object": {"name": "Car", "children": [
        {"name": "Body", "components": [{"type": "Probe", "target": "Wheel", "partner": null}]},
        {"name": "Wheel", "position": [1, 0, 2]}]}})");
    // The camera's references point forward too, at objects that exist only once the prefab under
    // Town has been expanded. The two overrides differ: "addComponents" gives Wheel a Probe it
    // lacked, while "components" changes the one Body already has.
    write("03-ok.json", R"({"name": "Test", "objects": [
        {"name": "Main Camera", "tag": "MainCamera", "position": [0, 5, -10], "rotation": [0, 90, 0],
         "components": [{"type": "Probe", "enabled": false, "count": 7, "speed": 1.5, "label": "hi",
                         "offset": [1, 2, 3], "target": "Town/Car/Wheel", "list": ["Main Camera", "Town"],
                         "numbers": [1, 2], "partner": "Town/Car/Body"}]},
        {"name": "Town", "children": [{"prefab": "car", "overrides": [
            {"path": "Wheel", "active": false, "addComponents": [{"type": "Probe", "count": 9, "target": "Main Camera"}]},
            {"path": "Body", "components": [{"type": "Probe", "count": 3}]}]}]}]})");
    auto scene = load("03-ok.json");
    GameObject* cam = scene->findPath("Main Camera", true);
    // An ASSERT ends the test here, so the lines below never dereference a null camera.
    ASSERT_NE(cam, nullptr);
    auto* p = cam->getComponent<Probe>();
    EXPECT_FALSE(p->enabled());
    EXPECT_EQ(p->count, 7);
    EXPECT_FLOAT_EQ(p->speed, 1.5f);
    EXPECT_EQ(p->label, "hi");
    EXPECT_EQ(p->offset, Vec3(1, 2, 3));
    EXPECT_EQ(p->target, scene->findPath("Town/Car/Wheel", true));
    EXPECT_EQ(p->list.size(), 2u);
    EXPECT_EQ(p->numbers, (std::vector<int>{1, 2}));
    GameObject* body = scene->findPath("Town/Car/Body", true);
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(p->partner, body->getComponent<Probe>());
    EXPECT_EQ(body->getComponent<Probe>()->count, 3) << "the scene's override wins over the prefab";
    // The override sets only count, so the target and the null partner must still be the prefab's
    // own values.
    EXPECT_EQ(body->getComponent<Probe>()->target, scene->findPath("Town/Car/Wheel", true))
        << "prefab references are relative to the prefab root";
    EXPECT_EQ(body->getComponent<Probe>()->partner, nullptr);
    GameObject* wheel = scene->findPath("Town/Car/Wheel", true);
    // Wheel is inactive after its override, yet findPath with true as second argument must still
    // return it.
    EXPECT_FALSE(wheel->activeSelf());
    ASSERT_NE(wheel->getComponent<Probe>(), nullptr) << "added by the override";
    EXPECT_EQ(wheel->getComponent<Probe>()->count, 9);
    EXPECT_EQ(wheel->getComponent<Probe>()->target, cam) << "the scene's references are from the scene root";
}

TEST_F(SceneLoaderTest, ErrorsNameTheFileTheObjectAndTheField) {
    // This prefab contains itself, so expanding it would never end without a limit on nesting.
    write("prefabs/loop.json", R"({"object": {"name": "Loop", "children": [{"prefab": "loop"}]}})");
    struct Case {
        const char* text;
        std::vector<std::string> mentions;
    };
    // Each row has a mistake and the fragments its message must contain. The large numbers hit
    // different limits: 4294967301 is 2^32 + 5 and would become an ordinary-looking 5 if cut to 32
    // bits before the range check. 1e400 exceeds a double (about 1.8e308), while 1e39 fits a
    // double but not a float (about 3.4e38), so the two expect different wording.
    const Case cases[] = {
        {R"({"objects": [{"name": "a", "components": [{"type": "Nope"}]}]})",
         {"03-bad.json", "\"a\"", "Nope"}},
        {R"({"objects": [{"name": "a", "components": [{"type": "Probe", "cuont": 1}]}]})",
         {"\"a\"", "cuont"}},
        {R"({"objects": [{"name": "a", "components": [{"type": "Probe", "count": "x"}]}]})",
         {"Probe.count", "number"}},
        {R"({"objects": [{"name": "a", "components": [{"type": "Probe", "count": 1.5}]}]})",
         {"Probe.count", "whole"}},
        {R"({"objects": [{"name": "a", "children": [{"name": "b", "components": [{"type": "Probe", "target": "a/c"}]}]}]})",
         {"\"a/b\"", "Probe.target", "a/c"}},
        {R"({"objects": [{"name": "a", "components": [{"type": "Probe", "partner": "z"}]}, {"name": "z"}]})",
         {"Probe.partner", "no Probe"}},
        {R"({"objects": [{"name": "a", "components": [{"type": "Probe", "offset": [1, 2]}]}]})",
         {"Probe.offset", "three numbers"}},
        {R"({"objects": [{"name": "a", "posiiton": [0, 0, 0]}]})", {"posiiton"}},
        {R"({"objects": [{"name": "a", "components": [{"type": "Probe", "model": "vna"}]}]})",
         {"\"a\"", "Probe.model", "no model named \"vna\" in the asset catalog"}},
        {R"({"objects": [{"name": "a", "components": [{"type": "Probe", "material": "brik"}]}]})",
         {"\"a\"", "Probe.material", "no material named \"brik\" in the material table"}},
        {R"({"objects": [{"name": "a", "components": [{"type": "Probe", "enabled": 1}]}]})", {"enabled"}},
        {R"({"objects": [{"prefab": "missing"}]})", {"prefab", "missing"}},
        {R"({"objects": [{"prefab": "../etc/passwd"}]})", {"plain name"}},
        {R"({"objects": [{"prefab": "loop"}]})", {"nests too deep"}},
        {R"({"objects": [{"name": "a", "layer": 40}]})", {"layer"}},
        // Numbers no field can hold, named by object and field; the layer is compared before any conversion.
        {R"({"objects": [{"name": "a", "layer": 4294967301}]})", {"\"a\"", "layer", "4294967301"}},
        {R"({"objects": [{"name": "a", "layer": -1}]})", {"\"a\"", "layer"}},
        {R"({"objects": [{"name": "a", "children": [{"name": "b", "position": [1e400, 0, 0]}]}]})",
         {"03-bad.json", "object \"a/b\"", "field \"position\"", "1e400", "beyond the range of a double"}},
        {R"({"objects": [{"name": "a", "components": [{"type": "Probe", "speed": -1e400}]}]})",
         {"object \"a\"", "field \"Probe.speed\"", "-1e400"}},
        {R"({"objects": [{"name": "a", "scale": [1, 1e39, 1]}]})",
         {"\"a\"", "\"scale\"", "range of a float"}},
        {R"({"objects": [{"name": "a", "components": [{"type": "Probe", "speed": 1e39}]}]})",
         {"\"a\"", "Probe.speed", "range of a float"}},
        {R"({"objects": [{"name": "a", "components": [{"type": "Probe", "offset": [0, 0, -4e38]}]}]})",
         {"\"a\"", "Probe.offset", "range of a float"}},
        {R"({"objects": [ {"name": "a",, } ]})", {"03-bad.json", "not valid JSON"}},
        {R"([1, 2])", {"03-bad.json", "objects"}},
    };
    for (const Case& c : cases) {
        const std::string message = errorOf(c.text);
        SCOPED_TRACE(c.text);
        // Checked apart from the fragments, so input that was wrongly accepted shows up as such.
        EXPECT_NE(message, "loaded");
        for (const std::string& m : c.mentions) EXPECT_NE(message.find(m), std::string::npos) << message;
    }
}

TEST_F(SceneLoaderTest, ScenesAreFoundByTheirTwoDigitIndex) {
    write("00-menu.json", R"({"objects": []})");
    write("12-level.json", R"({"objects": [{"name": "x"}]})");
    // Has no two-digit prefix, so it must not be counted: the directory holds three JSON files but
    // only two scenes.
    write("notes.json", R"({})");
    SceneFiles files(dir.path(), registry);
    EXPECT_EQ(files.sceneFiles().size(), 2u);
    EXPECT_EQ(files.fileFor(12).filename(), "12-level.json");
    // A missing index is an empty path when asked for by lookup, but an exception when asked to be
    // built.
    EXPECT_TRUE(files.fileFor(5).empty());
    EXPECT_THROW(files.build(t.engine, 5), SceneLoadError);
    EXPECT_NE(files.build(t.engine, 12)->findPath("x", true), nullptr);
}

TEST_F(SceneLoaderTest, AFailedLoadKeepsTheSceneThatWasThere) {
    write("03-good.json", R"({"objects": [{"name": "kept"}]})");
    write("04-bad.json", R"({"objects": [{"name": "a", "components": [{"type": "Nope"}]}]})");
    SceneFiles files(dir.path(), registry);
    // The engine is given the address of a local, so files must stay in scope for both loads.
    t.engine.setSceneSource(&files);
    ASSERT_TRUE(t.engine.loadSceneNow(3));
    // Through the engine a bad scene comes back as a Status carrying the loader's message, not as
    // an exception. The index and the object checked below show that scene 3 was not torn down
    // first.
    const Status s = t.engine.loadSceneNow(4);
    EXPECT_FALSE(s);
    EXPECT_NE(s.message().find("Nope"), std::string::npos);
    EXPECT_EQ(t.engine.sceneIndex(), 3);
    EXPECT_NE(t.engine.scene()->find("kept"), nullptr);
}

TEST_F(SceneLoaderTest, PrefabsThatMultiplyStopAtTheObjectCap) {
    // Six levels of ten: a million objects from a few hundred bytes.
    write("prefabs/fan6.json", R"({"object": {"name": "leaf"}})");
    // Writes fan5 down to fan0, each holding ten copies of the next level: fan0 has ten fan1, and
    // so on to 10^6 leaves of fan6. Six levels must stay within the nesting limit, or the depth
    // error would hide the object cap this test is after.
    for (int level = 5; level >= 0; --level) {
        std::string children;
        for (int i = 0; i < 10; ++i)
            children += std::string(i ? ", " : "") + R"({"prefab": "fan)" + std::to_string(level + 1) + "\"}";
        write("prefabs/fan" + std::to_string(level) + ".json",
              R"({"object": {"name": "n", "children": [)" + children + "]}}");
    }
    const std::string message = errorOf(R"({"objects": [{"prefab": "fan0"}]})");
    EXPECT_NE(message.find("more than 50000 objects"), std::string::npos) << message;
    // Only the common start of the file name is checked, so the test does not depend on which
    // level reaches the cap.
    EXPECT_NE(message.find("prefabs/fan"), std::string::npos) << message;
}

// Joins the fixture with a parameter, so each hostile file gets its own directory, registry and
// engine.
class HostileSceneFile : public SceneLoaderTest, public ::testing::WithParamInterface<hostile::File> {};

// Each once hung the load, ate gigabytes or took minutes; now each is a load error naming it.
TEST_P(HostileSceneFile, AsTheSceneOrAPrefabIsALoadErrorNamingTheFileAndWhy) {
    GetParam().make(dir / "03-hostile.json");
    GetParam().make(dir / "prefabs" / "hostile.json");
    // This scene is well formed, so its failure can only come from the prefab it names.
    write("04-uses.json", R"({"objects": [{"name": "Town", "children": [{"prefab": "hostile"}]}]})");
    for (const char* scene : {"03-hostile.json", "04-uses.json"}) {
        SCOPED_TRACE(scene);
        try {
            load(scene);
            // ADD_FAILURE does not end the test, so the prefab route is still tried after the
            // scene route has failed.
            ADD_FAILURE() << "loaded";
        } catch (const SceneLoadError& e) {
            EXPECT_THAT(e.what(), ::testing::HasSubstr(GetParam().reason));
            // The message must blame the file at fault: for 04-uses.json that is the prefab, not
            // the scene that pulled it in.
            EXPECT_THAT(e.what(),
                        ::testing::HasSubstr(std::string(scene) == "04-uses.json" ? "prefabs/hostile.json"
                                                                                  : "03-hostile.json"));
        }
    }
}

// The row's name becomes part of the test's name, so names in hostile::files() must be unique and
// made of characters GoogleTest accepts there.
INSTANTIATE_TEST_SUITE_P(Files, HostileSceneFile, ::testing::ValuesIn(hostile::files()),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace engine
