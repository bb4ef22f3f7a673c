/*
 * Runs a fixed list of catalog jobs on several threads that share one atomic counter. Results are
 * not returned: each call is made for the entry the catalog then keeps.
 */
#include "engine/assets/MakeAhead.hpp"

namespace engine::assets {

MakeAhead::MakeAhead(const Catalog& catalog, Wanted wanted, unsigned threads)
    : catalog_(catalog), wanted_(std::move(wanted)) {
    // Threads start in the body, once the members that work() reads are initialised.
    for (unsigned i = 0; i < threads; ++i)
        threads_.emplace_back([this] { work(); });
}

MakeAhead::~MakeAhead() {
    stop_ = true;
    for (std::thread& t : threads_)
        t.join();
}

void MakeAhead::makeTextureOf(const std::string& material) const {
    const MaterialTable& table = catalog_.materials();
    // indexOf gives 0 for an unknown name, which would pass for the plain material.
    if (!table.has(material)) return;
    const std::string& texture = table.at(table.indexOf(material)).texture;
    if (!texture.empty()) catalog_.image(texture);
}

void MakeAhead::work() {
    const std::size_t sounds = wanted_.sounds.size();
    const std::size_t meshes = sounds + wanted_.meshes.size();
    const std::size_t all = meshes + wanted_.textures.size();
    // The atomic increment hands each job to one thread. With 2 sounds, 3 meshes and 1 texture,
    // job 4 is meshes[2] and job 5 is textures[0].
    for (std::size_t job = next_++; job < all && !stop_; job = next_++) {
        try {
            if (job < sounds) {
                catalog_.sound(wanted_.sounds[job]);
            } else if (job < meshes) {
                if (const Mesh* mesh = catalog_.mesh(wanted_.meshes[job - sounds]))
                    for (const MeshPart& part : mesh->parts)
                        makeTextureOf(part.material);
            } else {
                catalog_.image(wanted_.textures[job - meshes]);
            }
        } catch (...) {
            // Left unmade: the frame that asks for it makes it and meets the failure there.
        }
    }
}

} // namespace engine::assets
