// OpenAL Soft's null driver: a real device that mixes into nothing, so the
// OpenAL path runs in full on machines without sound hardware.

#include "AudioBehaviour.hpp"
#include "engine/audio/AlSpace.hpp"

#include <AL/al.h>
#include <cstdlib>

namespace engine::audio {
namespace {

// Before any OpenAL call: the driver list is read once per process.
const bool kNullDriver = (setenv("ALSOFT_DRIVERS", "null", 1), true);

INSTANTIATE_TEST_SUITE_P(NullDriver, AudioBehaviour, ::testing::Values(Output::Default, Output::Silent),
                         outputName);

TEST(AudioNullDriver, OpensTheDriverUnlessToldToStaySilent) {
    ASSERT_TRUE(kNullDriver);
    AudioDevice device;
    EXPECT_FALSE(device.isSilent()) << device.status();
    device.setMasterGain(0.25f);
    ALfloat gain = -1.0f;
    alGetListenerf(AL_GAIN, &gain);
    EXPECT_FLOAT_EQ(gain, 0.25f) << "the master gain is the listener's gain";

    const AudioDevice silent(Output::Silent);
    EXPECT_TRUE(silent.isSilent());
}

TEST(AlSpace, KeepsTheListenersRightOnItsRight) {
    struct Case {
        const char* name;
        float yawDegrees;
        glm::vec3 toRight; // world direction to the listener's right
    };
    const Case cases[] = {
        {"facing +Z", 0.0f, {1, 0, 0}}, {"facing +X", 90.0f, {0, 0, -1}}, {"facing -Z", 180.0f, {-1, 0, 0}}};
    for (const Case& c : cases) {
        const std::array<float, 6> o =
            alOrientation(glm::angleAxis(glm::radians(c.yawDegrees), glm::vec3(0, 1, 0)));
        const glm::vec3 at(o[0], o[1], o[2]);
        const glm::vec3 up(o[3], o[4], o[5]);
        // OpenAL is right-handed: its listener's right is at x up.
        const glm::vec3 alRight = glm::cross(at, up);
        EXPECT_GT(glm::dot(alRight, toAlSpace(c.toRight)), 0.99f) << c.name;
        EXPECT_NEAR(up.y, 1.0f, 1e-5f) << c.name;
    }
}

} // namespace
} // namespace engine::audio
