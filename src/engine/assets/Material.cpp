/*
 * Parses the JSON material table into a list of materials and a map from name to index, and looks
 * names up in it. Each entry goes through entry(), which checks values with number() and numbers()
 * and throws an EntryError without knowing the file. parse() catches that and rethrows it as a
 * MaterialError with the file and material name in front. The first bad entry ends the parse, so a
 * caller gets a complete table or none.
 */
#include "engine/assets/Material.hpp"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <nlohmann/json.hpp>

namespace engine::assets {
namespace {

using Json = nlohmann::json;

// Row order is free, as each row names its enumerator. A new mapping needs a row here and a
// mention in the error text of entry().
constexpr std::pair<std::string_view, TextureMapping> kMappings[] = {
    {"uv", TextureMapping::Uv},
    {"metres", TextureMapping::Metres},
    {"along", TextureMapping::Along},
    {"fit", TextureMapping::Fit}};

// The text continues a sentence that parse() begins with the material's name, as in: material
// "road" is 5, not an object.
struct EntryError {
    std::string what;
};

std::string shortNumber(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(v));
    return text;
}

// Both limits are allowed values. The key serves only to word the error.
float number(const Json& j, const char* key, float min, float max) {
    if (!j.is_number()) throw EntryError{std::string("\"") + key + "\" is " + j.dump() + ", not a number"};
    const float v = j.get<float>();
    if (v < min || v > max)
        throw EntryError{std::string("\"") + key + "\" is " + j.dump() + ", outside " + shortNumber(min) + ".." +
                         shortNumber(max)};
    return v;
}

// Colour components 0..1; `sizes` says how many numbers are allowed.
std::vector<float> numbers(const Json& j, const char* key, std::initializer_list<std::size_t> sizes, float max) {
    // Builds the message only when a check fails. It names the first and last allowed sizes, so
    // {3, 4} reads as "3 or 4" and {2} as "2".
    const auto wrong = [&] {
        return EntryError{std::string("\"") + key + "\" is " + j.dump() + ", not a list of " +
                          std::to_string(*sizes.begin()) +
                          (sizes.size() > 1 ? " or " + std::to_string(*(sizes.end() - 1)) : std::string()) +
                          " numbers"};
    };
    if (!j.is_array() || std::find(sizes.begin(), sizes.end(), j.size()) == sizes.end()) throw wrong();
    std::vector<float> out;
    for (const Json& e : j) {
        // A wrong type reports the whole list, while a number out of range is reported alone by
        // number(): a color of [1, 2, 1] complains about the 2.
        if (!e.is_number()) throw wrong();
        out.push_back(number(e, key, 0.0f, max));
    }
    return out;
}

// Keys that are absent keep the defaults of Material, so an empty object is a valid entry: white,
// untextured and untinted.
Material entry(const std::string& name, const Json& j, const MaterialTable::TextureCheck& textureExists) {
    if (!j.is_object()) throw EntryError{"is " + j.dump() + ", not an object"};
    Material m;
    m.name = name;
    for (const auto& [key, value] : j.items()) {
        if (key == "color") {
            const std::vector<float> c = numbers(value, "color", {3, 4}, 1.0f);
            m.color = glm::vec4(c[0], c[1], c[2], c.size() == 4 ? c[3] : 1.0f);
        } else if (key == "texture") {
            if (!value.is_string()) throw EntryError{"\"texture\" is " + value.dump() + ", not a text"};
            m.texture = value.get<std::string>();
            // An empty textureExists skips the check and accepts whatever name is given.
            if (textureExists && !textureExists(m.texture))
                throw EntryError{"no texture named \"" + m.texture + "\" in the asset catalog"};
        } else if (key == "mapping") {
            // Named for the lambda: clang cannot capture a structured binding.
            const auto& named = value;
            const auto found = std::find_if(std::begin(kMappings), std::end(kMappings), [&](const auto& row) {
                return named.is_string() && row.first == named.get<std::string>();
            });
            if (found == std::end(kMappings))
                throw EntryError{"\"mapping\" is " + value.dump() + ", not \"uv\", \"metres\", \"along\" or \"fit\""};
            m.mapping = found->second;
        } else if (key == "tile") {
            const std::vector<float> t = numbers(value, "tile", {2}, 1000.0f);
            // numbers() lets 0 through, but a repeat must cover some length, so 0 is refused here.
            if (t[0] <= 0.0f || t[1] <= 0.0f) throw EntryError{"\"tile\" is " + value.dump() + ", not above 0"};
            m.tile = {t[0], t[1]};
        } else if (key == "roughness") {
            m.roughness = number(value, "roughness", 0.0f, 1.0f);
        } else if (key == "emissive") {
            const std::vector<float> e = numbers(value, "emissive", {3}, 4.0f);
            m.emissive = {e[0], e[1], e[2]};
        } else if (key == "tint") {
            if (!value.is_boolean()) throw EntryError{"\"tint\" is " + value.dump() + ", not true or false"};
            m.tinted = value.get<bool>();
        } else {
            throw EntryError{"has an unknown key \"" + key + "\""};
        }
    }
    return m;
}

} // namespace

// The plain material takes index 0 but is not entered in byName_, so has("") is false while
// indexOf("") still gives 0.
MaterialTable::MaterialTable() {
    Material plain;
    plain.name = "";
    plain.tinted = true;
    materials_.push_back(plain);
}

MaterialTable MaterialTable::parse(std::string_view text, const std::string& file, const TextureCheck& textureExists) {
    Json document;
    try {
        document = Json::parse(text);
    } catch (const Json::exception& e) {
        throw MaterialError(file + ": not valid JSON: " + e.what());
    }
    if (!document.is_object()) throw MaterialError(file + ": a JSON " + document.type_name() + ", not an object");
    MaterialTable table;
    // The JSON library keeps object keys sorted, so indices follow the names and not the order in
    // the file: "wood" listed before "asphalt" still gets 2, and "asphalt" 1.
    for (const auto& [name, value] : document.items()) {
        if (name.empty()) throw MaterialError(file + ": a material needs a name");
        // An index must fit 16 bits. With the plain material at 0, the last named one can take
        // 65535, making 65535 named materials at most.
        if (table.materials_.size() > std::numeric_limits<std::uint16_t>::max())
            throw MaterialError(file + ": more materials than the table can hold");
        try {
            // The size before the push is the index the new material will get. If entry() throws,
            // the name is left without a material, but the table is dropped with the exception.
            table.byName_.emplace(name, static_cast<std::uint16_t>(table.materials_.size()));
            table.materials_.push_back(entry(name, value, textureExists));
        } catch (const EntryError& e) {
            throw MaterialError(file + ": material \"" + name + "\" " + e.what);
        }
    }
    return table;
}

std::uint16_t MaterialTable::indexOf(std::string_view name) const {
    const auto found = byName_.find(name);
    return found == byName_.end() ? 0 : found->second;
}

} // namespace engine::assets
