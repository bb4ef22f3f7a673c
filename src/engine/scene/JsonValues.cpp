/*
 * Turns JSON nodes into engine values, picked by the field's kind in jsonToValue or by the JSON's
 * own type in jsonToArgument. The JSON type is checked before each read, so a mismatch is reported
 * as a BindError that describes what was found.
 */
#include "engine/scene/JsonValues.hpp"

namespace engine {

std::string jsonTypeName(const nlohmann::json& j) { return j.type_name(); }

namespace {
float floatOf(const nlohmann::json& j) {
    return ValueTraits<float>::from(Value(j.get<double>()));
}
} // namespace

Vec3 jsonToVec3(const nlohmann::json& j) {
    // A bare number is accepted as well as a list, so a scene may write "scale": 2. jsonToArgument
    // does not reach this line with a number, because it has already returned it as a double.
    if (j.is_number()) return Vec3(floatOf(j));
    if (!j.is_array() || j.size() != 3 || !j[0].is_number() || !j[1].is_number() || !j[2].is_number())
        throw BindError("expected three numbers [x, y, z], got " + j.dump());
    return {floatOf(j[0]), floatOf(j[1]), floatOf(j[2])};
}

namespace {
std::vector<double> numbers(const nlohmann::json& j) {
    if (!j.is_array()) throw BindError("expected a list of numbers, got " + jsonTypeName(j));
    std::vector<double> out;
    for (const auto& e : j) {
        if (!e.is_number()) throw BindError("expected a list of numbers, found " + e.dump());
        out.push_back(e.get<double>());
    }
    return out;
}

Vec4 fourNumbers(const nlohmann::json& j) {
    const std::vector<double> c = numbers(j);
    if (c.size() != 3 && c.size() != 4) throw BindError("expected [r, g, b], [r, g, b, a] or [x, y, w, h], got " + j.dump());
    const auto at = [&c](std::size_t i) { return ValueTraits<float>::from(Value(c[i])); };
    // The fourth number defaults to 1, so the colour [1, 0, 0] becomes (1, 0, 0, 1), which is
    // opaque. A rectangle needs its four numbers written out, or its height becomes 1.
    return {at(0), at(1), at(2), c.size() == 4 ? at(3) : 1.0f};
}
} // namespace

Value jsonToValue(const nlohmann::json& j, FieldKind kind) {
    switch (kind) {
    case FieldKind::Bool:
        if (!j.is_boolean()) throw BindError("expected true or false, got " + j.dump());
        return j.get<bool>();
    // Both kinds yield a double, and a fraction is not refused here: 2.5 for an Int field leaves
    // as 2.5.
    case FieldKind::Int:
    case FieldKind::Float:
        if (!j.is_number()) throw BindError("expected a number, got " + j.dump());
        return j.get<double>();
    // Assets and materials leave as plain names. Whether such a name exists is checked by
    // SceneBuilder::bind, not here.
    case FieldKind::Text:
    case FieldKind::SpriteAsset:
    case FieldKind::AudioClipAsset:
    case FieldKind::TextureAsset:
    case FieldKind::Model:
    case FieldKind::Material:
    case FieldKind::Scenery:
        if (!j.is_string()) throw BindError("expected a text, got " + j.dump());
        return j.get<std::string>();
    case FieldKind::Vector3:
        return jsonToVec3(j);
    case FieldKind::Vector4:
        return fourNumbers(j);
    case FieldKind::TextList: {
        if (!j.is_array()) throw BindError("expected a list of texts, got " + j.dump());
        std::vector<std::string> out;
        for (const auto& e : j) {
            if (!e.is_string()) throw BindError("expected a list of texts, found " + e.dump());
            out.push_back(e.get<std::string>());
        }
        return out;
    }
    case FieldKind::IntList:
    case FieldKind::FloatList:
        return numbers(j);
    // SceneBuilder::bind handles these kinds itself, because they need the object tree; reaching
    // the throw below means a caller skipped that step.
    case FieldKind::Object:
    case FieldKind::ComponentRef:
    case FieldKind::ObjectList:
    case FieldKind::Bindings:
        break;
    }
    throw BindError("references and bindings are resolved by the scene loader");
}

Value jsonToArgument(const nlohmann::json& j) {
    if (j.is_boolean()) return j.get<bool>();
    if (j.is_number()) return j.get<double>();
    if (j.is_string()) return j.get<std::string>();
    // Length alone selects this branch, so ["a", "b", "c"] gets this far and is then refused by
    // jsonToVec3.
    if (j.is_array() && j.size() == 3) return jsonToVec3(j);
    throw BindError("an argument is a number, true/false, a text or [x, y, z]; got " + j.dump());
}

} // namespace engine
