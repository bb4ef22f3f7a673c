/*
 * Tells the schema which fields of the sprite component go by which names.
 */
#include "engine/components/SpriteRenderer.hpp"

namespace engine {

void SpriteRenderer::describe(Schema<SpriteRenderer>& s) {
    s.field("sprite", &SpriteRenderer::sprite).field("color", &SpriteRenderer::color).field("size", &SpriteRenderer::size);
}

} // namespace engine
