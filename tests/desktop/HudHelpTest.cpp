// The HUD help on the real levels: the speed while driving, the distance to the goal
// under its guide arrow, and the map with the player, the goal and the traffic.

#include "HeadlessPlay.hpp"
#include "desktop/HudTargets.hpp"
#include "desktop/LayoutItems.hpp"
#include "driving/CarController.hpp"
#include "desktop/TakeOffHint.hpp"
#include "engine/components/Camera.hpp"
#include "engine/components/ImageWidget.hpp"
#include "engine/components/UiText.hpp"
#include "engine/physics/RigidBody.hpp"
#include "engine/toolkits/PadVehicle.hpp"
#include "engine/toolkits/FlightController.hpp"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace desktop {
namespace {

constexpr int kLevel1 = 3; // on foot first, the pizza counter's arrow over the counter
constexpr int kLevel2 = 4; // at the wheel first, the car's arrow pointing at the customer
constexpr int kFlight = 15; // the aeroplane on its runway

const std::string kHelp = "controllers/HUD Help/";

// Starts a level through its mission dialog's start button.
void start(test::HeadlessPlay& play, int level) {
    play.load(level);
    play.clickThrough("controllers/MD/LSB", "controllers/UI Camera");
    play.seconds(0.5f);
}

std::string text(test::HeadlessPlay& play, const std::string& path) {
    return play.find(path)->getComponent<engine::UiText>()->text;
}

int count(const engine::gui::ImmediateGui& gui, const std::string& picture) {
    return static_cast<int>(std::count_if(gui.commands().begin(), gui.commands().end(), [&](const auto& c) {
        return c.kind == engine::gui::CommandKind::Texture && c.name == picture;
    }));
}

TEST(Speedometer, ShowsTheDrivenCarsSpeedAndHidesOnFootAndWhilePaused) {
    test::HeadlessPlay play;
    play.load(kLevel2);
    EXPECT_FALSE(play.find(kHelp + "speedometer")->activeSelf()); // the mission is still being read
    play.clickThrough("controllers/MD/LSB", "controllers/UI Camera");
    play.hold("w");
    play.seconds(2.0f);
    ASSERT_TRUE(play.find(kHelp + "speedometer")->activeSelf());
    const float speed = glm::length(play.find("Car")->getComponent<engine::RigidBody>()->velocity()) * 3.6f;
    ASSERT_GT(speed, 5.0f);
    EXPECT_EQ(text(play, kHelp + "speedometer/readout"), std::to_string(std::lround(speed)) + " km/h");

    play.letGo("w");
    play.clickThrough("controllers/pause", "controllers/UI Camera");
    EXPECT_FALSE(play.find(kHelp + "speedometer")->activeSelf());

    test::HeadlessPlay walking;
    start(walking, kLevel1);
    EXPECT_FALSE(walking.find(kHelp + "speedometer")->activeSelf());
}

TEST(GoalDistance, ReadsTheGroundDistanceFromThePlayerToTheGoalUnderItsArrow) {
    test::HeadlessPlay play;
    start(play, kLevel2);
    engine::GameObject* you = desktop::hud::player(*play.engine().scene());
    ASSERT_NE(you, nullptr);
    EXPECT_EQ(you->name(), "Car");
    const auto goal = desktop::hud::currentGoal(*play.engine().scene(), *you);
    ASSERT_TRUE(goal.has_value());
    EXPECT_EQ(goal->arrow->name(), "Arrow Of Car");
    const engine::Vec3 destination = play.find("Destination")->transform().position();
    EXPECT_EQ(goal->position, destination);

    ASSERT_TRUE(play.find(kHelp + "goal")->activeSelf());
    const engine::Vec3 car = you->transform().position();
    const long metres = std::lround(glm::length(engine::Vec2(destination.x - car.x, destination.z - car.z)));
    EXPECT_EQ(text(play, kHelp + "goal/readout"), std::to_string(metres) + " m");
    // The read-out hangs under the arrow on the screen, and carries the goal's star; the arrow rides
    // over the car, so the read-out goes under the car instead of over it.
    const engine::Rect tag = play.find(kHelp + "goal")->getComponent<engine::ImageWidget>()->screenRect();
    EXPECT_EQ(play.find(kHelp + "goal/star")->getComponent<engine::ImageWidget>()->image.name, "star");
    const engine::Camera* camera = desktop::hud::viewingCamera(*play.engine().scene(), goal->arrow->layer());
    ASSERT_NE(camera, nullptr);
    const engine::Vec3 arrow = camera->worldToScreenPoint(goal->arrow->transform().position());
    EXPECT_NEAR(tag.x + tag.width * 0.5f, arrow.x, 0.5f);
    const std::optional<engine::Rect> drawn = desktop::arrowDrawnOnScreen(*play.engine().scene(), *goal->arrow);
    const std::optional<engine::Rect> body = desktop::playerOnScreen(*play.engine().scene(), *you);
    ASSERT_TRUE(drawn && body);
    EXPECT_LE(tag.y + tag.height, drawn->y) << "under the arrow as drawn";
    EXPECT_LE(tag.y + tag.height, body->y) << "under the car, not on it";
    EXPECT_GE(tag.y, 0.0f) << "on the screen";
}

TEST(GoalDistance, OnFootTheGoalIsUnderTheArrowFloatingOverIt) {
    test::HeadlessPlay play;
    start(play, kLevel1);
    engine::GameObject* you = desktop::hud::player(*play.engine().scene());
    ASSERT_NE(you, nullptr);
    EXPECT_EQ(you->name(), "Boy");
    const auto goal = desktop::hud::currentGoal(*play.engine().scene(), *you);
    ASSERT_TRUE(goal.has_value());
    EXPECT_EQ(goal->arrow->name(), "Arrow Counter");
    EXPECT_EQ(goal->position, play.find("Arrow Counter")->transform().position());
}

TEST(HudTargets, ThePlayerIsFoundAgainWhenControlChangesHandsWithinAFrame) {
    test::HeadlessPlay play;
    start(play, kLevel2);
    engine::Scene& scene = *play.engine().scene();
    engine::GameObject* car = desktop::hud::drivenVehicle(scene);
    ASSERT_NE(car, nullptr);
    engine::GameObject* gas = nullptr;
    if (auto* pads = car->getComponent<engine::PadVehicle>()) gas = pads->race;
    if (auto* wheel = car->getComponent<game::CarController>()) gas = wheel->GasPad;
    ASSERT_NE(gas, nullptr);
    // No frame runs in between: what the HUD found earlier in the frame must not stick.
    gas->setActive(false);
    EXPECT_EQ(desktop::hud::drivenVehicle(scene), nullptr);
    EXPECT_NE(desktop::hud::player(scene), car);
    gas->setActive(true);
    EXPECT_EQ(desktop::hud::drivenVehicle(scene), car);
    EXPECT_EQ(desktop::hud::player(scene), car);
}

// The hint names a speed the plane really lifts off at: pulled back there, it is off the ground
// within seconds, and the hint goes for good.
TEST(TakeOffHint, NamesTheSpeedThePlaneLiftsOffAtUntilItIsUp) {
    test::HeadlessPlay play;
    play.load(kFlight);
    play.seconds(0.2f);
    EXPECT_FALSE(play.find("Take-off Hint/panel")->activeSelf()) << "not over the mission dialog";
    play.clickAt({400.0f, 125.0f}); // the mission dialog's start button
    play.seconds(0.2f);
    auto* plane = play.find("Aeroplane")->getComponent<engine::FlightController>();
    const int kmh = takeOffKmh(*plane, 1.2f);
    EXPECT_GT(kmh, 100);
    EXPECT_LT(kmh, 150);
    ASSERT_TRUE(play.find("Take-off Hint/panel")->activeSelf());
    EXPECT_EQ(text(play, "Take-off Hint/panel/readout"), "FULL THROTTLE, PULL AT " + std::to_string(kmh) + " km/h TO TAKE OFF");

    play.hold("w");
    for (int frame = 0; frame < 60 * 25 && plane->airspeed * 3.6f < static_cast<float>(kmh); ++frame)
        play.frames(1);
    ASSERT_GE(plane->airspeed * 3.6f, static_cast<float>(kmh)) << "full throttle reaches it on the runway";
    const float ground = plane->transform().position().y;
    play.hold("down"); // the stick pulled back
    play.seconds(3.0f);
    EXPECT_GT(plane->transform().position().y, ground + 3.0f) << "it has lifted off";
    EXPECT_FALSE(plane->stalled);
    EXPECT_FALSE(play.find("Take-off Hint/panel")->activeSelf());
    play.letGo("down");
    play.letGo("w");
    play.seconds(2.0f);
    EXPECT_FALSE(play.find("Take-off Hint/panel")->activeSelf()) << "once up, the hint is done";
}

TEST(Minimap, DrawsTheStreetsTrafficGoalAndPlayerInDistinctShapesInsideItsPanel) {
    test::HeadlessPlay play;
    start(play, kLevel2);
    ASSERT_TRUE(play.find(kHelp + "minimap")->activeSelf());
    const engine::gui::ImmediateGui& gui = play.engine().gui();
    EXPECT_EQ(count(gui, "arrow"), 1);        // the player
    EXPECT_EQ(count(gui, "star"), 1);         // the goal: a shape of its own, not only a colour
    EXPECT_GT(count(gui, "joystickKnob"), 0); // traffic and pedestrians near by
    EXPECT_GT(count(gui, "mapTile"), 2); // the streets

    const engine::Rect panel =
        play.find(kHelp + "minimap")->getComponent<engine::ImageWidget>()->screenRect();
    const float top = static_cast<float>(play.engine().screenHeight()) - panel.y - panel.height;
    for (const auto& c : gui.commands()) {
        // The town's streets lie square to north, so they are cut at the panel's edge.
        if (c.name != "star" && c.name != "joystickKnob" && c.name != "mapTile") continue;
        EXPECT_GE(c.rect.x, panel.x - 0.01f) << c.name;
        EXPECT_LE(c.rect.x + c.rect.width, panel.x + panel.width + 0.01f) << c.name;
        EXPECT_GE(c.rect.y, top - 0.01f) << c.name;
        EXPECT_LE(c.rect.y + c.rect.height, top + panel.height + 0.01f) << c.name;
    }

    play.clickThrough("controllers/pause", "controllers/UI Camera");
    EXPECT_FALSE(play.find(kHelp + "minimap")->activeSelf());
    EXPECT_EQ(count(play.engine().gui(), "star"), 0);
}

TEST(Minimap, TheBackStreetsRoundTheTownAreOnTheMap) {
    test::HeadlessPlay play;
    start(play, kLevel2);
    engine::GameObject* you = hud::player(*play.engine().scene());
    ASSERT_NE(you, nullptr);
    // Out among the back streets, too far from the town's own roads for the map to show those.
    you->transform().setPosition({210.0f, 1.0f, 210.0f});
    play.frames(1);
    EXPECT_GT(count(play.engine().gui(), "mapTile"), 2);
}

TEST(Minimap, AHorseLevelShowsTheGroundItsSceneMarks) {
    test::HeadlessPlay play;
    play.load(13);
    play.click("controllers/MD/StartButton");
    play.seconds(0.5f);
    ASSERT_TRUE(play.find(kHelp + "minimap")->activeSelf());
    // The farm's paddock, its path and the apron near the plane, each in its own colour.
    std::vector<glm::vec4> colours;
    for (const auto& c : play.engine().gui().commands())
        if (c.name == "mapTile" && std::find(colours.begin(), colours.end(), c.color) == colours.end())
            colours.push_back(c.color);
    EXPECT_GE(colours.size(), 3u);
}

} // namespace
} // namespace desktop
