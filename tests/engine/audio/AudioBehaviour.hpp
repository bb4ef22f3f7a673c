#pragma once

#include "engine/audio/AudioDevice.hpp"

#include <gtest/gtest.h>
#include <string>

namespace engine::audio {

// What every output promises, real or silent; each test binary instantiates it
// for the outputs its sound driver setting gives.
class AudioBehaviour : public ::testing::TestWithParam<Output> {};

inline std::string outputName(const ::testing::TestParamInfo<Output>& info) {
    return info.param == Output::Default ? "DefaultOutput" : "SilentOutput";
}

} // namespace engine::audio
