#pragma once

#include "compat/gl.hpp"
#include "engine/render/ImageView.hpp"

#include <map>
#include <string>
#include <vector>

namespace engine::render {

// GL textures made from named images, uploaded on first use and kept for the
// life of the cache. The renderer and the GUI share one cache, so an image used
// by both is uploaded once. Needs the GL context current.
class TextureCache {
  public:
    explicit TextureCache(ImageLookup images);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // An unknown name gets a magenta texture, so a missing image shows on screen.
    GLuint texture(std::string_view name);
    // Names that had no image since the last call, each once, for the log.
    std::vector<std::string> takeMissing();

  private:
    ImageLookup images_;
    std::map<std::string, GLuint, std::less<>> textures_;
    std::vector<std::string> missing_;
    GLuint missingTexture_ = 0;
};

} // namespace engine::render
