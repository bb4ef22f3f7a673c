// What stands where on the screen, and which of those things cover each other.

#include "engine/gui/ScreenItems.hpp"

#include "../core/TestEngine.hpp"
#include "engine/components/Camera.hpp"
#include "engine/components/ImageWidget.hpp"
#include "engine/components/TextLabel.hpp"
#include "engine/components/UiButton.hpp"
#include "engine/components/UiText.hpp"
#include "engine/physics/Colliders.hpp"

#include <gtest/gtest.h>

namespace engine::gui {
namespace {

// Item rectangles are in pixels of this screen with y running up from the bottom, while GUI
// drawing counts y down from the top. A picture drawn at y 20 and 40 high therefore becomes an
// item at y 480 - 20 - 40 = 420.
constexpr Vec2 kScreen{800.0f, 480.0f};

using Kind = ItemKind;

// A dialog with a panel, a button and its caption, a title beside them; a HUD panel with its
// read-out; the player with a label on it; a guide arrow.
struct Hierarchy {
    // The references are bound in the order the members are declared, not the order written here,
    // so each parent has to be declared before its children. They refer to objects the scene owns,
    // so this must not outlive the scene.
    explicit Hierarchy(Scene& s)
        : dialog(s.createObject("dialog")), panel(s.createObject("panel", &dialog)),
          button(s.createObject("button", &dialog)), caption(s.createObject("caption", &button)),
          title(s.createObject("title", &dialog)), hud(s.createObject("hud")),
          bar(s.createObject("bar", &hud)), time(s.createObject("time", &hud)), van(s.createObject("van")),
          side(s.createObject("side", &van)), drawer(s.createObject("drawer")),
          map(s.createObject("map", &drawer)), mapText(s.createObject("distance", &drawer)) {}
    GameObject &dialog, &panel, &button, &caption, &title, &hud, &bar, &time, &van, &side, &drawer, &map,
        &mapText;
};

// Builds an item by hand, without a census. The object pointer matters as much as the rectangle,
// because findOverlaps excuses some pairs by how their objects are related. A higher order lies on
// top.
ScreenItem item(const GameObject& o, Kind kind, engine::Rect r, int order, const char* suffix = "") {
    return {o.name() + suffix, kind, r, &o, order};
}

// What `drawer` drew as the caption of `on` (a key cap).
ScreenItem capOn(const GameObject& drawer, const GameObject& on, engine::Rect r, int order) {
    // The last field is the object being captioned. Relations are then judged from that object,
    // while the drawer stays the item's owner.
    return {drawer.name() + " (drawn on " + on.name() + ")", Kind::Picture, r, &drawer, order, &on};
}

TEST(ScreenItems, OnlyThingsThatMustKeepClearAreReportedWhenTheyCoverEachOther) {
    testing::TestEngine t;
    t.load([](Scene&) {});
    Hierarchy h(t.scene());
    const engine::Rect box{100, 100, 100, 50};
    const engine::Rect shifted{150, 120, 100, 50}; // overlaps `box` by 50 x 30
    const engine::Rect beside{200, 100, 100, 50};  // touches `box` along an edge
    // Each case is one pair of things, the one below first, and whether covering it counts as a
    // clash.
    struct Case {
        const char* why;
        ScreenItem under, over;
        bool reported;
    };
    // Kind and relation decide together. A panel may carry the text of its own dialog or HUD, but
    // not another's. A button may carry its own caption, yet the title beside it in the same
    // dialog clashes. The player and labels in the world may pass under a button, but not under a
    // stranger's read-out or an inset. A key cap is excused on the button it names, on that
    // button's caption and on the panel behind it, and nowhere else. The banner has no object, so
    // no relation excuses it.
    const Case cases[] = {
        {"a button under a title", item(h.button, Kind::Control, box, 1),
         item(h.title, Kind::Text, shifted, 2), true},
        {"things that only touch", item(h.button, Kind::Control, box, 1), item(h.time, Kind::Text, beside, 2),
         false},
        {"a caption on its button", item(h.button, Kind::Control, box, 1),
         item(h.caption, Kind::Text, shifted, 2), false},
        {"a read-out on its panel", item(h.bar, Kind::Panel, box, 1), item(h.time, Kind::Text, shifted, 2),
         false},
        {"a title on its dialog's panel", item(h.panel, Kind::Panel, box, 1),
         item(h.title, Kind::Text, shifted, 2), false},
        {"a caption on its dialog's panel", item(h.panel, Kind::Panel, box, 1),
         item(h.caption, Kind::Text, shifted, 2), false},
        {"a dialog's title on the HUD's panel", item(h.bar, Kind::Panel, box, 1),
         item(h.title, Kind::Text, shifted, 2), true},
        {"the HUD's read-out over a dialog's panel", item(h.panel, Kind::Panel, box, 1),
         item(h.time, Kind::Text, shifted, 2), true},
        {"a stick drawn over a dialog's panel", item(h.panel, Kind::Panel, box, 1),
         item(h.drawer, Kind::Picture, shifted, 2, " (drawn)"), true},
        {"a key cap on a dialog's button, over its panel", item(h.panel, Kind::Panel, box, 1),
         capOn(h.drawer, h.button, shifted, 2), false},
        {"a dialog's panel over a button of the HUD", item(h.bar, Kind::Control, box, 1),
         item(h.panel, Kind::Panel, shifted, 2), true},
        {"two pictures on each other", item(h.button, Kind::Picture, box, 1),
         item(h.title, Kind::Picture, shifted, 2), true},
        {"two panels", item(h.bar, Kind::Panel, box, 1), item(h.panel, Kind::Panel, shifted, 2), false},
        {"a guide arrow over a panel", item(h.panel, Kind::Panel, box, 1),
         item(h.van, Kind::Marker, shifted, 2), true},
        {"a label in the world on the player's own vehicle", item(h.van, Kind::Player, box, 0),
         item(h.side, Kind::WorldText, shifted, 1), false},
        {"a read-out on the player", item(h.van, Kind::Player, box, 0), item(h.time, Kind::Text, shifted, 2),
         true},
        {"the player under a button", item(h.van, Kind::Player, box, 0),
         item(h.button, Kind::Control, shifted, 2), false},
        {"a label in the world under a button", item(h.side, Kind::WorldText, box, 0),
         item(h.button, Kind::Control, shifted, 2), false},
        {"a label in the world under an inset", item(h.side, Kind::WorldText, box, 0),
         item(h.dialog, Kind::Inset, shifted, 1), true},
        {"an inset over a map", item(h.map, Kind::Panel, box, 0), item(h.dialog, Kind::Inset, shifted, 1),
         true},
        {"a read-out on the player's own vehicle", item(h.van, Kind::Player, box, 0),
         item(h.side, Kind::Text, shifted, 1), false},
        {"a drawing over a read-out of its own object", item(h.mapText, Kind::Text, box, 1),
         item(h.drawer, Kind::Picture, shifted, 2, " (drawn)"), true},
        {"a key cap on the button it names", item(h.button, Kind::Control, box, 1),
         capOn(h.drawer, h.button, shifted, 2), false},
        {"a key cap on the caption of the button it names", item(h.caption, Kind::Text, box, 1),
         capOn(h.drawer, h.button, shifted, 2), false},
        {"a key cap on another button", item(h.button, Kind::Control, box, 1),
         capOn(h.drawer, h.bar, shifted, 2), true},
        {"a key cap on a read-out of the object that drew it", item(h.mapText, Kind::Text, box, 1),
         capOn(h.drawer, h.bar, shifted, 2), true},
        {"the banner over a button", item(h.button, Kind::Control, box, 1),
         ScreenItem{"banner", Kind::Control, shifted, nullptr, 3}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // The upper item is passed first, so the result has to come from the order numbers and not
        // from the place in the list.
        const std::vector<Overlap> found = findOverlaps({c.over, c.under}, kScreen);
        // ASSERT leaves the test on a mismatch, which protects the found[0] below from an empty
        // list.
        ASSERT_EQ(found.size(), c.reported ? 1u : 0u);
        if (!c.reported) continue;
        EXPECT_EQ(found[0].under.name, c.under.name);
        EXPECT_EQ(found[0].over.name, c.over.name);
        EXPECT_FLOAT_EQ(found[0].common.width, 50.0f);
        EXPECT_FLOAT_EQ(found[0].common.height, 30.0f);
    }
}

TEST(ScreenItems, ABackdropHidesWhatIsUnderItButNotAControlThatStillTakesClicks) {
    testing::TestEngine t;
    t.load([](Scene&) {});
    Hierarchy h(t.scene());
    const ScreenItem text = item(h.time, Kind::Text, {100, 100, 100, 50}, 1);
    const ScreenItem button = item(h.button, Kind::Control, {120, 110, 100, 50}, 2);
    // Reaches 10 pixels past the screen on each side, so it covers the 800 x 480 completely. The
    // text at order 1 is then invisible and cannot clash with the dialog title at order 4, though
    // their rectangles share 70 x 50 pixels.
    const ScreenItem backdrop = item(h.panel, Kind::Panel, {-10, -10, 820, 500}, 3);
    const ScreenItem dialogTitle = item(h.title, Kind::Text, {130, 100, 100, 50}, 4);
    const std::vector<Overlap> found = findOverlaps({text, backdrop, dialogTitle}, kScreen);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(found.empty()) << describe(found.front());

    const std::vector<Overlap> withButton = findOverlaps({text, button, backdrop, dialogTitle}, kScreen);
    // The one report is the button under the backdrop. The title also crosses the button, but that
    // pair is not reported as well.
    ASSERT_EQ(withButton.size(), 1u);
    EXPECT_EQ(withButton[0].under.name, "button");
    EXPECT_EQ(withButton[0].over.name, "panel");
    EXPECT_EQ(describe(withButton[0]), "button (control 120,110 100x50) under panel (panel -10,-10 820x500)");

    // A backdrop that takes clicks itself leaves the button nothing to take.
    ScreenItem catcher = backdrop;
    // The same rectangle now counts as something that takes the click, so the button below is as
    // good as hidden.
    catcher.kind = Kind::Control;
    EXPECT_TRUE(findOverlaps({text, button, catcher, dialogTitle}, kScreen).empty());

    // Nor does a backdrop that holds a collider of its own over the whole screen, seen by the
    // camera that sees the control: the pointer's ray meets that first.
    const ScreenItem lever = item(h.bar, Kind::Control, {120, 110, 100, 50}, 2);
    // This catcher has a lower order than the lever, so drawing order alone would not put it in
    // the way. It is a child of the dialog that owns the dimming panel, which ties the two
    // together.
    const ScreenItem ownCatcher = item(h.panel, Kind::Control, {-10, -10, 820, 500}, 1);
    const ScreenItem dim = item(h.dialog, Kind::Panel, {-10, -10, 820, 500}, 3);
    EXPECT_TRUE(findOverlaps({ownCatcher, lever, dim}, kScreen).empty());
    // The control case: without the catcher the lever still takes clicks under the dimming panel
    // and is reported.
    ASSERT_EQ(findOverlaps({lever, dim}, kScreen).size(), 1u);
}

// A picture of its own, and a key cap on a button and another on a second one.
class Drawer : public Component {
    HC_COMPONENT(Drawer)
  public:
    // Borrowed from the scene and filled in by the test after the component has been added.
    GameObject* on = nullptr;
    GameObject* alsoOn = nullptr;
    void onGUI() override {
        // The star is drawn before a subject is set, so it counts as the drawer's own picture. The
        // box and label share one subject and merge into one key cap: x 50 to 70 and 52 to 72 join
        // to a width of 22. The change of subject starts a separate item for the last box.
        gui::ImmediateGui& g = engine().gui();
        g.drawTexture({10, 20, 30, 40}, "star");
        g.setSubject(on);
        g.box({50, 430, 20, 15});
        g.label({52, 430, 20, 15}, "W");
        g.setSubject(alsoOn);
        g.box({300, 100, 20, 15});
    }
};
// Declares no fields to the schema; the test sets both pointers directly.
void Drawer::describe(Schema<Drawer>&) {}

// Gives the first item with this name, or null if there is none. The pointer leads into the given
// list, so the list has to be kept and left unchanged.
const ScreenItem* named(const std::vector<ScreenItem>& items, const std::string& name) {
    for (const ScreenItem& i : items)
        if (i.name == name) return &i;
    return nullptr;
}

// Builds one object for each way a thing can reach the screen, runs a frame, and compares the list
// with rectangles worked out by hand.
TEST(ScreenItems, TheCensusFindsWidgetsOverlayControlsInsetsDrawingsAndTheBanner) {
    testing::TestEngine t;
    t.load([](Scene& s) {
        GameObject& main = s.createObject("Main Camera");
        main.setTag("MainCamera");
        // The main camera sees all layers but 5 and the UI camera sees layer 5 alone, so each
        // object below is found through one of them and not counted at two places.
        main.addComponent<Camera>().cullingMask = ~(1 << 5);
        GameObject& ui = s.createObject("UI Camera");
        ui.transform().setPosition({0, -1000, 0});
        auto& uiCamera = ui.addComponent<Camera>();
        uiCamera.cullingMask = 1 << 5;
        uiCamera.clearMode = "depth";
        uiCamera.depth = 1;
        GameObject& mirror = s.createObject("Mirror");
        // A camera that fills part of the screen is an inset: half of 480 puts it at y 240, and a
        // quarter of 800 x 480 makes it 200 x 120. The two full-screen cameras must not appear as
        // items.
        mirror.addComponent<Camera>().viewport = {0.0f, 0.5f, 0.25f, 0.25f};
        // A 2 m pause button 10 m in front of the UI camera: 60 degrees see 11.5 m of height there.
        GameObject& pause = s.createObject("pause");
        pause.setLayer(5);
        pause.transform().setPosition({0, -1000, 10});
        // No widget is attached here; the collider, seen by the UI camera, is what makes this a
        // control.
        pause.addComponent<BoxCollider>().size = {2, 2, 0.1f};
        GameObject& sign = s.createObject("sign");
        sign.transform().setPosition({0, 0, 20});
        sign.addComponent<TextLabel>().text = "SHOP";

        GameObject& play = s.createObject("play");
        auto& image = play.addComponent<ImageWidget>();
        image.anchor = "bottom-left";
        // The first two numbers place the centre, measured from the anchor. The left edge is 100 -
        // 120 / 2 = 40 and the lower edge 50 - 60 / 2 = 20.
        image.rect = {100, 50, 120, 60};
        play.addComponent<UiButton>();
        GameObject& caption = s.createObject("caption", &play);
        auto& text = caption.addComponent<UiText>();
        text.text = "PLAY";
        text.fontSize = 20;
        // Centred on the parent button at (100, 50). The word is about 49 x 20, so it begins near
        // x 75 and y 40, well inside this 110 x 40 rectangle.
        text.rect = {0, 0, 110, 40};
        GameObject& off = s.createObject("off");
        // Switched off, so it must not be listed itself, yet it can still be the subject of a key
        // cap and lend it its name.
        off.addComponent<ImageWidget>().on = false;
        auto& drawer = s.createObject("drawer").addComponent<Drawer>();
        drawer.on = &play;
        drawer.alsoOn = &off;
    });
    AdService& ads = t.services.ads();
    const BannerHandle banner = ads.createBanner("unit", kStandardBannerSize, AdPosition::TopLeft);
    ads.load(banner);
    // The banner has to be filled before the census, and the extra 0.1 takes the time safely past
    // the delay. The frame that follows runs onGUI, without which there would be no drawings to
    // find.
    ads.update(AdService::kDefaultFillDelay + 0.1);
    t.frames(1);

    const std::vector<ScreenItem> items = screenItems(t.scene(), ads);
    for (const char* absent : {"off", "Main Camera", "UI Camera"})
        EXPECT_EQ(named(items, absent), nullptr) << absent;
    struct Expected {
        const char* name;
        Kind kind;
        engine::Rect rect;
        // Exact for plain rectangles. The pause button gets 2 pixels because its box has thickness
        // and the near face looks slightly larger; the caption gets 3 because its width comes from
        // the font.
        float tolerance;
    };
    // At 10 m the camera sees 2 * 10 * tan(30) = 11.55 m of height, so 2 m take up 2 / 11.55 *
    // 480, about 83 pixels. Centred at (400, 240), the button begins near (358, 198).
    const float paused =
        2.0f / (2.0f * 10.0f * std::tan(glm::radians(30.0f))) * 480.0f; // the button's height
    const Expected expected[] = {
        {"pause", Kind::Control, {400 - paused / 2, 240 - paused / 2, paused, paused}, 2.0f},
        {"Mirror", Kind::Inset, {0, 240, 200, 120}, 0.01f},
        {"play", Kind::Control, {40, 20, 120, 60}, 0.01f},
        // The word, not its whole rectangle: about two and a half line heights wide.
        {"play/caption", Kind::Text, {75, 40, 49, 20}, 3.0f},
        {"drawer (drawn)", Kind::Picture, {10, 420, 30, 40}, 0.01f},
        // Each key cap its own thing, under the name of what it captions.
        {"drawer (drawn on play)", Kind::Picture, {50, 35, 22, 15}, 0.01f},
        {"drawer (drawn on off)", Kind::Picture, {300, 365, 20, 15}, 0.01f},
        {"banner", Kind::Control, {0, 430, 320, 50}, 0.01f},
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.name);
        const ScreenItem* found = named(items, e.name);
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->kind, e.kind);
        EXPECT_NEAR(found->rect.x, e.rect.x, e.tolerance);
        EXPECT_NEAR(found->rect.y, e.rect.y, e.tolerance);
        EXPECT_NEAR(found->rect.width, e.rect.width, e.tolerance);
        EXPECT_NEAR(found->rect.height, e.rect.height, e.tolerance);
    }
    // Checked apart from the table because just its kind is of interest: text standing in the
    // world, not on the overlay.
    const ScreenItem* sign = named(items, "sign");
    ASSERT_NE(sign, nullptr);
    EXPECT_EQ(sign->kind, Kind::WorldText);
    // Back to front: the world's cameras, the widgets, the drawings, the banner.
    EXPECT_LT(named(items, "pause")->order, named(items, "play")->order);
    EXPECT_LT(named(items, "play")->order, named(items, "drawer (drawn)")->order);
    // The banner is drawn over the game, so it must come last for a clash to name it as the upper
    // item.
    EXPECT_LT(named(items, "drawer (drawn)")->order, named(items, "banner")->order);
    // The key cap sits on its button and nothing else.
    for (const Overlap& o : findOverlaps(items, kScreen))
        EXPECT_NE(o.over.name, "drawer (drawn on play)") << describe(o);
}

} // namespace
} // namespace engine::gui
