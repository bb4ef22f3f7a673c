#pragma once

namespace engine {

// Platform codes as the game's components compare them.
enum class Platform : int {
    EditorMac = 0,
    EditorWin = 7,
    IPhone = 8,
    Android = 11,
    Linux = 13, // the desktop build
};

inline bool isTouchPlatform(Platform p) { return p == Platform::IPhone || p == Platform::Android; }

} // namespace engine
