// The scene-to-frame conversion, headless: what each drawing component becomes in the
// frame the renderer draws, and that the renderer's camera sees the world as the game's
// camera reports it, so a tap lands on what is drawn.

#include "engine/render/SceneFrame.hpp"

#include "../core/TestEngine.hpp"
#include "engine/assets/Catalog.hpp"
#include "engine/components/Camera.hpp"
#include "engine/components/ContactShadow.hpp"
#include "engine/components/MeshRenderer.hpp"
#include "engine/components/Scenery.hpp"
#include "engine/components/SpriteRenderer.hpp"
#include "engine/components/TextLabel.hpp"
#include "engine/render/CameraMath.hpp"
#include "engine/render/LabelFace.hpp"
#include "support/FrameDifference.hpp"
#include "engine/assets/Material.hpp"

#include <functional>
#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace engine {
namespace {

// The object takes ownership of the component. The cast is sound because the component attached
// was made as a C in the same expression.
template <class C> C& add(GameObject& o) {
    return static_cast<C&>(o.attachUnstarted(std::make_unique<C>()));
}

// FrameBuilder::build returns a reference to the frame the builder keeps. The helper below returns
// a copy, because its builder is gone when the call ends. Tests that need a frame carried over
// from one build to the next make their own builder instead.
class SceneFrameTest : public ::testing::Test {
  protected:
    // A frame made from nothing, as the first of a run is.
    render::FrameScene build() { return render::FrameBuilder().build(t.scene()); }
    testing::TestEngine t;
};

TEST_F(SceneFrameTest, OnlyEnabledComponentsOnActiveObjectsDraw) {
    struct Case {
        const char* what;
        bool parentActive;
        bool objectActive;
        bool componentEnabled;
        bool drawn;
    };
    const Case cases[] = {
        {"shown and switched on", true, true, true, true},
        {"its own object hidden", true, false, true, false},
        {"a parent hidden hides the child", false, true, true, false},
        {"component switched off", true, true, false, false},
    };
    for (const Case& c : cases) {
        // A load replaces the scene of the case before, so the counts below come from this case's
        // objects alone.
        t.load([&](Scene& s) {
            GameObject& parent = s.createObject("parent");
            parent.setActive(c.parentActive);
            GameObject& o = s.createObject("thing", &parent);
            o.setActive(c.objectActive);
            add<MeshRenderer>(o).setEnabled(c.componentEnabled);
            add<TextLabel>(o).text = "hello";
            // The sprite needs a picture name to be drawn at all. Without one the shown case would
            // count no sprite, and the hidden cases would pass for the wrong reason.
            add<SpriteRenderer>(o).sprite.name = "coin";
            add<Camera>(o).setEnabled(c.componentEnabled);
            // Labels have their own switch; hide them with the mesh's.
            o.getComponent<TextLabel>()->setEnabled(c.componentEnabled);
            o.getComponent<SpriteRenderer>()->setEnabled(c.componentEnabled);
        });
        const render::FrameScene frame = build();
        const std::size_t expected = c.drawn ? 1 : 0;
        EXPECT_EQ(frame.meshes.size(), expected) << c.what;
        EXPECT_EQ(frame.labels.size(), expected) << c.what;
        EXPECT_EQ(frame.sprites.size(), expected) << c.what;
        EXPECT_EQ(frame.cameras.size(), expected) << c.what;
    }
}

TEST_F(SceneFrameTest, MeshesCarryTheirWorldPoseShapeColourAndLayer) {
    const std::pair<const char*, render::Primitive> shapes[] = {
        {"box", render::Primitive::Box},       {"cylinder", render::Primitive::Cylinder},
        {"sphere", render::Primitive::Sphere}, {"capsule", render::Primitive::Capsule},
        {"plane", render::Primitive::Plane},   {"cone", render::Primitive::Cone},
    };
    t.load([&](Scene& s) {
        GameObject& parent = s.createObject("parent");
        parent.transform().setLocalPosition({10, 0, 0});
        parent.transform().setLocalEulerAngles({0, 90, 0});
        parent.transform().setLocalScale(Vec3(2.0f));
        for (const auto& [name, shape] : shapes) {
            GameObject& o = s.createObject(name, &parent);
            o.setLayer(7);
            o.transform().setLocalPosition({0, 0, 1});
            auto& mesh = add<MeshRenderer>(o);
            mesh.primitive = name;
            mesh.color = {0.1f, 0.2f, 0.3f, 0.5f};
        }
    });
    const render::FrameScene frame = build();
    // Stops the test on a wrong count, since the loop below indexes the meshes by the shape table.
    ASSERT_EQ(frame.meshes.size(), std::size(shapes));
    GameObject* first = t.scene().findPath("parent/box", true);
    // Mesh i is matched with shape i, so this relies on meshes being listed in the order their
    // objects were created. The parent has no renderer and takes up no place.
    for (std::size_t i = 0; i < std::size(shapes); ++i) {
        const render::MeshDraw& draw = frame.meshes[i];
        EXPECT_EQ(draw.primitive, shapes[i].second) << shapes[i].first;
        EXPECT_EQ(draw.layer, 7);
        EXPECT_EQ(draw.color, Vec4(0.1f, 0.2f, 0.3f, 0.5f));
    }
    // One metre forward of a parent turned to +X and doubled in size lands two metres along +X.
    const glm::mat4 expected = first->transform().localToWorldMatrix();
    // The first three columns hold the turned and scaled axes and the last holds the position, so
    // comparing all four covers the whole pose.
    for (int column = 0; column < 4; ++column)
        EXPECT_NEAR(glm::distance(frame.meshes[0].model[column], expected[column]), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::distance(Vec3(frame.meshes[0].model[3]), Vec3(12, 0, 0)), 0.0f, 1e-5f);
}

TEST_F(SceneFrameTest, TheRenderersCameraSeesPointsWhereTheGamesCameraSaysTheyAre) {
    Camera* camera = nullptr;
    t.load([&](Scene& s) {
        GameObject& rig = s.createObject("rig");
        rig.transform().setPosition({3, 1, -4});
        // The rig's turn and the camera's own tilt have to be combined, so a conversion that read
        // only the local pose would miss the points below.
        rig.transform().setEulerAngles({0, 30, 0});
        GameObject& o = s.createObject("Main Camera", &rig);
        o.transform().setLocalPosition({0, 5, -8});
        o.transform().setLocalEulerAngles({15, 0, 0});
        camera = &add<Camera>(o);
        camera->fieldOfView = 50;
        // A viewport that starts a quarter of the way across makes both projections account for
        // its offset and its own shape, not just the screen's.
        camera->viewport = {0.25f, 0.0f, 0.75f, 1.0f};
    });
    // The game's camera takes the screen size from the engine, while worldToScreen is given it as
    // an argument. The two must match or the pixels cannot agree.
    t.engine.setScreenSize(1280, 768);
    const render::FrameScene frame = build();
    ASSERT_EQ(frame.cameras.size(), 1u);
    for (const Vec3 world : {Vec3(0, 0, 0), Vec3(5, 2, 10), Vec3(-3, 0.5f, 4)}) {
        const Vec3 game = camera->worldToScreenPoint(world);
        // Compares where the point lands, to a twentieth of a pixel. The third component is left
        // out of the comparison.
        const glm::vec3 drawn = render::worldToScreen(frame.cameras[0], {1280, 768}, world);
        EXPECT_NEAR(drawn.x, game.x, 0.05f);
        EXPECT_NEAR(drawn.y, game.y, 0.05f);
    }
}

TEST_F(SceneFrameTest, CameraSettingsCarryOver) {
    const std::pair<const char*, render::ClearMode> modes[] = {
        {"sky", render::ClearMode::Sky},
        {"color", render::ClearMode::SolidColor},
        {"depth", render::ClearMode::DepthOnly},
        {"nothing", render::ClearMode::Nothing},
    };
    t.load([&](Scene& s) {
        for (const auto& [mode, clear] : modes) {
            auto& c = add<Camera>(s.createObject(mode));
            c.clearMode = mode;
            // The cameras share one depth, so sorting by depth gives no reason to reorder them and
            // camera i still belongs to mode i below.
            c.depth = 3;
            c.nearClip = 0.5f;
            c.farClip = 200;
            // -33 is ~32, so bit 5 is clear and the others are set. The top bit is the sign bit
            // here, and the check on layer 31 shows it survives the move to the frame's mask.
            c.cullingMask = -33; // everything but layer 5
            c.backgroundColor = {0.5f, 0.25f, 0.125f, 1};
        }
    });
    const render::FrameScene frame = build();
    ASSERT_EQ(frame.cameras.size(), std::size(modes));
    for (std::size_t i = 0; i < std::size(modes); ++i) {
        const render::CameraView& view = frame.cameras[i];
        EXPECT_EQ(view.clear, modes[i].second) << modes[i].first;
        EXPECT_EQ(view.depth, 3.0f);
        EXPECT_EQ(view.nearClip, 0.5f);
        EXPECT_EQ(view.farClip, 200.0f);
        EXPECT_EQ(view.background, Vec4(0.5f, 0.25f, 0.125f, 1));
        EXPECT_FALSE(render::onLayer(view.cullingMask, 5));
        EXPECT_TRUE(render::onLayer(view.cullingMask, 0));
        EXPECT_TRUE(render::onLayer(view.cullingMask, 31));
    }
}

TEST_F(SceneFrameTest, SpritesKeepThePicturesAspect) {
    // The sprite component names a picture but not its proportions, so the picture must be in the
    // catalogue for its aspect to be known. The maker fills 320 * 50 * 4 = 64000 opaque white
    // bytes.
    t.engine.assets().add(assets::Makers<assets::Image>{{"houseAd", [] {
                                                             assets::Image board;
                                                             board.width = 320;
                                                             board.height = 50;
                                                             board.rgba.assign(320 * 50 * 4, 255);
                                                             return board;
                                                         }}});
    t.load([&](Scene& s) {
        GameObject& o = s.createObject("advert board");
        o.transform().setPosition({0, 2, 0});
        auto& sprite = add<SpriteRenderer>(o);
        sprite.sprite.name = "houseAd"; // 320 x 50
        sprite.size = 1.5f;
        sprite.color = {1, 0, 0, 1};
        add<SpriteRenderer>(s.createObject("blank")); // no picture: nothing to draw
    });
    const render::FrameScene frame = build();
    ASSERT_EQ(frame.sprites.size(), 1u);
    const render::SpriteDraw& sprite = frame.sprites[0];
    EXPECT_EQ(sprite.image, "houseAd");
    // The size sets the height and the width follows from the picture: 1.5 * 320 / 50 = 9.6. The
    // lengths of the first two columns are the sprite's width and height.
    EXPECT_NEAR(glm::length(Vec3(sprite.model[0])), 1.5f * 320.0f / 50.0f, 1e-4f);
    EXPECT_NEAR(glm::length(Vec3(sprite.model[1])), 1.5f, 1e-5f);
    EXPECT_EQ(Vec3(sprite.model[3]), Vec3(0, 2, 0));
    EXPECT_EQ(sprite.tint, Vec4(1, 0, 0, 1));
}

TEST_F(SceneFrameTest, LabelsSitOnTheirAnchorAndBreakIntoLines) {
    // Lines are measured in the face the renderer draws; a line here is 1 m high.
    const render::LabelFace& face = render::LabelFace::standard();
    // The values are used as factors below. A left-anchored line has its centre half a width to
    // the right, so adding -1 half width brings it back to the object's x.
    enum Side { Left = -1, Centre = 0, Right = 1 };
    struct Case {
        const char* anchor;
        const char* text;
        Side side;             // which edge of every line sits on the object's x
        std::vector<float> ys; // each line's centre height, from the object at the origin
    };
    // The anchor places the whole block, not each line. Three lines anchored at the bottom fill
    // heights 0 to 3, so their centres are 2.5, 1.5 and 0.5 from the top line down. Two lines
    // anchored in the middle fill -1 to 1, with centres at 0.5 and -0.5.
    const Case cases[] = {
        {"middle-center", "abcd", Centre, {0}},
        {"upper-left", "abcd", Left, {-0.5f}},
        {"lower-right", "ab", Right, {0.5f}},
        {"middle-right", "WAVE", Right, {0}},
        {"lower-center", "WW\nii\nmm", Centre, {2.5f, 1.5f, 0.5f}},
        // Lines of a left-anchored block line up on the left, one line height apart,
        // however wide their letters.
        {"upper-left", "iiii\nWW", Left, {-0.5f, -1.5f}},
        {"upper-right", "iiii\nWW", Right, {-0.5f, -1.5f}},
        {"middle-center", "ab\nabcd", Centre, {0.5f, -0.5f}},
        {"middle-left", "they\u2019re\nhot\u2026", Left, {0.5f, -0.5f}},
    };
    for (const Case& c : cases) {
        t.load([&](Scene& s) {
            auto& label = add<TextLabel>(s.createObject("label"));
            label.text = c.text;
            label.anchor = c.anchor;
            label.characterSize = 1.0f;
            label.color = {0, 1, 0, 1};
        });
        const render::FrameScene frame = build();
        // A text with line breaks becomes one drawn label per line, so the count of heights is
        // also the expected count of labels.
        ASSERT_EQ(frame.labels.size(), c.ys.size()) << c.anchor << " " << c.text;
        for (std::size_t i = 0; i < c.ys.size(); ++i) {
            const render::TextLabel& line = frame.labels[i];
            // Measures the text of the drawn line, since the case's own text still holds the line
            // breaks. The width needs no scaling because the lines are 1 m high.
            const float halfWidth = 0.5f * face.lineWidth(line.text);
            EXPECT_NEAR(line.position.x + static_cast<float>(c.side) * halfWidth, 0.0f, 1e-5f)
                << c.anchor << " " << c.text << " line " << i;
            EXPECT_NEAR(line.position.y, c.ys[i], 1e-5f) << c.anchor << " " << c.text << " line " << i;
            EXPECT_EQ(line.position.z, 0.0f);
            EXPECT_EQ(line.size, 1.0f);
            EXPECT_EQ(line.color, Vec4(0, 1, 0, 1));
        }
    }
}

TEST_F(SceneFrameTest, LabelLinesAreMeasuredLetterByLetter) {
    if (!render::LabelFace::standard().systemFace())
        GTEST_SKIP() << render::LabelFace::kFaceFile << " is missing, so every letter is as wide";
    // Two four-letter lines, left-anchored: the wide one's centre lies further right.
    t.load([&](Scene& s) {
        auto& label = add<TextLabel>(s.createObject("label"));
        label.text = "iiii\nWWWW";
        label.anchor = "upper-left";
        label.characterSize = 1.0f;
    });
    const render::FrameScene frame = build();
    ASSERT_EQ(frame.labels.size(), 2u);
    EXPECT_EQ(frame.labels[0].text, "iiii");
    EXPECT_EQ(frame.labels[1].text, "WWWW");
    // With a left anchor each centre lies half a line width from the object, so the ratio of the
    // centres is the ratio of the widths. Letters of equal width would give a ratio of 1 and fail.
    EXPECT_GT(frame.labels[1].position.x, 1.5f * frame.labels[0].position.x);
}

TEST_F(SceneFrameTest, LabelsGrowWithTheirObjectAndFollowItsTurn) {
    t.load([&](Scene& s) {
        GameObject& o = s.createObject("sign");
        o.transform().setPosition({0, 3, 0});
        o.transform().setEulerAngles({0, 90, 0}); // its right is the world's -Z
        o.transform().setLocalScale(Vec3(2.0f));
        auto& label = add<TextLabel>(o);
        label.text = "ab";
        label.anchor = "middle-left";
        // The object's scale multiplies this: 0.5 * 2 = 1, the line height expected in the frame.
        label.characterSize = 0.5f;
    });
    const render::FrameScene frame = build();
    ASSERT_EQ(frame.labels.size(), 1u);
    EXPECT_NEAR(frame.labels[0].size, 1.0f, 1e-5f);
    // A line 1 m high, its left edge on the object: its centre half a width along -Z.
    const float width = render::LabelFace::standard().lineWidth("ab");
    EXPECT_NEAR(glm::distance(frame.labels[0].position, Vec3(0, 3, -0.5f * width)), 0.0f, 1e-5f);
}

// A car rolled on its side or a horse rearing keeps a level patch under it, turned
// only with its heading, at its offset from the object.
TEST_F(SceneFrameTest, ContactShadowsLieLevelUnderTheirObjectTurnedWithItsHeading) {
    t.load([&](Scene& s) {
        GameObject& car = s.createObject("car");
        car.setLayer(3);
        car.transform().setLocalPosition({5, 0.5f, 2});
        car.transform().setLocalEulerAngles({0, 90, 40}); // facing +X, rolled 40 degrees
        auto& shadow = add<ContactShadow>(car);
        shadow.width = 2;
        shadow.length = 4;
        // The offset is in the car's own space, so it turns with the roll as well as the heading.
        shadow.offset = {0, -0.4f, 0.5f};
        // Set above 1 on purpose, to show that the frame holds it to 1.
        shadow.strength = 1.7f;
    });
    const render::FrameScene frame = build();
    ASSERT_EQ(frame.contactShadows.size(), 1u);
    const render::ContactShadowDraw& patch = frame.contactShadows[0];
    // Uses the full matrix, roll included, because the patch's centre follows the object
    // completely. Only its axes, checked next, leave the roll out.
    const Vec3 expectedCentre(t.scene().findPath("car", true)->transform().localToWorldMatrix() *
                              Vec4(0, -0.4f, 0.5f, 1));
    EXPECT_NEAR(glm::distance(Vec3(patch.model[3]), expectedCentre), 0.0f, 1e-5f);
    // The third column is the patch's length axis and the first its width axis. A heading of 90
    // degrees turns +Z to +X and +X to -Z, giving (4, 0, 0) and (0, 0, -2). The 40 degree roll
    // would show as a height in the width axis.
    EXPECT_NEAR(glm::distance(Vec3(patch.model[2]), Vec3(4, 0, 0)), 0.0f, 1e-5f) << "length along the heading";
    EXPECT_NEAR(glm::distance(Vec3(patch.model[0]), Vec3(0, 0, -2)), 0.0f, 1e-5f) << "width level, across it";
    EXPECT_EQ(patch.layer, 3);
    EXPECT_FLOAT_EQ(patch.strength, 1.0f) << "no darker than black";
}

TEST_F(SceneFrameTest, MeshesNameTheirModelAndTheirMaterialThroughTheTable) {
    t.engine.assets().setMaterials(assets::MaterialTable::parse(R"({"brick": {}, "glass": {}})", "materials.json", {}));
    const assets::MaterialTable& table = t.engine.assets().materials();
    // An empty mesh is enough, since the test looks at which mesh the frame points to and not at
    // its contents.
    t.engine.assets().add(assets::Makers<assets::Mesh>{{"van", [] { return assets::Mesh{}; }}});
    t.load([&](Scene& s) {
        auto& wall = add<MeshRenderer>(s.createObject("wall"));
        wall.material.name = "glass";
        auto& wheel = add<MeshRenderer>(s.createObject("wheel"));
        wheel.model.name = "van";
        add<MeshRenderer>(s.createObject("plain"));
    });
    const render::FrameScene frame = build();
    ASSERT_EQ(frame.meshes.size(), 3u);
    // Compares addresses: the frame refers to the catalogue's table and does not copy it. The
    // indices in the mesh draws have meaning only together with that table.
    EXPECT_EQ(frame.materials, &table);
    EXPECT_EQ(frame.meshes[0].material, table.indexOf("glass"));
    // A renderer that names no model leaves the mesh null, and the draw goes by its primitive.
    EXPECT_EQ(frame.meshes[0].mesh, nullptr);
    EXPECT_EQ(frame.meshes[1].mesh, t.engine.assets().mesh("van"));
    // Two null pointers would also have passed the comparison above, so this makes sure the model
    // was really found.
    ASSERT_NE(frame.meshes[1].mesh, nullptr);
    EXPECT_EQ(frame.meshes[2].material, 0) << "no material: plain";
}

TEST_F(SceneFrameTest, MeshesSayWhetherTheyCastShadows) {
    t.load([&](Scene& s) {
        // Leaves castShadows untouched, so the test also fixes its default as true.
        add<MeshRenderer>(s.createObject("house"));
        add<MeshRenderer>(s.createObject("road")).castShadows = false;
    });
    const render::FrameScene frame = build();
    ASSERT_EQ(frame.meshes.size(), 2u);
    EXPECT_TRUE(frame.meshes[0].castShadows);
    EXPECT_FALSE(frame.meshes[1].castShadows);
}

// The land comes as one draw per tile, each with its coarse mesh for a distant view, casting no
// shadow; its haze distances hold while it is in the scene and daylight's come back without it.
TEST_F(SceneFrameTest, SceneryDrawsTileByTileAndSetsTheHaze) {
    // This generator uses the seed as the number of tiles, so the seed of 3 set below gives three.
    // Their meshes stay empty, as only their addresses are compared.
    t.engine.assets().addScenery("fields", [](const assets::SceneryRequest& r) {
        std::vector<assets::SceneryTile> tiles(static_cast<std::size_t>(r.seed));
        for (auto& tile : tiles) tile.farBeyond = 900.0f;
        return tiles;
    });
    // One builder serves both scenes, because the test is about what it must drop when the scenery
    // goes.
    render::FrameBuilder builder;
    // A copy taken before the first build. A reference would follow the builder's frame and show
    // the scenery's haze instead of daylight's.
    const render::Fog daylight = builder.frame().fog;
    t.load([&](Scene& s) {
        GameObject& o = s.createObject("land");
        o.transform().setPosition({0, 0, 500});
        auto& scenery = add<Scenery>(o);
        scenery.generator.name = "fields";
        scenery.seed = 3;
        scenery.hazeStart = 200.0f;
        scenery.hazeEnd = 1500.0f;
    });
    // A reference to the builder's own frame, so it shows the new contents after the second build
    // below without being fetched again.
    const render::FrameScene& frame = builder.build(t.scene());
    const auto& tiles = t.scene().find("land")->getComponent<Scenery>()->tiles();
    ASSERT_EQ(tiles.size(), 3u);
    ASSERT_EQ(frame.meshes.size(), 3u);
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        // The draws point into the tiles held by the component, so the frame depends on those
        // tiles staying where they are. The comparison is made before the next load replaces the
        // scene.
        EXPECT_EQ(frame.meshes[i].mesh, &tiles[i].near);
        EXPECT_EQ(frame.meshes[i].distant, &tiles[i].far);
        EXPECT_EQ(frame.meshes[i].distantBeyond, 900.0f);
        EXPECT_FALSE(frame.meshes[i].castShadows);
        EXPECT_EQ(Vec3(frame.meshes[i].model[3]), Vec3(0, 0, 500));
    }
    EXPECT_EQ(frame.fog.start, 200.0f);
    EXPECT_EQ(frame.fog.end, 1500.0f);

    // A scene without scenery: the kept builder must go back to daylight's haze and leave no
    // distant mesh on a draw.
    t.load([](Scene& s) { add<MeshRenderer>(s.createObject("cube")); });
    builder.build(t.scene());
    EXPECT_EQ(frame.meshes.size(), 1u);
    EXPECT_EQ(frame.meshes[0].distant, nullptr);
    EXPECT_EQ(frame.fog.start, daylight.start);
    EXPECT_EQ(frame.fog.end, daylight.end);
}

TEST_F(SceneFrameTest, EachBuildStartsFromAnEmptyFrame) {
    t.load([&](Scene& s) {
        GameObject& o = s.createObject("cube");
        add<MeshRenderer>(o);
        add<ContactShadow>(o);
    });
    render::FrameBuilder builder;
    // The first build fills the frame. If the second added to it instead of starting over, the
    // counts below would be 2.
    builder.build(t.scene());
    const render::FrameScene& frame = builder.build(t.scene());
    EXPECT_EQ(frame.meshes.size(), 1u);
    EXPECT_EQ(frame.contactShadows.size(), 1u);
}

TEST_F(SceneFrameTest, ObjectsAreDrawnAtTheirDrawnPoseWithTheirChildren) {
    GameObject* van = nullptr;
    t.load([&](Scene& s) {
        van = &s.createObject("van");
        add<MeshRenderer>(*van);
        add<MeshRenderer>(s.createObject("wheel", van)).transform().setLocalPosition({1, 0, 0});
    });
    // The pose is set for the van alone. The wheel's place has to be worked out from it: its local
    // (1, 0, 0) on top of (0, 0, 3) gives (1, 0, 3).
    t.scene().drawnPoses().set(van->transform(), glm::translate(glm::mat4(1.0f), glm::vec3(0, 0, 3)));
    render::FrameScene frame = build();
    ASSERT_EQ(frame.meshes.size(), 2u);
    EXPECT_EQ(Vec3(frame.meshes[0].model[3]), Vec3(0, 0, 3));
    EXPECT_EQ(Vec3(frame.meshes[1].model[3]), Vec3(1, 0, 3)) << "the wheel goes with the van";
    // The move comes after the drawn pose was set and nothing clears that pose, so the builder
    // itself must notice that it no longer applies.
    van->transform().setPosition({7, 0, 0});
    frame = build();
    EXPECT_EQ(Vec3(frame.meshes[0].model[3]), Vec3(7, 0, 0)) << "moved by game code since: drawn where it is";
}

// A camera at the origin keeps a courier at (0, 0, 10) in sight.
TEST_F(SceneFrameTest, WhatStandsOnADrawingCamerasSightLineIsFaded) {
    Camera* camera = nullptr;
    GameObject* courier = nullptr;
    t.load([&](Scene& s) {
        camera = &add<Camera>(s.createObject("camera"));
        courier = &s.createObject("courier");
        courier->transform().setPosition({0, 0, 10});
        add<MeshRenderer>(s.createObject("his box", courier)); // on the line, but his own
        // The awning is only 0.3 above the line and reaches it. The next mesh stands 2 to the
        // side, and the last is at z = 12, past the line's end at z = 10.
        for (const auto& [name, at] :
             {std::pair{"awning", Vec3(0, 0.3f, 5)}, std::pair{"beside", Vec3(2, 0, 5)},
              std::pair{"behind him", Vec3(0, 0, 12)}})
            add<MeshRenderer>(s.createObject(name)).transform().setPosition(at);
    });
    // Builds a new frame at each call and lists the flags in creation order: his box, awning,
    // beside, behind him. The expected lists below follow that order.
    const auto faded = [&] {
        std::vector<bool> f;
        for (const render::MeshDraw& m : build().meshes)
            f.push_back(m.faded);
        return f;
    };
    EXPECT_EQ(faded(), std::vector<bool>({false, false, false, false})) << "no sight line";
    // The line carries the number of the current frame, and it counts only while the clock still
    // shows that number.
    const SightLine line{camera, courier, {0, 0, 0}, {0, 0, 10}, t.engine.clock().frameCount()};
    t.scene().sightLines().set(line);
    EXPECT_EQ(faded(), std::vector<bool>({false, true, false, false}));
    camera->setEnabled(false);
    EXPECT_EQ(faded(), std::vector<bool>({false, false, false, false})) << "the camera does not draw";
    // Switched on again before the clock moves, so that the age of the line is the one reason left
    // for nothing to fade.
    camera->setEnabled(true);
    t.frames(1);
    EXPECT_EQ(faded(), std::vector<bool>({false, false, false, false})) << "the line is a frame old";
}

// One frame kept across every kind of change a play makes, each step against the frame listed afresh.
TEST_F(SceneFrameTest, AKeptFrameFollowsEveryChangeOfTheScene) {
    Camera* camera = nullptr;
    GameObject* car = nullptr;
    t.load([&](Scene& s) {
        camera = &add<Camera>(s.createObject("camera"));
        car = &s.createObject("car");
        car->transform().setPosition({0, 0, 10});
        add<MeshRenderer>(*car);
        add<MeshRenderer>(s.createObject("wheel", car)).transform().setLocalPosition({1, 0, 0});
        add<MeshRenderer>(s.createObject("house")).transform().setPosition({0, 0, 5});
        add<MeshRenderer>(s.createObject("tree")).transform().setPosition({8, 0, 5});
    });
    Scene& scene = t.scene();
    GameObject& house = *scene.findPath("house", true);
    GameObject& tree = *scene.findPath("tree", true);
    // A line from a camera at x to the car's side of the street.
    const auto lineFrom = [&](float x) {
        // The line runs along z from 0 to 10 at the given x. At x = 0 it passes through the house
        // at (0, 0, 5), and at x = 8 through the tree at (8, 0, 5).
        scene.sightLines().set({camera, car, {x, 0, 0}, {x, 0, 10}, t.engine.clock().frameCount()});
    };
    // Writes a field as scene files, scenarios and messages do.
    const auto write = [](GameObject& o, const char* field, const Value& value) {
        // Sets the field by its name through the type's binding instead of through the member, so
        // the kept frame is tested against writes that come in that way.
        MeshRenderer& mesh = *o.getComponent<MeshRenderer>();
        mesh.type().field(field)->set(mesh, value);
    };
    const auto drawnAt = [](float x) { return glm::translate(glm::mat4(1.0f), glm::vec3(x, 0, 10)); };
    struct Step {
        const char* what;
        std::function<void()> change;
    };
    // The steps build on one another and their order matters. Clearing the drawn pose needs the
    // step that set it, the line can only grow old while it crosses the tree, and the tree must be
    // hidden before it can be shown again. A step moved out of its place may change nothing and
    // fail the first check below.
    const Step steps[] = {
        {"a field written through the binding", [&] { write(house, "color", Value(Vec4(1, 0, 0, 1))); }},
        {"a field naming another primitive", [&] { write(tree, "primitive", Value(std::string("cone"))); }},
        {"an object's layer", [&] { tree.setLayer(4); }},
        {"a parent moved, its child with it", [&] { car->transform().setPosition({2, 0, 10}); }},
        {"a drawn pose for the car", [&] { scene.drawnPoses().set(car->transform(), drawnAt(3)); }},
        {"the drawn pose gone", [&] { scene.drawnPoses().clear(); }},
        {"a sight line through the house", [&] { lineFrom(0); }},
        {"the line swung onto the tree", [&] { lineFrom(8); }},
        {"the line a frame old", [&] { t.frames(1); }},
        {"a mesh hidden", [&] { tree.setActive(false); }},
        {"a mesh shown again", [&] { tree.setActive(true); }},
        {"a renderer switched off", [&] { car->getComponent<MeshRenderer>()->setEnabled(false); }},
        {"a mesh made during play", [&] { scene.createObject("lamp").addComponent<MeshRenderer>(); }},
    };
    // Lives across all the steps, so a change it misses in one step is carried into the following
    // ones.
    render::FrameBuilder kept;
    for (const Step& step : steps) {
        // This has to be a copy: build returns the builder's own frame, and the next build would
        // overwrite what is being compared.
        const render::FrameScene before = kept.build(scene);
        step.change();
        const render::FrameScene& now = kept.build(scene);
        // The difference is empty when two frames match. The old frame is compared with a freshly
        // built one, not with the kept one, so a step without effect is told apart from a change
        // the kept builder missed.
        EXPECT_NE(support::firstDifference(before, render::FrameBuilder().build(scene)), "")
            << step.what << ": the change shows nothing, so it tests nothing";
        // The check that matters: updating a kept frame must give the same result as listing the
        // scene from nothing.
        EXPECT_EQ(support::firstDifference(now, render::FrameBuilder().build(scene)), "") << step.what;
    }
}

} // namespace
} // namespace engine
