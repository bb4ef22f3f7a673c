#pragma once

#include "compat/gl.hpp"
#include "engine/render/ImageView.hpp"

#include <map>
#include <string>

namespace engine::render {

// The textures materials are drawn with: repeating and mipmapped, so a road of a
// hundred metres repeats its asphalt and distant ground does not sparkle. Uploaded on
// first use. A name without an image draws white, so the material's colour still shows.
// Needs the GL context current from construction to destruction.
class MaterialTextures {
  public:
    explicit MaterialTextures(ImageLookup images);
    ~MaterialTextures();
    MaterialTextures(const MaterialTextures&) = delete;
    MaterialTextures& operator=(const MaterialTextures&) = delete;

    GLuint texture(const std::string& name);
    GLuint white() const { return white_; }

  private:
    ImageLookup images_;
    std::map<std::string, GLuint, std::less<>> textures_;
    GLuint white_ = 0;
};

} // namespace engine::render
