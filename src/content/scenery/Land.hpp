#pragma once

#include "content/scenery/Palette.hpp"
#include "engine/assets/Scenery.hpp"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <vector>

namespace content::scenery {

// A smooth random field 0..1 with features about one unit apart, the same for the same seed.
float valueNoise(int seed, glm::vec2 p);
// A whole number hashed from a seed and two more: the dice every choice of the layout is made with.
unsigned hash(int seed, int a, int b);
// The same as a number 0..1.
float hash01(int seed, int a, int b);

// The lie of the land a request describes: how high the ground is and what covers it where. Flat
// and bare in the clearings and around the hole, so the scene's own places sit on level ground;
// flat too under the villages and farmsteads the request sets.
class Land {
  public:
    static constexpr float kGround =
        -0.05f; // metres: a hair under the scenes' own ground, which shows over it
    static constexpr float kFieldX = 240.0f;    // metres: a block of fields between hedgerows, along x
    static constexpr float kFieldZ = 160.0f;    // and along z
    static constexpr float kFarmRadius = 45.0f; // metres of level ground round a farmstead's yard

    explicit Land(const engine::assets::SceneryRequest& request);

    float height(glm::vec2 p) const;
    glm::vec3 normal(glm::vec2 p) const;
    // 0 in a clearing or the hole (and `margin` metres round them) .. 1 from `margin + ramp` on.
    float openness(glm::vec2 p, float margin, float ramp) const;
    bool inHole(glm::vec2 min, glm::vec2 max) const; // the whole rectangle lies in the hole
    bool nearClearing(glm::vec2 p, float margin) const;
    bool isWood(glm::vec2 p) const;
    // Which field `p` lies in (fields meet at hedgerows), and the crop it grows.
    unsigned fieldId(glm::vec2 p) const;
    Shade field(glm::vec2 p) const;
    // Whether a road runs along the field edge at x (`acrossX`) or at z; `line` is that x or z.
    bool roadAt(float line, bool acrossX) const;
    // Whether `p` lies within `margin` metres of a road's middle.
    bool nearRoad(glm::vec2 p, float margin) const;

    const engine::assets::SceneryRequest& request() const { return request_; }

  private:
    engine::assets::SceneryRequest request_;
    std::vector<glm::vec4> cleared_; // x0, z0, x1, z1: the clearings and the hole
    std::vector<glm::vec3> settled_; // x, z, radius: the villages and farmsteads, on level ground
};

} // namespace content::scenery
