#pragma once

#include "engine/core/Math.hpp"

#include <string>
#include <vector>

namespace engine {
class AdService;
class GameObject;
class Scene;
} // namespace engine

// What stands on the screen in a frame, each thing with its rectangle: the on-screen widgets,
// the 3D controls and panels that overlay cameras draw, what the GUI hooks drew, other cameras'
// insets and the banner advert. Layout checks look for things that cover each other.
namespace engine::gui {

enum class ItemKind {
    Control,   // takes the pointer: a button, a collider seen through an overlay camera, the banner
    Text,      // words or figures on the screen
    Picture,   // an image that means something (a pad, an icon, what a GUI hook drew)
    Panel,     // a plain backing behind other things
    Inset,     // another camera's view drawn in part of the screen
    WorldText, // a label in the world, seen by the camera that draws the world
    Player,    // whom the player moves, as the world camera shows them
    Marker,    // a guide in the world that points the way
};

const char* kindName(ItemKind kind);

struct ScreenItem {
    std::string name; // the object's path, or what it is ("banner")
    ItemKind kind = ItemKind::Picture;
    engine::Rect rect;                    // screen pixels, origin bottom left
    const GameObject* object = nullptr;   // its place in the hierarchy; none for the banner
    int order = 0;                        // drawing order, later on top
    const GameObject* captions = nullptr; // what it is drawn on as its caption (a key cap's control)
};

// Everything on the screen now, back to front: the 3D overlay (objects on layers that only
// overlay cameras draw), world labels, insets, the widgets, what the GUI hooks drew this frame
// (one item per object that drew, and one per thing it captioned) and the shown banners. Call after a frame
// has run.
std::vector<ScreenItem> screenItems(Scene& scene, const AdService& ads);

struct Overlap {
    ScreenItem under;
    ScreenItem over;
    engine::Rect common; // screen pixels
};

// The pairs that cover each other. A backing holds only what belongs with it (what hangs under its
// parent, and its ancestors; for a drawn caption, the thing it captions): so a dialog's panel holds
// the dialog's own words and buttons and nothing of the level's. A caption never counts against
// its button (or a drawn caption against the thing it captions, its ancestors and descendants). A
// backdrop (anything over the whole screen) hides what is drawn before it: only a control still
// live under it counts, since a click there would reach it unseen. A backdrop leaves nothing live
// under it when it takes clicks itself, when it is on the top layer (for the widgets and sticks
// under it), or when it holds a collider over the whole screen seen by the control's camera.
std::vector<Overlap> findOverlaps(const std::vector<ScreenItem>& items, Vec2 screen);

// "scene 3 at 1280x768: controllers/pause (Control 1200,700 64x64) under HUD Help/goal (...)"
std::string describe(const Overlap& overlap);

} // namespace engine::gui
