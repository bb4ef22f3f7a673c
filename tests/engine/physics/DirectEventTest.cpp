/*
 * Checks reports that are handed to the physics system through queueContact, queueTrigger and
 * queueBump and do not arise from touches in the world. The fixture loads objects 20 units apart,
 * with spies on the van and the boy, and runs one step before the test body starts. A test then
 * queues a report, runs a frame and reads from the spies what was heard. The probe on the van adds
 * the timing, by noting how much had been heard when its update ran.
 */
#include "PhysicsSceneFixture.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

using namespace physicstest;

// Notes, in its update, how many reports its object's spy had heard by then.
class UpdateProbe : public Component {
    HC_COMPONENT(UpdateProbe)
  public:
    std::vector<std::size_t> heardAtUpdate;
    // Relies on a ReportSpy on the same object; SetUp adds one to the van before adding this
    // probe.
    void update() override { heardAtUpdate.push_back(gameObject().getComponent<ReportSpy>()->heard.size()); }
};
void UpdateProbe::describe(Schema<UpdateProbe>&) {}

// Direct events stand in for touches the scenario runner does not stage in the world: a van and a
// boy, and things they meet, all far apart.
class DirectEventTest : public ::testing::Test {
  protected:
    void SetUp() override {
        p.load([&](Scene& s) {
            GameObject& van = object(s, "van", {0, 0, 0});
            // The van and the traffic car are kinematic, so with no floor in the scene they still
            // stay where they were placed and the expected points hold.
            body(van, 800.0f, true);
            box(object(s, "hull", {0, 0, 0}, &van), {2, 1, 4});
            vanSpy = &add<ReportSpy>(van);
            probe = &add<UpdateProbe>(van);
            GameObject& boy = object(s, "boy", {20, 0, 0});
            controller = &add<CharacterController>(boy);
            boySpy = &add<ReportSpy>(boy);
            GameObject& car = object(s, "traffic", {40, 0, 0});
            car.setTag("Traffic");
            body(car, 1200.0f, true);
            box(object(s, "carHull", {40, 0.5f, 0}, &car), {2, 1, 4});
            GameObject& finish = object(s, "finish", {60, 0, 0});
            finish.setTag("Finish");
            box(finish, {4, 4, 4}, true);
        });
        p.steps(1);
    }
    // The path must lead to an object with a collider, since the lookup is dereferenced. Asking
    // for the base type finds any kind of collider.
    Collider& colliderOf(const std::string& path) { return *p.find(path).getComponent<Collider>(); }

    PhysicsScene p;
    ReportSpy* vanSpy = nullptr;
    ReportSpy* boySpy = nullptr;
    UpdateProbe* probe = nullptr;
    CharacterController* controller = nullptr;
};

TEST_F(DirectEventTest, EachKindReachesTheReceiverWithTheOthersCollider) {
    p.physics().queueContact(p.find("van"), colliderOf("traffic/carHull"));
    p.physics().queueTrigger(p.find("van"), colliderOf("finish"));
    p.physics().queueBump(*controller, colliderOf("van/hull"));
    EXPECT_TRUE(vanSpy->heard.empty()); // not before the next frame
    p.steps(1);
    EXPECT_EQ(vanSpy->heard, (std::vector<std::string>{"contact carHull Untagged", "trigger finish Finish"}));
    EXPECT_EQ(boySpy->heard, (std::vector<std::string>{"hit hull Untagged"}));
    ASSERT_EQ(vanSpy->collisions.size(), 1u);
    // The collider sits on the child carHull, but the body and the object reported are those of
    // its parent, which carries the RigidBody. The bump further down differs: it names the hull's
    // own object and not the van.
    EXPECT_EQ(vanSpy->collisions[0].rigidbody, p.find("traffic").getComponent<RigidBody>());
    EXPECT_EQ(vanSpy->collisions[0].gameObject, &p.find("traffic"));
    ASSERT_EQ(boySpy->hits.size(), 1u);
    EXPECT_EQ(boySpy->hits[0].controller, controller);
    EXPECT_EQ(boySpy->hits[0].gameObject, &p.find("van/hull"));
    // The hull is 2 wide and centred on x = 0, so it reaches from -1 to 1. The boy stands at x =
    // 20, which makes 1 the nearest face.
    EXPECT_NEAR(boySpy->hits[0].point.x, 1.0f, 1e-4f); // the hull's face nearest the boy
    p.steps(3);
    EXPECT_EQ(vanSpy->heard.size(), 2u); // once only
}

TEST_F(DirectEventTest, DeliveredInThePhysicsPhaseBeforeUpdatesWithOrWithoutAFixedStep) {
    // Frames of 0.01 s: every other one has no fixed step.
    for (int frame = 0; frame < 4; ++frame) {
        p.physics().queueTrigger(p.find("van"), colliderOf("finish"));
        const std::size_t before = vanSpy->heard.size();
        // Each frame is half a fixed step long. The report must arrive in that same frame either
        // way, so delivery cannot hang on a step being run.
        p.t.frames(1, 0.01f);
        EXPECT_EQ(vanSpy->heard.size(), before + 1) << "frame " << frame;
        // The probe stores the count seen by the latest update. A count that already includes the
        // new report shows that delivery came before the update of the same frame.
        EXPECT_EQ(probe->heardAtUpdate.back(), before + 1) << "frame " << frame;
    }
}

TEST_F(DirectEventTest, OnlyEnabledComponentsOnActiveObjectsHearThem) {
    vanSpy->setEnabled(false);
    p.physics().queueContact(p.find("van"), colliderOf("traffic/carHull"));
    p.steps(1);
    EXPECT_TRUE(vanSpy->heard.empty());
    // The spy is enabled again, so in the second half the inactive object alone must keep it from
    // hearing.
    vanSpy->setEnabled(true);
    p.find("van").setActive(false);
    p.physics().queueContact(p.find("van"), colliderOf("traffic/carHull"));
    p.steps(1);
    EXPECT_TRUE(vanSpy->heard.empty());
}

} // namespace
} // namespace engine
