#pragma once

namespace engine {
class Scene;
}

namespace engine::bench {

// A level-sized town built from the engine's own components: about 330 coloured
// primitives (ground, crossing roads, houses with roofs, doors and windows, trees,
// parked cars, people), street labels, a chase camera that drives down the main
// street, an on-screen pad camera, a HUD of image widgets and texts, and an engine
// note on the car. What a level asks of a frame, without the game's rules.
void buildTownLevel(Scene& scene);

} // namespace engine::bench
