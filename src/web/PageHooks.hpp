#pragma once

namespace app {
class GameRuntime;
}

namespace web {

// Gives the page's calls into the game (page.js) the running game: window.harlowState()
// and the back gesture.
void connectPage(app::GameRuntime& runtime);

} // namespace web
