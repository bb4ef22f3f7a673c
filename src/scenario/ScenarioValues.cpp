/*
 * Translates values, field kinds and platforms between the scenario language and the engine. The
 * two sides have separate types, and the caller supplies the functions that turn an object id into
 * a GameObject and back, so no table of objects is kept here. What the scenario side cannot
 * express comes back as an empty optional.
 */
#include "scenario/ScenarioValues.hpp"

#include "engine/input/Platform.hpp"

namespace scenario {

// Visits the value with one overload per alternative. `object` is called only for an ObjectValue
// that holds an id, and the visitor keeps a mere reference to it, which is enough as it ends with
// this call.
engine::Value toEngine(const scenario::Value& v,
                       const std::function<engine::GameObject*(scenario::ObjectId)>& object) {
    struct Visitor {
        const std::function<engine::GameObject*(scenario::ObjectId)>& object;
        engine::Value operator()(bool b) const { return b; }
        engine::Value operator()(double d) const { return d; }
        engine::Value operator()(const std::string& s) const { return s; }
        engine::Value operator()(const scenario::Vec3& p) const {
            // The engine vector holds floats, so a component such as 0.1 becomes the nearest float
            // and need not compare equal to the number in the file.
            return engine::Vec3(static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z));
        }
        engine::Value operator()(const scenario::ObjectValue& o) const {
            // An ObjectValue without an id stands for no object and becomes a null pointer; the
            // other direction turns null back into an empty ObjectValue.
            return o.object ? object(*o.object) : static_cast<engine::GameObject*>(nullptr);
        }
    };
    return std::visit(Visitor{object}, v);
}

std::optional<scenario::Value> toScenario(const engine::Value& v,
                                          const std::function<scenario::ObjectId(engine::GameObject&)>& id) {
    if (auto* b = std::get_if<bool>(&v)) return *b;
    if (auto* d = std::get_if<double>(&v)) return *d;
    if (auto* s = std::get_if<std::string>(&v)) return *s;
    if (auto* p = std::get_if<engine::Vec3>(&v)) return scenario::Vec3{p->x, p->y, p->z};
    if (auto* o = std::get_if<engine::GameObject*>(&v))
        return *o ? scenario::ObjectValue{id(**o)} : scenario::ObjectValue{};
    // Other alternatives, such as lists, have no scenario form.
    return std::nullopt;
}

std::optional<scenario::FieldKind> toScenario(engine::FieldKind kind) {
    using K = engine::FieldKind;
    switch (kind) {
    case K::Bool:
        return scenario::FieldKind::Bool;
    case K::Int:
        return scenario::FieldKind::Int;
    case K::Float:
        return scenario::FieldKind::Float;
    // Asset kinds are handled as text, so a scenario writes and reads them as strings.
    case K::Text:
    case K::SpriteAsset:
    case K::AudioClipAsset:
    case K::TextureAsset:
    case K::Model:
    case K::Material:
    case K::Scenery:
        return scenario::FieldKind::Text;
    case K::Vector3:
        return scenario::FieldKind::Vector3;
    case K::Object:
    case K::ComponentRef:
        return scenario::FieldKind::Object;
    // An engine kind added later also lands here until it gets a case of its own.
    default:
        return std::nullopt;
    }
}

engine::Platform toEngine(scenario::Platform p) {
    switch (p) {
    case scenario::Platform::Android:
        return engine::Platform::Android;
    case scenario::Platform::IPhone:
        return engine::Platform::IPhone;
    case scenario::Platform::EditorMac:
        return engine::Platform::EditorMac;
    case scenario::Platform::EditorWin:
        return engine::Platform::EditorWin;
    case scenario::Platform::Linux:
        return engine::Platform::Linux;
    }
    // Reached only by a value that is none of the enumerators above.
    return engine::Platform::Linux;
}

} // namespace scenario
