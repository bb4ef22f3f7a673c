/*
 * Keeps an offscreen framebuffer with colour and depth renderbuffers, rebuilt by use() and copied
 * to the screen by present(). A zero size_ goes with framebuffer name 0, which is the screen, so
 * bind() needs no branch. The order for a frame is use(), bind(), the drawing, then present().
 */
#include "engine/render/ScaledTarget.hpp"

#include <stdexcept>
#include <string>

namespace engine::render {

ScaledTarget::~ScaledTarget() {
    release();
}

// OpenGL ignores the deletion of name 0, so this also suits a target never built or already
// released.
void ScaledTarget::release() {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteRenderbuffers(1, &colour_);
    glDeleteRenderbuffers(1, &depth_);
    framebuffer_ = colour_ = depth_ = 0;
    size_ = glm::ivec2(0);
}

void ScaledTarget::use(glm::ivec2 size) {
    if (size == size_) return;
    release();
    if (size.x <= 0 || size.y <= 0) return;
    glGenRenderbuffers(1, &colour_);
    glBindRenderbuffer(GL_RENDERBUFFER, colour_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        release();
        throw std::runtime_error("scaled drawing: the " + std::to_string(size.x) + " x " + std::to_string(size.y) +
                                 " framebuffer is incomplete (status " + std::to_string(status) + ")");
    }
    // Set only after success: a failed build leaves the size at zero, so the next call with the
    // same size tries again.
    size_ = size;
}

void ScaledTarget::bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
}

void ScaledTarget::present(glm::ivec2 screenSize) const {
    if (!active()) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // The scissor test clips blits too and would cut the stretched picture.
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, screenSize.x, screenSize.y, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, screenSize.x, screenSize.y);
    // glClear obeys the depth mask, so depth writes must be on for the clear to act.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

} // namespace engine::render
