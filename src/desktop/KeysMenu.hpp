#pragma once

#include "engine/core/Schema.hpp"

#include <map>
#include <string>
#include <vector>

namespace engine {
class UiText;
}

namespace desktop {

class KeyBindings;
class SettingsService;

// The keys screen of the settings: every action of the key table with where it works, its
// key and its gamepad input, in columns. A click on an action's key waits for the next key
// pressed and binds it (Escape gives up), warning when the key works another action of the
// same place too; "reset keys" brings the defaults back. The keys are kept in the player's
// settings file with the other settings. The rows are copies of `row`, one per action, each
// moved down by `rowHeight` and, past `rowsPerColumn`, into the next column.
class KeysMenu : public engine::Component {
    HC_COMPONENT(KeysMenu)
  public:
    engine::GameObject* screen = nullptr; // the screen's widgets, shown while it is open
    engine::GameObject* row =
        nullptr; // hidden pattern: texts "name" and "pad", button "key" with text "caption"
    engine::UiText* noteText = nullptr; // how to bind a key, or what the new key shares
    float rowHeight = 22.0f;            // design pixels from one row to the next
    int rowsPerColumn = 16;             // rows before the next column
    float columnWidth = 380.0f;         // design pixels from one column to the next

    static constexpr const char* kHowTo = "Click a key, then press the new one";

    void open();
    void close();
    void listen(int index);
    void resetKeys();
    void update() override;

  private:
    SettingsService* service();
    KeyBindings* keys();
    void makeRows();
    void refresh();
    void saveKeys(std::map<std::string, std::vector<std::string>> bound);

    std::vector<engine::GameObject*> rows_;
    int listening_ = -1; // the row waiting for a key
};

} // namespace desktop
