#include "engine/scene/SceneJson.hpp"

#include "engine/platform/FileRead.hpp"
#include "engine/scene/SceneLoader.hpp"

#include <set>
#include <vector>

namespace engine {
namespace {

using Json = nlohmann::json;

// Far deeper than any scene needs; deeper text would overflow the stack in the recursive
// building and in error messages, so the parser stops it.
constexpr int kMaxJsonDepth = 128;

// The keys under which scene objects and components are listed.
const std::set<std::string, std::less<>> kObjectLists = {"objects", "children", "object", "overrides"};
const std::set<std::string, std::less<>> kComponentLists = {"components", "addComponents"};

std::string textOf(const Json& entry, const char* key) {
    const auto found = entry.find(key);
    return found != entry.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// Builds the document one value at a time, as the parser reads it, so that when the text
// goes wrong it knows the scene object and the field it was in.
class LocatingBuilder {
  public:
    bool null() { return put(Json(nullptr)); }
    bool boolean(bool value) { return put(Json(value)); }
    bool number_integer(Json::number_integer_t value) { return put(Json(value)); }
    bool number_unsigned(Json::number_unsigned_t value) { return put(Json(value)); }
    bool number_float(Json::number_float_t value, const std::string&) { return put(Json(value)); }
    bool string(std::string& value) { return put(Json(std::move(value))); }
    bool binary(Json::binary_t& value) { return put(Json::binary(std::move(value))); }
    bool start_object(std::size_t) { return open(Json::object()); }
    bool key(std::string& name) {
        levels_.back().key = name;
        return true;
    }
    bool end_object() { return close(); }
    bool start_array(std::size_t) { return open(Json::array()); }
    bool end_array() { return close(); }
    bool parse_error(std::size_t, const std::string& token, const nlohmann::detail::exception& error) {
        // The parser reads 1e400 as a number too large for a double: an error of range, not of syntax.
        error_ = error.id == 406 ? "the number " + token + " is beyond the range of a double"
                                 : std::string("not valid JSON: ") + error.what();
        return false;
    }

    Json& document() { return root_; }
    // What went wrong and where, with the scene object and field when the parser was inside one.
    std::string error() const { return where() + error_; }

  private:
    struct Level {
        Json* container;
        std::string key; // of the value being read, when the container is a JSON object
    };

    Json* place(Json value) {
        if (levels_.empty()) {
            root_ = std::move(value);
            return &root_;
        }
        Json& container = *levels_.back().container;
        if (container.is_array()) {
            container.push_back(std::move(value));
            return &container.back();
        }
        Json& slot = container[levels_.back().key];
        slot = std::move(value);
        return &slot;
    }
    bool put(Json value) {
        place(std::move(value));
        return true;
    }
    bool open(Json container) {
        if (levels_.size() >= kMaxJsonDepth) {
            error_ = "nests deeper than " + std::to_string(kMaxJsonDepth) + " levels";
            return false;
        }
        levels_.push_back({place(std::move(container)), {}});
        return true;
    }
    bool close() {
        levels_.pop_back();
        return true;
    }

    // "object \"Town/Car\": field \"Probe.speed\": ", as far as the parser got.
    std::string where() const {
        std::string objectPath;
        std::string component;
        std::string field;
        std::string via; // the key the current container hangs under
        for (const Level& level : levels_) {
            const Json& container = *level.container;
            if (container.is_object()) {
                if (kObjectLists.contains(via)) {
                    std::string name = textOf(container, "name");
                    if (name.empty()) name = textOf(container, via == "overrides" ? "path" : "prefab");
                    objectPath += (objectPath.empty() ? "" : "/") + (name.empty() ? "?" : name);
                    component.clear();
                    field = level.key;
                } else if (kComponentLists.contains(via)) {
                    component = textOf(container, "type");
                    field = level.key;
                }
                via = level.key;
            }
        }
        std::string text;
        if (!objectPath.empty()) text += "object \"" + objectPath + "\": ";
        if (!field.empty())
            text += "field \"" + (component.empty() ? field : component + "." + field) + "\": ";
        return text;
    }

    Json root_;
    std::vector<Level> levels_;
    std::string error_;
};

} // namespace

Json parseSceneJson(std::string_view text, const std::string& file) {
    LocatingBuilder builder;
    if (!Json::sax_parse(text, &builder)) throw SceneLoadError(file + ": " + builder.error());
    return std::move(builder.document());
}

Json readJsonFile(const std::filesystem::path& file) {
    const FileContents text = readWholeFile(file, kDocumentFileLimit);
    if (text.status != ReadStatus::Read) throw SceneLoadError(text.error);
    return parseSceneJson(text.bytes, file.string());
}

} // namespace engine
