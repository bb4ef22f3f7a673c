#pragma once

#include "engine/assets/Catalog.hpp"

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace engine::assets {

// Catalog entries made on threads of their own while the program goes on, so the frame that needs
// them finds them made, or waits only for what is still in hand: a program that starts with a scene
// to show makes its sounds, models and textures side by side instead of one after another as the
// first frame asks for them. A maker that fails here fails again, and says so, where the entry is
// asked for. Destroying it makes nothing more and waits for what is in hand.
class MakeAhead {
  public:
    struct Wanted {
        std::vector<std::string> sounds;   // made first: a scene plays them as it starts
        std::vector<std::string> meshes;   // each with the textures of its parts' materials
        std::vector<std::string> textures; // images, such as those the material table names
    };

    MakeAhead(const Catalog& catalog, Wanted wanted, unsigned threads);
    ~MakeAhead();
    MakeAhead(const MakeAhead&) = delete;
    MakeAhead& operator=(const MakeAhead&) = delete;

  private:
    void work();
    void makeTextureOf(const std::string& material) const;

    const Catalog& catalog_;
    Wanted wanted_;
    std::atomic<std::size_t> next_{0}; // the next job, counting sounds, then meshes, then textures
    std::atomic<bool> stop_{false};
    std::vector<std::thread> threads_;
};

} // namespace engine::assets
