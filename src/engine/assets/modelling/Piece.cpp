/*
 * Moves, bends and joins the triangles of a piece in place, returning the piece so that calls can
 * be chained. Rotating, scaling and mirroring all go through transform(), the one place that
 * corrects the winding.
 */
#include "engine/assets/modelling/Piece.hpp"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/mat3x3.hpp>
#include <stdexcept>
#include <utility>

namespace engine::assets::modelling {

namespace {
void swapWinding(std::vector<Corner>& corners) {
    for (std::size_t i = 0; i + 2 < corners.size(); i += 3)
        std::swap(corners[i + 1], corners[i + 2]);
}
} // namespace

Piece& Piece::transform(const glm::mat4& m) {
    for (Corner& c : corners)
        c.position = glm::vec3(m * glm::vec4(c.position, 1.0f));
    // A negative determinant means the matrix mirrors: scaling by (-1, 1, 1) gives -1 and swaps,
    // while negating two axes gives +1 and is a plain rotation.
    if (glm::determinant(glm::mat3(m)) < 0) swapWinding(corners);
    return *this;
}

Piece& Piece::translate(glm::vec3 offset) {
    for (Corner& c : corners)
        c.position += offset;
    return *this;
}

Piece& Piece::rotate(float degrees, glm::vec3 axis) {
    return transform(glm::rotate(glm::mat4(1.0f), glm::radians(degrees), axis));
}

Piece& Piece::scale(glm::vec3 factors) {
    return transform(glm::scale(glm::mat4(1.0f), factors));
}

// The winding is left as it is, so `f` must not turn the shape inside out.
Piece& Piece::warp(const std::function<glm::vec3(glm::vec3)>& f) {
    for (Corner& c : corners)
        c.position = f(c.position);
    return *this;
}

Piece& Piece::merge(const Piece& other) {
    corners.insert(corners.end(), other.corners.begin(), other.corners.end());
    return *this;
}

Piece mirrored(Piece piece, int axis) {
    if (axis < 0 || axis > 2) throw std::invalid_argument("mirror axis must be 0, 1 or 2");
    glm::vec3 factors(1.0f);
    factors[axis] = -1.0f;
    piece.scale(factors);
    return piece;
}

} // namespace engine::assets::modelling
