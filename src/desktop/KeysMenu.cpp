/*
 * Runs the screen where the player rebinds keys, with one row per entry of the key table. A click
 * on a row's key calls listen, which puts the table into capturing; the input side then leaves the
 * key pressed in `captured`, and update picks it up, rebinds the action and saves the differences
 * from the defaults through the settings service. A row's index in `rows_` is also its index in
 * the table, and `listening_` holds that index, or -1 when no row waits.
 */
#include "desktop/KeysMenu.hpp"

#include "desktop/ButtonShortcuts.hpp"
#include "desktop/KeyBindings.hpp"
#include "desktop/SettingsService.hpp"
#include "engine/components/ImageWidget.hpp"
#include "engine/components/UiButton.hpp"
#include "engine/components/UiText.hpp"
#include "engine/core/Engine.hpp"
#include "engine/platform/Log.hpp"

#include <algorithm>

namespace desktop {
namespace {

// A missing object, child or text is passed over, so a row pattern may leave some of them out.
void show(const engine::GameObject* object, const char* child, const std::string& text) {
    if (const engine::Transform* found = object ? object->transform().find(child) : nullptr)
        if (auto* t = found->gameObject().getComponent<engine::UiText>()) t->text = text;
}

// The row's widgets move by `offset` (design pixels); what lies on them is placed from
// them and moves along.
void moveRow(const engine::GameObject& row, engine::Vec2 offset) {
    for (const engine::Transform* child : row.transform().children()) {
        if (auto* image = child->gameObject().getComponent<engine::ImageWidget>()) {
            image->rect.x += offset.x;
            image->rect.y += offset.y;
        }
        if (auto* text = child->gameObject().getComponent<engine::UiText>()) {
            text->rect.x += offset.x;
            text->rect.y += offset.y;
        }
    }
}

// The action's keys as they read on screen; two keys that read alike (both Enters) show once.
std::string keyList(const KeyBinding& binding) {
    // Keeps the table's order, so the key shown first on the controls also comes first here;
    // captions W and Up give "W / Up", and no keys at all give "-".
    std::vector<std::string> captions;
    for (const std::string& key : binding.keys)
        if (std::find(captions.begin(), captions.end(), keyCaption(key)) == captions.end())
            captions.push_back(keyCaption(key));
    std::string text;
    for (const std::string& caption : captions)
        text += (text.empty() ? "" : " / ") + caption;
    return text.empty() ? "-" : text;
}

} // namespace

void KeysMenu::describe(engine::Schema<KeysMenu>& s) {
    s.field("screen", &KeysMenu::screen)
        .field("row", &KeysMenu::row)
        .field("noteText", &KeysMenu::noteText)
        .field("rowHeight", &KeysMenu::rowHeight)
        .field("rowsPerColumn", &KeysMenu::rowsPerColumn)
        .field("columnWidth", &KeysMenu::columnWidth)
        .operation("open", &KeysMenu::open)
        .operation("close", &KeysMenu::close)
        .operation("listen", &KeysMenu::listen)
        .operation("resetKeys", &KeysMenu::resetKeys);
}

SettingsService* KeysMenu::service() {
    return SettingsAccess::of(scene());
}

// Null without a settings service or a key table, so callers check it before use.
KeyBindings* KeysMenu::keys() {
    SettingsService* s = service();
    return s ? s->keys() : nullptr;
}

void KeysMenu::open() {
    if (screen) screen->setActive(true);
    // Rows are made once and kept when the screen closes. If makeRows could not work, the list is
    // still empty and the next open tries again.
    if (rows_.empty()) makeRows();
    if (noteText) noteText->text = kHowTo;
    refresh();
}

void KeysMenu::close() {
    // Capturing must end with the screen, or the keyboard would stay cut off from the game.
    if (KeyBindings* k = keys()) k->capturing = false;
    listening_ = -1;
    if (screen) screen->setActive(false);
}

void KeysMenu::makeRows() {
    const KeyBindings* k = keys();
    if (!row || !row->parentObject() || !k) return;
    // At least 1, as the row index is divided by it.
    const int perColumn = std::max(1, rowsPerColumn);
    std::vector<engine::GameObject*> keyButtons;
    for (std::size_t i = 0; i < k->all().size(); ++i) {
        engine::GameObject& copy = scene().instantiate(*row, row->transform().localPosition(), {});
        copy.transform().setParent(&row->parentObject()->transform(), false);
        copy.setName(row->name() + "-" + std::to_string(i));
        const int index = static_cast<int>(i);
        // Columns fill from the top, and y grows upwards: with 16 rows per column, index 18 goes
        // to column 1, row 2, so it moves by (380, -44) at the default sizes.
        moveRow(copy, {static_cast<float>(index / perColumn) * columnWidth,
                       -static_cast<float>(index % perColumn) * rowHeight});
        if (const engine::Transform* key = copy.transform().find("key")) {
            keyButtons.push_back(&key->gameObject());
            // The copies share the pattern's click bindings, so the row's index goes in as the
            // argument that tells listen which action was clicked.
            if (auto* button = key->gameObject().getComponent<engine::UiButton>())
                for (engine::Binding& b : button->onClick)
                    b.args = {engine::Value(static_cast<double>(index))};
        }
        copy.setActive(true);
        rows_.push_back(&copy);
    }
    // The keys' focus reaches each row's key before the screen's own buttons.
    if (auto* shortcuts = screen ? screen->getComponent<ButtonShortcuts>() : nullptr)
        shortcuts->focus.insert(shortcuts->focus.begin(), keyButtons.begin(), keyButtons.end());
}

void KeysMenu::refresh() {
    const KeyBindings* k = keys();
    if (!k) return;
    for (std::size_t i = 0; i < rows_.size() && i < k->all().size(); ++i) {
        const KeyBinding& b = k->all()[i];
        show(rows_[i], "name", b.name);
        show(rows_[i], "key/caption", static_cast<int>(i) == listening_ ? "..." : keyList(b));
        show(rows_[i], "pad", k->padGlyph(b.action).empty() ? "-" : k->padGlyph(b.action));
    }
}

void KeysMenu::listen(int index) {
    KeyBindings* k = keys();
    if (!k || index < 0 || static_cast<std::size_t>(index) >= k->all().size()) return;
    listening_ = index;
    k->capturing = true;
    // Drops a key left from an earlier capture, which update would otherwise bind at once.
    k->captured.reset();
    const KeyBinding& b = k->all()[static_cast<std::size_t>(index)];
    if (noteText)
        noteText->text = "Press a key for " + b.name + " (" + b.context + "), Esc keeps " + keyList(b);
    refresh();
}

void KeysMenu::update() {
    KeyBindings* k = keys();
    if (!k || listening_ < 0 || !k->captured) return;
    const std::string key = *k->captured;
    // A copy, not a reference: the rebinding and the settings change below work on the table while
    // the name, action and context are still needed for the note.
    const KeyBinding b = k->all()[static_cast<std::size_t>(listening_)];
    k->capturing = false;
    k->captured.reset();
    listening_ = -1;
    // Escape ends the wait with the binding as it was, so it can't be bound from this screen.
    if (key == "Escape") {
        if (noteText) noteText->text = kHowTo;
    } else {
        k->rebind(b.action, key);
        saveKeys(keys()->changes());
        std::string note = b.name + ": " + keyCaption(key);
        // A shared key is bound all the same; the note only warns, as in "Gas: W, also Brake
        // (Driving)!".
        for (const Action other : k->sharing(b.action, key))
            note += ", also " + k->of(other).name + " (" + b.context + ")!";
        if (noteText) noteText->text = note;
    }
    refresh();
}

void KeysMenu::resetKeys() {
    KeyBindings* k = keys();
    if (!k) return;
    k->capturing = false;
    listening_ = -1;
    // An empty map says that no action differs from its default.
    saveKeys({});
    if (noteText) noteText->text = kHowTo;
    refresh();
}

void KeysMenu::saveKeys(std::map<std::string, std::vector<std::string>> bound) {
    // Not checked for null: both callers have already got a key table from keys(), which needs the
    // service. Starting from the current settings keeps everything but the keys as it was.
    SettingsService* s = service();
    engine::PlayerSettings next = s->settings();
    next.keys = std::move(bound);
    s->change(next);
}

} // namespace desktop
