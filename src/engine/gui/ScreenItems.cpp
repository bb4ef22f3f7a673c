#include "engine/gui/ScreenItems.hpp"

#include "engine/assets/Catalog.hpp"
#include "engine/assets/Image.hpp"
#include "engine/components/Camera.hpp"
#include "engine/components/ImageWidget.hpp"
#include "engine/components/MeshRenderer.hpp"
#include "engine/components/SpriteRenderer.hpp"
#include "engine/components/TextLabel.hpp"
#include "engine/components/TopLayer.hpp"
#include "engine/components/UiButton.hpp"
#include "engine/components/UiText.hpp"
#include "engine/core/Engine.hpp"
#include "engine/gui/HouseAds.hpp"
#include "engine/gui/ScreenBounds.hpp"
#include "engine/physics/Colliders.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

namespace engine::gui {
namespace {

// Drawing order bands: the 3D cameras first, then the widgets, the GUI hooks, the top layer's
// widgets, what the GUI hooks drew on those, and the adverts.
constexpr int kCameraBand = 1000000;
constexpr int kWidgetBand = 100000000;
constexpr int kGuiBand = 200000000;
constexpr int kTopWidgetBand = 300000000;
constexpr int kTopGuiBand = 400000000;
constexpr int kAdvertBand = 500000000;

constexpr float kTouching = 0.5f; // pixels: rectangles that only touch do not cover each other

bool wholeScreen(const Vec4& viewport) {
    return viewport.x <= 0.0f && viewport.y <= 0.0f && viewport.x + viewport.z >= 1.0f &&
           viewport.y + viewport.w >= 1.0f;
}

bool drawsPicture(const Camera& camera) {
    const ClearMode clear = camera.clear();
    return clear == ClearMode::Sky || clear == ClearMode::SolidColor;
}

bool seesLayer(const Camera& camera, int layer) {
    return layer >= 0 && layer < 32 && ((static_cast<unsigned>(camera.cullingMask) >> layer) & 1u) != 0;
}

class Census {
  public:
    Census(Scene& scene, const AdService& ads) : scene_(scene), ads_(ads), top_(topLayerObjects(scene)) {
        const Engine& e = scene.engine();
        screen_ = Vec2(static_cast<float>(e.screenWidth()), static_cast<float>(e.screenHeight()));
        for (Camera* c : scene.liveComponents<Camera>())
            cameras_.push_back(c);
        std::stable_sort(cameras_.begin(), cameras_.end(),
                         [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
        // Layers that a camera drawing the world sees; the rest of what overlay cameras see
        // is the 3D part of the on-screen controls.
        for (const Camera* c : cameras_)
            if (drawsPicture(*c) && wholeScreen(c->viewport))
                worldLayers_ |= static_cast<unsigned>(c->cullingMask);
    }

    std::vector<ScreenItem> take() {
        if (const std::optional<HouseAdLayout> cover = interstitial()) return coverOnly(*cover);
        addCameraItems();
        addWidgets();
        addGuiDrawings();
        addBanners();
        std::stable_sort(items_.begin(), items_.end(),
                         [](const ScreenItem& a, const ScreenItem& b) { return a.order < b.order; });
        return std::move(items_);
    }

  private:
    std::optional<HouseAdLayout> interstitial() const {
        HouseAdLayout layout = HouseAds::layout(ads_, screen_);
        if (!layout.interstitial) return std::nullopt;
        return layout;
    }

    // While an interstitial shows it takes every input, so nothing under it can be reached.
    std::vector<ScreenItem> coverOnly(const HouseAdLayout& layout) {
        return {
            {"interstitial", ItemKind::Picture, *layout.interstitial, nullptr, kAdvertBand},
            {"interstitial close button", ItemKind::Control, *layout.closeButton, nullptr, kAdvertBand + 1}};
    }

    // The camera on top for a layer: the latest drawn of those that see it.
    const Camera* viewerOf(int layer, bool overlay) const {
        const Camera* top = nullptr;
        for (const Camera* c : cameras_)
            if (seesLayer(*c, layer) && wholeScreen(c->viewport) && (overlay || drawsPicture(*c))) top = c;
        return top;
    }

    int rankOf(const Camera* camera) const {
        return static_cast<int>(std::find(cameras_.begin(), cameras_.end(), camera) - cameras_.begin());
    }

    void add(std::string name, ItemKind kind, engine::Rect rect, const GameObject* object, int order,
             const GameObject* captions = nullptr) {
        if (rect.width <= 0.0f || rect.height <= 0.0f) return;
        items_.push_back({std::move(name), kind, rect, object, order, captions});
    }

    void addCameraItems() {
        for (const Camera* c : cameras_)
            if (!wholeScreen(c->viewport))
                add(c->gameObject().path(), ItemKind::Inset, insetRect(*c), &c->gameObject(),
                    kCameraBand * (rankOf(c) + 1) + kCameraBand - 1);
        // One item per object, the strongest kind of what it carries.
        std::map<const GameObject*, std::size_t> byObject;
        for (const Component* component : scene_.componentsInOrder()) {
            const GameObject& o = component->gameObject();
            if (!component->isActiveAndEnabled()) continue;
            const bool overlay = (worldLayers_ >> o.layer() & 1u) == 0;
            const std::optional<ItemKind> kind = overlay ? overlayKind(*component) : worldKind(*component);
            if (!kind) continue;
            const Camera* camera = viewerOf(o.layer(), overlay);
            if (!camera) continue;
            const std::optional<engine::Rect> rect = onScreen(*camera, *component);
            if (!rect || rect->width <= 0.0f || rect->height <= 0.0f) continue;
            const auto [at, added] = byObject.try_emplace(&o, items_.size());
            if (added) {
                add(o.path(), *kind, *rect, &o,
                    kCameraBand * (rankOf(camera) + 1) +
                        static_cast<int>(component->sceneOrder() % kCameraBand));
                continue;
            }
            ScreenItem& item = items_[at->second];
            item.rect = unite(item.rect, *rect);
            if (static_cast<int>(*kind) < static_cast<int>(item.kind)) item.kind = *kind;
        }
    }

    static std::optional<ItemKind> overlayKind(const Component& c) {
        if (c.is(classId<Collider>())) {
            if (static_cast<const Collider&>(c).isTrigger) return std::nullopt;
            return ItemKind::Control;
        }
        if (c.is(classId<TextLabel>())) {
            if (static_cast<const TextLabel&>(c).text.empty()) return std::nullopt;
            return ItemKind::Text;
        }
        if (c.is(classId<SpriteRenderer>())) return ItemKind::Picture;
        if (c.is(classId<MeshRenderer>())) return ItemKind::Panel;
        return std::nullopt;
    }

    static std::optional<ItemKind> worldKind(const Component& c) {
        if (!c.is(classId<TextLabel>()) || static_cast<const TextLabel&>(c).text.empty()) return std::nullopt;
        return ItemKind::WorldText;
    }

    std::optional<engine::Rect> onScreen(const Camera& camera, const Component& c) const {
        const Engine& e = scene_.engine();
        if (c.is(classId<Collider>())) {
            const Bounds b = static_cast<const Collider&>(c).bounds();
            return projectBox(camera, Mat4(1.0f), b.min, b.max, screen_);
        }
        if (c.is(classId<TextLabel>()))
            return projectLabel(camera, static_cast<const TextLabel&>(c), screen_);
        if (c.is(classId<SpriteRenderer>())) {
            const auto* sprite = static_cast<const SpriteRenderer*>(&c);
            if (sprite->sprite.empty()) return std::nullopt;
            const assets::Image* image = e.assets().image(sprite->sprite.name);
            const float aspect = image && image->height > 0
                                     ? static_cast<float>(image->width) / static_cast<float>(image->height)
                                     : 1.0f;
            const Vec3 half(sprite->size * aspect * 0.5f, sprite->size * 0.5f, 0.0f);
            return projectBox(camera, c.transform().localToWorldMatrix(), -half, half, screen_);
        }
        if (c.is(classId<MeshRenderer>())) {
            const auto [low, high] = meshBounds(static_cast<const MeshRenderer&>(c), e.assets());
            return projectBox(camera, c.transform().localToWorldMatrix(), low, high, screen_);
        }
        return std::nullopt;
    }

    engine::Rect insetRect(const Camera& c) const {
        return {c.viewport.x * screen_.x, c.viewport.y * screen_.y, c.viewport.z * screen_.x,
                c.viewport.w * screen_.y};
    }

    void addWidgets() {
        const float scale = uiScale(screen_, scene_.engine().uiScale());
        for (const Component* component : scene_.componentsInOrder()) {
            if (!component->isActiveAndEnabled()) continue;
            const GameObject& o = component->gameObject();
            const int order = (top_.contains(&o) ? kTopWidgetBand : kWidgetBand) +
                              static_cast<int>(component->sceneOrder());
            if (component->is(classId<ImageWidget>())) {
                const auto* image = static_cast<const ImageWidget*>(component);
                if (!image->on) continue;
                const UiButton* button = o.getComponent<UiButton>();
                const assets::Image* picture =
                    image->image.empty() ? nullptr : scene_.engine().assets().image(image->image.name);
                // A plain panel or a stretched frame is a backing; anything else is a picture.
                const ItemKind kind = button && button->isActiveAndEnabled() ? ItemKind::Control
                                      : !picture || picture->border > 0      ? ItemKind::Panel
                                                                             : ItemKind::Picture;
                add(o.path(), kind, image->screenRect(), &o, order);
            } else if (component->is(classId<UiText>())) {
                const auto* text = static_cast<const UiText*>(component);
                if (const std::optional<engine::Rect> ink = textInk(*text, text->screenRect(), scale))
                    add(o.path(), ItemKind::Text, *ink, &o, order);
            }
        }
    }

    void addGuiDrawings() {
        struct Drawing {
            engine::Rect rect;
            bool words = true; // only labels
            int depth = 0;
            std::size_t first = 0;
        };
        // One drawing per object that drew and thing it captioned.
        std::map<std::pair<const void*, const void*>, Drawing> drawings;
        const auto& commands = scene_.engine().gui().commands();
        for (std::size_t i = 0; i < commands.size(); ++i) {
            const GuiCommand& command = commands[i];
            const engine::Rect r = guiCommandRect(command, screen_.y);
            const auto [at, added] =
                drawings.try_emplace({command.owner, command.subject}, Drawing{r, true, command.depth, i});
            Drawing& d = at->second;
            if (!added) d.rect = unite(d.rect, r);
            d.words = d.words && command.kind == CommandKind::Label;
            d.depth = std::min(d.depth, command.depth);
        }
        std::map<const void*, const GameObject*> objects;
        for (const Component* component : scene_.componentsInOrder())
            objects.emplace(&component->gameObject(), &component->gameObject());
        for (const auto& [who, d] : drawings) {
            const auto owner = objects.find(who.first);
            if (owner == objects.end()) continue;
            const auto subject = objects.find(who.second);
            const GameObject* captions = subject == objects.end() ? nullptr : subject->second;
            const std::string name =
                owner->second->path() + (captions ? " (drawn on " + captions->path() + ")" : " (drawn)");
            // Lower GUI depths draw on top.
            const bool onTop = top_.contains(owner->second) || (captions && top_.contains(captions));
            add(name, d.words ? ItemKind::Text : ItemKind::Picture, d.rect, owner->second,
                (onTop ? kTopGuiBand : kGuiBand) - d.depth * kCameraBand + static_cast<int>(d.first),
                captions);
        }
    }

    void addBanners() {
        int order = kAdvertBand;
        for (const HouseAdLayout::Banner& banner : HouseAds::layout(ads_, screen_).banners)
            add("banner", ItemKind::Control, banner.rect, nullptr, order++);
    }

    Scene& scene_;
    const AdService& ads_;
    std::unordered_set<const GameObject*> top_; // the top layer's objects
    Vec2 screen_{0.0f};
    std::vector<const Camera*> cameras_;
    unsigned worldLayers_ = 0;
    std::vector<ScreenItem> items_;
};

bool isAncestorOrSelf(const GameObject* a, const GameObject* b) {
    for (const GameObject* o = b; o && a; o = o->parentObject())
        if (o == a) return true;
    return false;
}

// Which kinds of things must keep clear of each other, by ItemKind in declaration order. A backing
// holds only what belongs with it (see belongTogether); it may lie on no inset or guide arrow. A
// label in the world only has to stay clear of the player and of insets.
constexpr bool kKeepClear[8][8] = {
    //           control text picture panel inset world player marker
    /* control */ {true, true, true, true, true, false, false, true},
    /* text    */ {true, true, true, true, true, false, true, true},
    /* picture */ {true, true, true, true, true, false, false, true},
    /* panel   */ {true, true, true, false, true, false, false, true},
    /* inset   */ {true, true, true, true, false, true, false, false},
    /* world   */ {false, false, false, false, true, false, true, false},
    /* player  */ {false, true, false, false, false, true, false, false},
    /* marker  */ {true, true, true, true, false, false, false, false},
};

bool mustKeepClear(ItemKind a, ItemKind b) {
    return kKeepClear[static_cast<int>(a)][static_cast<int>(b)];
}

bool isDrawing(const ScreenItem& item) {
    return item.name.ends_with(")") && item.name.find(" (drawn") != std::string::npos;
}

// A caption on its button, a knob on its base, a key cap on its control. What a GUI hook drew is
// otherwise its own thing, whatever else its object holds.
bool related(const GameObject* a, const GameObject* b) {
    return a && b && (isAncestorOrSelf(a, b) || isAncestorOrSelf(b, a));
}

// What a backing holds: its own group (what hangs under its parent, itself and its neighbours
// with all theirs) and what it hangs under. So a dialog's panel holds the dialog's words and
// buttons, and nothing of the level's that happens to be drawn over it.
bool holds(const GameObject* backing, const GameObject* thing) {
    if (related(backing, thing)) return true;
    const GameObject* group = backing ? backing->parentObject() : nullptr;
    return group && thing && isAncestorOrSelf(group, thing);
}

// What a drawing stands for when a backing asks: the thing it captions, else who drew it.
const GameObject* standsFor(const ScreenItem& item) {
    return item.captions ? item.captions : item.object;
}

bool belongTogether(const ScreenItem& a, const ScreenItem& b) {
    if (related(a.captions, b.object) || related(b.captions, a.object)) return true;
    if (a.kind == ItemKind::Panel) return holds(a.object, standsFor(b));
    if (b.kind == ItemKind::Panel) return holds(b.object, standsFor(a));
    if (isDrawing(a) || isDrawing(b)) return false;
    return related(a.object, b.object);
}

std::optional<engine::Rect> intersection(const engine::Rect& a, const engine::Rect& b) {
    const float x0 = std::max(a.x, b.x);
    const float y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width);
    const float y1 = std::min(a.y + a.height, b.y + b.height);
    if (x1 - x0 <= kTouching || y1 - y0 <= kTouching) return std::nullopt;
    return engine::Rect{x0, y0, x1 - x0, y1 - y0};
}

bool coversScreen(const ScreenItem& item, Vec2 screen) {
    const engine::Rect& r = item.rect;
    return (item.kind == ItemKind::Panel || item.kind == ItemKind::Picture ||
            item.kind == ItemKind::Control) &&
           r.x <= kTouching && r.y <= kTouching && r.x + r.width >= screen.x - kTouching &&
           r.y + r.height >= screen.y - kTouching;
}

bool onCamera(const ScreenItem& item) {
    return item.order < kWidgetBand;
}

bool onTopLayer(const ScreenItem& item) {
    return item.order >= kTopWidgetBand && item.order < kAdvertBand;
}

// Whether a click on the backdrop where `control` lies under it stops there: the backdrop is a
// control itself; it is on the top layer, whose pictures keep presses from every button and stick
// under it; or, for a control seen by a camera, the backdrop holds a catcher of its own, a collider
// over the whole screen seen by that camera, which the pointer's ray meets first.
bool stopsClicks(const ScreenItem& backdrop, const ScreenItem& control,
                 const std::vector<const ScreenItem*>& items, Vec2 screen) {
    if (backdrop.kind == ItemKind::Control) return true;
    if (!onCamera(control)) return onTopLayer(backdrop);
    return std::any_of(items.begin(), items.end(), [&](const ScreenItem* catcher) {
        return catcher->kind == ItemKind::Control && onCamera(*catcher) &&
               catcher->order / kCameraBand == control.order / kCameraBand &&
               catcher->object != backdrop.object && isAncestorOrSelf(backdrop.object, catcher->object) &&
               coversScreen(*catcher, screen);
    });
}

std::string describeItem(const ScreenItem& item) {
    std::ostringstream out;
    out << item.name << " (" << kindName(item.kind) << " " << std::lround(item.rect.x) << ","
        << std::lround(item.rect.y) << " " << std::lround(item.rect.width) << "x"
        << std::lround(item.rect.height) << ")";
    return out.str();
}

} // namespace

const char* kindName(ItemKind kind) {
    switch (kind) {
    case ItemKind::Control:
        return "control";
    case ItemKind::Text:
        return "text";
    case ItemKind::Picture:
        return "picture";
    case ItemKind::Panel:
        return "panel";
    case ItemKind::Inset:
        return "inset";
    case ItemKind::WorldText:
        return "world text";
    case ItemKind::Player:
        return "player";
    case ItemKind::Marker:
        return "marker";
    }
    return "?";
}

std::vector<ScreenItem> screenItems(Scene& scene, const AdService& ads) {
    return Census(scene, ads).take();
}

std::vector<Overlap> findOverlaps(const std::vector<ScreenItem>& items, Vec2 screen) {
    std::vector<const ScreenItem*> sorted;
    for (const ScreenItem& item : items)
        sorted.push_back(&item);
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const ScreenItem* a, const ScreenItem* b) { return a->order < b->order; });
    std::vector<Overlap> found;
    // What the topmost backdrop hides no longer counts, but a control under it still takes clicks
    // unless the backdrop stops them.
    std::size_t from = 0;
    for (std::size_t i = sorted.size(); i-- > 0;) {
        if (!coversScreen(*sorted[i], screen)) continue;
        for (std::size_t j = 0; j < i; ++j)
            if (sorted[j]->kind == ItemKind::Control &&
                !isAncestorOrSelf(sorted[i]->object, sorted[j]->object) &&
                !stopsClicks(*sorted[i], *sorted[j], sorted, screen))
                found.push_back({*sorted[j], *sorted[i], sorted[j]->rect});
        from = i + 1;
        break;
    }
    for (std::size_t i = from; i < sorted.size(); ++i)
        for (std::size_t j = i + 1; j < sorted.size(); ++j) {
            const ScreenItem& under = *sorted[i];
            const ScreenItem& over = *sorted[j];
            if (!mustKeepClear(under.kind, over.kind) || belongTogether(under, over)) continue;
            if (const std::optional<engine::Rect> common = intersection(under.rect, over.rect))
                found.push_back({under, over, *common});
        }
    return found;
}

std::string describe(const Overlap& overlap) {
    return describeItem(overlap.under) + " under " + describeItem(overlap.over);
}

} // namespace engine::gui
