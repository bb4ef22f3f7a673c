// No sound device at all: OpenAL is given a driver list with nothing it knows.

#include "AudioBehaviour.hpp"

#include <cstdlib>

namespace engine::audio {
namespace {

const bool kNoDriver = (setenv("ALSOFT_DRIVERS", "none-such", 1), true);

INSTANTIATE_TEST_SUITE_P(NoDevice, AudioBehaviour, ::testing::Values(Output::Default), outputName);

TEST(AudioNoDevice, FallsBackToSilenceAndSaysWhy) {
    ASSERT_TRUE(kNoDriver);
    const AudioDevice device;
    EXPECT_TRUE(device.isSilent());
    EXPECT_NE(device.status().find("no sound device"), std::string::npos) << device.status();
}

} // namespace
} // namespace engine::audio
