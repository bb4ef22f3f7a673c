// The libFuzzer entry of one target; HC_FUZZ_INPUT names its check in FuzzInputs.hpp.
#include "FuzzInputs.hpp"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    HC_FUZZ_INPUT(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
