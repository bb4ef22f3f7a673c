#pragma once

#include "content/Families.hpp"
#include "content/GameContent.hpp"

namespace content::testing {

// A catalog of the tests' own holding the game's content, made once per test program.
inline const Catalog& gameCatalog() {
    struct Game : Catalog {
        Game() { addGameContent(*this); }
    };
    static const Game catalog;
    return catalog;
}

} // namespace content::testing
