#include "content/Families.hpp"
#include "content/Rigs.hpp"
#include "engine/assets/ClipBuilder.hpp"

namespace content {

namespace {

namespace e = rig::excavator;
using V = glm::vec3;

// One load: reach out, dig in, curl the bucket full, lift it high for the swing over the dumper, tip it out
// and come back to rest. The game waits exactly this clip's length before the next load.
Clip dig() {
    ClipBuilder b("Take 001", 3.5f, false, e::joints);
    b.rotateKeys(e::boom, {{0, V(0)},
                           {0.7f, V(24, 0, 0)},
                           {1.5f, V(30, 0, 0)},
                           {2.0f, V(-10, 0, 0)},
                           {2.5f, V(-15, 0, 0)},
                           {3.0f, V(-12, 0, 0)},
                           {3.5f, V(0)}})
        .rotateKeys(e::stick, {{0, V(0)},
                               {0.7f, V(-28, 0, 0)},
                               {1.5f, V(22, 0, 0)},
                               {2.0f, V(12, 0, 0)},
                               {2.5f, V(-4, 0, 0)},
                               {3.0f, V(-22, 0, 0)},
                               {3.5f, V(0)}})
        .rotateKeys(e::bucket, {{0, V(0)},
                                {0.7f, V(-35, 0, 0)},
                                {1.5f, V(30, 0, 0)},
                                {2.0f, V(65, 0, 0)},
                                {2.5f, V(65, 0, 0)},
                                {3.0f, V(-40, 0, 0)},
                                {3.5f, V(0)}});
    return std::move(b).build();
}

} // namespace

void addExcavatorClips(Makers<Clip>& out) {
    out.emplace_back("Take 001", dig);
}

} // namespace content
