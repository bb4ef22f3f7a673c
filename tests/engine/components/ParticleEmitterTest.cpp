// Particles are drawing only: they live in the emitter's own store, follow their own
// numbers and never reach the game's. These tests drive an emitter through frames and
// read its particles as the frame builder does.

#include "../core/TestEngine.hpp"

#include "engine/components/ParticleEmitter.hpp"
#include "engine/core/Contacts.hpp"
#include "engine/platform/Random.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

class ParticleEmitterTest : public ::testing::Test {
  protected:
    ParticleEmitter& make(const std::function<void(ParticleEmitter&)>& setUp) {
        t.load([&](Scene& s) {
            GameObject& o = s.createObject("exhaust");
            emitter = &o.addComponent<ParticleEmitter>();
            setUp(*emitter);
        });
        return *emitter;
    }
    testing::TestEngine t;
    ParticleEmitter* emitter = nullptr;
};

TEST_F(ParticleEmitterTest, ARateEmitsThatManyASecondAndEachDiesAfterItsLife) {
    ParticleEmitter& e = make([](ParticleEmitter& p) {
        p.rate = 20.0f;
        p.lifetime = 0.5f;
        p.capacity = 100;
    });
    t.seconds(0.4);
    // Lives vary by a quarter either way, so none of the first 0.4 s has died yet.
    EXPECT_NEAR(static_cast<double>(e.particles().size()), 8.0, 1.0);
    t.seconds(2.0);
    // In the steady state a life of 0.5 s on average at 20 a second keeps about 10 alive.
    EXPECT_NEAR(static_cast<double>(e.particles().size()), 10.0, 4.0);
    for (const ParticleEmitter::Particle& p : e.particles()) EXPECT_LT(p.age, p.life);
}

TEST_F(ParticleEmitterTest, TheStoreNeverGrowsPastItsCapacity) {
    ParticleEmitter& e = make([](ParticleEmitter& p) {
        p.rate = 1000.0f;
        p.burst = 50;
        p.lifetime = 5.0f;
        p.capacity = 16;
    });
    const std::size_t reserved = e.particles().capacity();
    t.seconds(1.0);
    e.emitAt(Vec3(0.0f), 100);
    EXPECT_EQ(e.particles().size(), 16u);
    EXPECT_EQ(e.particles().capacity(), reserved) << "no allocation while playing";
}

TEST_F(ParticleEmitterTest, ABurstGoesOffEachTimeTheEmitterIsSwitchedOn) {
    ParticleEmitter& e = make([](ParticleEmitter& p) {
        p.burst = 12;
        p.lifetime = 0.2f;
        p.capacity = 64;
    });
    EXPECT_EQ(e.particles().size(), 12u);
    t.seconds(1.0);
    EXPECT_TRUE(e.particles().empty());
    e.gameObject().setActive(false);
    e.gameObject().setActive(true);
    EXPECT_EQ(e.particles().size(), 12u);
}

// Dust rises only behind a wheel that rolls, and nothing moves while the game is paused.
TEST_F(ParticleEmitterTest, DustNeedsMotionAndAPauseFreezesEverything) {
    ParticleEmitter& e = make([](ParticleEmitter& p) {
        p.rate = 30.0f;
        p.minSpeed = 2.0f;
        p.lifetime = 3.0f;
        p.capacity = 200;
    });
    t.seconds(1.0);
    EXPECT_TRUE(e.particles().empty()) << "standing still";
    for (int i = 0; i < 60; ++i) {
        e.transform().setPosition(e.transform().position() + Vec3(0.1f, 0.0f, 0.0f)); // 6 m/s
        t.frames(1);
    }
    ASSERT_GT(e.particles().size(), 20u);
    const ParticleEmitter::Particle first = e.particles().front();
    t.engine.clock().setTimeScale(0.0f);
    t.seconds(1.0);
    EXPECT_EQ(e.particles().front().position, first.position);
    EXPECT_EQ(e.particles().front().age, first.age);
}

TEST_F(ParticleEmitterTest, SparksFlyFromAHardImpactOnlyAndLeaveTheGamesNumbersAlone) {
    ParticleEmitter& e = make([](ParticleEmitter& p) {
        p.impactBurst = 10;
        p.impactSpeed = 3.0f;
        p.capacity = 64;
        p.spark = true;
    });
    const std::uint64_t before = Random(t.engine.random()).next();
    Collision soft;
    soft.point = {1, 2, 3};
    soft.relativeVelocity = {0, 0, 2};
    static_cast<Component&>(e).onCollisionEnter(soft);
    EXPECT_TRUE(e.particles().empty()) << "a nudge makes no sparks";
    Collision hard = soft;
    hard.relativeVelocity = {0, 0, 8};
    static_cast<Component&>(e).onCollisionEnter(hard);
    ASSERT_EQ(e.particles().size(), 10u);
    EXPECT_EQ(e.particles().front().position, Vec3(1, 2, 3));
    t.seconds(0.5);
    EXPECT_EQ(Random(t.engine.random()).next(), before) << "the game's random sequence was drawn from";
}

} // namespace
} // namespace engine
