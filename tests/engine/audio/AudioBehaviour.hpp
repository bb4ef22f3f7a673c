#pragma once

#include "engine/audio/AudioDevice.hpp"

#include <gtest/gtest.h>

namespace engine::audio {

// What every output promises, real or silent; each test binary instantiates it
// for the outputs its sound driver setting gives.
class AudioBehaviour : public ::testing::TestWithParam<Output> {};

} // namespace engine::audio
