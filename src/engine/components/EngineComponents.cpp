/*
 * Hands the engine's component types to a registry the caller owns, one template call per type,
 * and keeps no state of its own.
 */
#include "engine/components/EngineComponents.hpp"

#include "engine/components/AnimationPlayer.hpp"
#include "engine/components/AudioSource.hpp"
#include "engine/components/Camera.hpp"
#include "engine/components/ContactShadow.hpp"
#include "engine/components/ImageWidget.hpp"
#include "engine/components/MeshRenderer.hpp"
#include "engine/components/ParticleEmitter.hpp"
#include "engine/components/Scenery.hpp"
#include "engine/components/SpriteRenderer.hpp"
#include "engine/components/TextLabel.hpp"
#include "engine/components/TopLayer.hpp"
#include "engine/components/UiButton.hpp"
#include "engine/components/UiText.hpp"
#include "engine/scene/ComponentRegistry.hpp"

namespace engine {

// The type is the template argument, so each class must be complete here: a component added to
// this list also needs its header included above.
void registerEngineComponents(ComponentRegistry& r) {
    r.add<Camera>();
    r.add<TextLabel>();
    r.add<SpriteRenderer>();
    r.add<MeshRenderer>();
    r.add<AnimationPlayer>();
    r.add<AudioSource>();
    r.add<ImageWidget>();
    r.add<UiText>();
    r.add<UiButton>();
    r.add<TopLayer>();
    r.add<ContactShadow>();
    r.add<ParticleEmitter>();
    r.add<Scenery>();
}

} // namespace engine
