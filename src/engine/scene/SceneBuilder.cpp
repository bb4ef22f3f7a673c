/*
 * Builds scene objects from JSON in two passes. addObjects creates the object tree, expands
 * prefabs, attaches components and queues their field values; bindFields then converts and sets
 * the queued values. References are resolved in the second pass because they may name objects that
 * are built later. The queue's order matters: a prefab's own values go in before the overrides of
 * whoever places it, so the override is set last and wins. Lower steps throw BindError, which is
 * rethrown as SceneLoadError with the file and object added.
 */
#include "engine/scene/SceneBuilder.hpp"

#include "engine/core/Component.hpp"
#include "engine/scene/JsonValues.hpp"
#include "engine/scene/SceneJson.hpp"

#include <set>

namespace engine {

namespace {
// Scene files start at depth 0 and each prefab body adds one, so eight prefabs can nest and the
// ninth is refused. This is also what stops a prefab that contains itself.
constexpr int kMaxPrefabDepth = 8;
// Fifty times the largest level. Prefabs that each hold several of the next multiply: without a
// cap, a kilobyte of them asks for millions of objects and the load never ends.
constexpr std::size_t kMaxObjects = 50000;

// Keys outside this set fail the load, so a misspelt key is reported instead of silently ignored.
// A new object key must be added here as well as handled in the code below.
const std::set<std::string, std::less<>> kObjectKeys = {"name",     "tag",   "layer",    "active",   "position",
                                                        "rotation", "scale", "children", "components", "prefab",
                                                        "overrides"};
// In an override, "components" changes components the object already has, while "addComponents"
// attaches new ones.
const std::set<std::string, std::less<>> kOverrideKeys = {"path",     "name",  "tag",        "layer",
                                                          "active",   "position", "rotation", "scale",
                                                          "components", "addComponents"};

std::string inQuotes(const std::string& s) {
    return "\"" + s + "\"";
}

// Compared before any conversion: 4294967301 must not pass as layer 5.
int layerOf(const nlohmann::json& value) {
    // Unsigned values are compared as unsigned first: 18446744073709551615 read as a signed 64-bit
    // number would become -1. A value written as 5.0 is a float to the JSON library, so it fails
    // both tests.
    const bool inRange =
        value.is_number_unsigned()
            ? value.get<std::uint64_t>() <= 31
            : value.is_number_integer() && value.get<std::int64_t>() >= 0 && value.get<std::int64_t>() <= 31;
    if (!inRange) throw BindError("\"layer\" must be a whole number from 0 to 31, got " + value.dump());
    return static_cast<int>(value.get<std::int64_t>());
}

// The key must be present, since indexing a const JSON object with an absent key is undefined;
// callers test contains() first. The catch adds the key's name, which jsonToVec3 does not know.
Vec3 vectorOf(const nlohmann::json& entry, const char* key) {
    try {
        return jsonToVec3(entry[key]);
    } catch (const BindError& e) {
        throw BindError(inQuotes(key) + ": " + e.what());
    }
}
} // namespace

SceneBuilder::SceneBuilder(Scene& scene, const ComponentRegistry& registry, const AssetCheck& assets,
                           std::filesystem::path prefabDir)
    : scene_(scene), registry_(registry), assets_(assets), prefabDir_(std::move(prefabDir)) {}

// Always throws. Callers depend on that: the code after a failed check goes on to use the very
// value or pointer that was checked. Without an object the message names just the file.
void SceneBuilder::fail(const std::string& file, const GameObject* o, const std::string& what) const {
    throw SceneLoadError(file + (o ? ": object " + inQuotes(o->path()) : std::string()) + ": " + what);
}

void SceneBuilder::addObjects(const nlohmann::json& objects, const std::string& file) {
    if (!objects.is_array()) fail(file, nullptr, "\"objects\" must be a list");
    for (const auto& j : objects) buildObject(j, nullptr, nullptr, file, 0);
}

// The base is the object that reference paths in this subtree start from; null means the scene
// root, or a base that instantiatePrefab fills in afterwards. Children inherit it. The parent is
// null for a top-level object and otherwise also serves to locate errors in entries that have no
// object yet.
GameObject& SceneBuilder::buildObject(const nlohmann::json& j, GameObject* parent, GameObject* base,
                                      const std::string& file, int prefabDepth) {
    if (!j.is_object()) fail(file, parent, "an object entry must be a JSON object, got " + j.dump());
    for (const auto& [key, value] : j.items())
        if (!kObjectKeys.contains(key)) fail(file, parent, "unknown key " + inQuotes(key) + " in an object entry");
    // This comes before the name check because a prefab entry may omit "name" and keep the one in
    // the prefab. It also comes before the counter, since the prefab's root is counted when its
    // own entry is built.
    if (j.contains("prefab")) return instantiatePrefab(j, parent, file, prefabDepth);
    if (!j.contains("name") || !j["name"].is_string()) fail(file, parent, "an object needs a \"name\" text");
    if (j.contains("overrides")) fail(file, parent, "\"overrides\" needs a \"prefab\"");

    // Counted before the object is created, through nested prefabs too: number 50000 is still
    // built and number 50001 throws.
    if (++built_ > kMaxObjects)
        fail(file, parent,
             "the scene and its prefabs build more than " + std::to_string(kMaxObjects) +
                 " objects (prefabs that each hold several of another multiply)");
    GameObject& o = scene_.createObject(j["name"].get<std::string>(), parent);
    applyObjectKeys(o, j, file, false);
    if (j.contains("components")) addComponents(o, j["components"], base, file);
    if (j.contains("children")) {
        if (!j["children"].is_array()) fail(file, &o, "\"children\" must be a list");
        for (const auto& c : j["children"]) buildObject(c, &o, base, file, prefabDepth);
    }
    return o;
}

// Builds the prefab's body under the given parent, then treats the placing entry as a layer of
// changes on the resulting root: object keys, overrides, extra components and extra children, in
// that order.
GameObject& SceneBuilder::instantiatePrefab(const nlohmann::json& j, GameObject* parent, const std::string& file,
                                            int prefabDepth) {
    if (!j["prefab"].is_string()) fail(file, parent, "\"prefab\" must name a prefab file");
    const std::string name = j["prefab"].get<std::string>();
    if (name.find("..") != std::string::npos || name.find('/') != std::string::npos)
        fail(file, parent, "prefab name " + inQuotes(name) + " must be a plain name in scenes/prefabs");
    if (prefabDepth >= kMaxPrefabDepth) fail(file, parent, "prefab " + inQuotes(name) + " nests too deep (a cycle?)");
    const std::filesystem::path prefabFile = prefabDir_ / (name + ".json");
    nlohmann::json prefab;
    try {
        // A read error is reported against the file that places the prefab. Errors in the prefab's
        // contents carry the prefab's own path instead, because its body is built with that file
        // name.
        prefab = readJsonFile(prefabFile);
    } catch (const SceneLoadError& e) {
        fail(file, parent, std::string("prefab ") + inQuotes(name) + ": " + e.what());
    }
    if (!prefab.is_object() || !prefab.contains("object"))
        fail(prefabFile.string(), nullptr, "a prefab file holds one \"object\"");

    // The prefab's own references are relative to its root, wherever it is placed.
    GameObject* root = nullptr;
    {
        const std::size_t before = pending_.size();
        root = &buildObject(prefab["object"], parent, nullptr, prefabFile.string(), prefabDepth + 1);
        // Fills in the base for fields queued while this body was built, leaving those that have
        // one. Say prefab A places prefab B: B's loop runs first and gives B's fields B's root,
        // then A's loop skips those and gives A's root to the rest, including A's overrides on B.
        // Fields queued after this loop keep a null base until an enclosing prefab, if there is
        // one, does the same.
        for (std::size_t i = before; i < pending_.size(); ++i)
            if (!pending_[i].base) pending_[i].base = root;
    }
    applyObjectKeys(*root, j, file, false);
    if (j.contains("overrides")) applyOverrides(*root, j["overrides"], file);
    if (j.contains("components")) addComponents(*root, j["components"], nullptr, file);
    if (j.contains("children")) {
        if (!j["children"].is_array()) fail(file, root, "\"children\" must be a list");
        // The extra children are written in the placing file, so they keep its depth rather than
        // the prefab's depth plus one.
        for (const auto& c : j["children"]) buildObject(c, root, nullptr, file, prefabDepth);
    }
    return *root;
}

// Shared by new objects, prefab placements and overrides. An absent key leaves the object's
// current value alone, which lets a placement move a prefab without restating its rotation or
// scale. The isOverride flag affects just the error text.
void SceneBuilder::applyObjectKeys(GameObject& o, const nlohmann::json& j, const std::string& file, bool isOverride) {
    try {
        if (j.contains("name")) {
            if (!j["name"].is_string()) throw BindError("\"name\" must be a text");
            o.setName(j["name"].get<std::string>());
        }
        if (j.contains("tag")) {
            if (!j["tag"].is_string()) throw BindError("\"tag\" must be a text");
            o.setTag(j["tag"].get<std::string>());
        }
        if (j.contains("layer")) o.setLayer(layerOf(j["layer"]));
        if (j.contains("active")) {
            if (!j["active"].is_boolean()) throw BindError("\"active\" must be true or false");
            o.setActive(j["active"].get<bool>());
        }
        if (j.contains("position")) o.transform().setLocalPosition(vectorOf(j, "position"));
        if (j.contains("rotation")) o.transform().setLocalEulerAngles(vectorOf(j, "rotation"));
        if (j.contains("scale")) o.transform().setLocalScale(vectorOf(j, "scale"));
    } catch (const BindError& e) {
        fail(file, &o, std::string(isOverride ? "override: " : "") + e.what());
    }
}

// Attaches the components and queues their fields, so their values are not yet set when this
// returns; that waits for bindFields.
void SceneBuilder::addComponents(GameObject& o, const nlohmann::json& list, GameObject* base, const std::string& file) {
    if (!list.is_array()) fail(file, &o, "\"components\" must be a list");
    for (const auto& entry : list) {
        if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string())
            fail(file, &o, "a component entry needs a \"type\" text");
        const std::string typeName = entry["type"].get<std::string>();
        const ComponentType* type = registry_.find(typeName);
        if (!type) fail(file, &o, "unknown component class " + inQuotes(typeName));
        // A class may be registered without a create function; it can then be found by name, in a
        // binding for example, but not built from a scene entry.
        if (!type->create) fail(file, &o, "component class " + inQuotes(typeName) + " cannot be placed in a scene");
        Component& c = o.attachUnstarted(type->create());
        queueFields(c, entry, base, file);
    }
}

// Field names are checked now, but values are converted in bindFields. An override may queue a
// field that the prefab has queued already: with speed 3 from the prefab and 5 from the override,
// both are set in turn and 5 remains. The prefab's value must therefore still be valid even when
// it is overridden.
void SceneBuilder::queueFields(Component& c, const nlohmann::json& entry, GameObject* base, const std::string& file) {
    for (const auto& [key, value] : entry.items()) {
        if (key == "type") continue;
        // The enabled flag is not a schema field, so it is applied at once instead of being
        // queued.
        if (key == "enabled") {
            if (!value.is_boolean()) fail(file, &c.gameObject(), std::string(c.typeName()) + ".enabled must be true or false");
            c.setEnabled(value.get<bool>());
            continue;
        }
        const FieldInfo* f = c.type().field(key);
        if (!f) fail(file, &c.gameObject(), std::string(c.typeName()) + " has no field " + inQuotes(key));
        pending_.push_back({&c, f, value, base, file});
    }
}

// Entries apply in order and each path is looked up when its turn comes, so a rename made by an
// earlier entry is already in effect for later ones.
void SceneBuilder::applyOverrides(GameObject& root, const nlohmann::json& overrides, const std::string& file) {
    if (!overrides.is_array()) fail(file, &root, "\"overrides\" must be a list");
    for (const auto& ov : overrides) {
        if (!ov.is_object() || !ov.contains("path") || !ov["path"].is_string())
            fail(file, &root, "an override needs a \"path\" inside the prefab");
        for (const auto& [key, value] : ov.items())
            if (!kOverrideKeys.contains(key)) fail(file, &root, "unknown key " + inQuotes(key) + " in an override");
        const std::string path = ov["path"].get<std::string>();
        // An empty path means the prefab's root itself.
        Transform* t = path.empty() ? &root.transform() : root.transform().find(path);
        if (!t) fail(file, &root, "override: no object " + inQuotes(path) + " in the prefab");
        GameObject& target = t->gameObject();
        applyObjectKeys(target, ov, file, true);
        // New components on an object inside the prefab; their references are from the scene root.
        if (ov.contains("addComponents")) addComponents(target, ov["addComponents"], nullptr, file);
        if (!ov.contains("components")) continue;
        if (!ov["components"].is_array()) fail(file, &target, "override: \"components\" must be a list");
        for (const auto& entry : ov["components"]) {
            if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string())
                fail(file, &target, "override: a component entry needs a \"type\" text");
            Component* c = target.getComponent(entry["type"].get<std::string>());
            if (!c) fail(file, &target, "override: no component " + inQuotes(entry["type"].get<std::string>()));
            queueFields(*c, entry, nullptr, file);
        }
    }
}

// Runs during bindFields, so paths are matched against the finished tree, after renames by
// placements and overrides. JSON null gives a null pointer, which clears a reference, while a path
// that finds nothing throws. With a base, an empty path means the base itself.
GameObject* SceneBuilder::resolve(const nlohmann::json& path, GameObject* base) const {
    if (path.is_null()) return nullptr;
    if (!path.is_string()) throw BindError("expected an object path text or null, got " + path.dump());
    const std::string p = path.get<std::string>();
    Transform* t = nullptr;
    if (base) t = p.empty() ? &base->transform() : base->transform().find(p);
    else if (GameObject* o = scene_.findPath(p, true)) t = &o->transform();
    if (!t) throw BindError("no object at path " + inQuotes(p) + (base ? " in prefab " + inQuotes(base->name()) : ""));
    return &t->gameObject();
}

// Turns a JSON list into bindings and checks class, operation and sequence names while loading, so
// a wrong name fails the load instead of surfacing when the binding fires.
std::vector<Binding> SceneBuilder::bindings(const nlohmann::json& list, GameObject* base) const {
    static const std::pair<const char*, Binding::Action> kActions[] = {
        {"call", Binding::Action::Call},     {"sequence", Binding::Action::Sequence},
        {"show", Binding::Action::Show},     {"hide", Binding::Action::Hide},
        {"enable", Binding::Action::Enable}, {"disable", Binding::Action::Disable}};
    if (!list.is_array()) throw BindError("bindings must be a list");
    std::vector<Binding> out;
    for (const auto& j : list) {
        if (!j.is_object()) throw BindError("a binding must be a JSON object, got " + j.dump());
        Binding b;
        const char* actionKey = nullptr;
        // The loop goes on after a match in order to catch a second action: an entry with both
        // "show" and "hide" is refused rather than resolved by table order.
        for (const auto& [key, action] : kActions)
            if (j.contains(key)) {
                if (actionKey) throw BindError(std::string("a binding has one action, found ") + actionKey + " and " + key);
                actionKey = key;
                b.action = action;
            }
        if (!actionKey) throw BindError("a binding needs one of call, sequence, show, hide, enable, disable");
        const auto& what = j[actionKey];
        if (b.action == Binding::Action::Show || b.action == Binding::Action::Hide) {
            b.target = resolve(what, base);
            // A JSON null passes resolve as a null pointer, but showing or hiding needs an actual
            // object.
            if (!b.target) throw BindError(std::string(actionKey) + " needs an object path");
        } else {
            if (!what.is_string()) throw BindError(std::string(actionKey) + " needs \"Type.name\" or a Type");
            const std::string s = what.get<std::string>();
            // Call and sequence split at the first dot: "Door.open" has its dot at 4, giving type
            // "Door" and name "open". Enable and disable take the whole text as the class name.
            const bool named = b.action == Binding::Action::Call || b.action == Binding::Action::Sequence;
            const std::size_t dot = s.find('.');
            if (named && dot == std::string::npos) throw BindError(std::string(actionKey) + " needs \"Type.name\", got " + inQuotes(s));
            b.type = named ? s.substr(0, dot) : s;
            if (named) b.name = s.substr(dot + 1);
            b.componentType = registry_.find(b.type);
            if (!b.componentType) throw BindError("unknown component class " + inQuotes(b.type) + " in a binding");
            if (b.action == Binding::Action::Call && !b.componentType->hasOperation(b.name))
                throw BindError(b.type + " has no operation " + inQuotes(b.name));
            // A sequence is matched by name and argument count, an operation by name alone. The
            // count is read from the JSON because b.args is filled further down; without "args" it
            // is 0.
            if (b.action == Binding::Action::Sequence && !b.componentType->sequence(b.name, j.value("args", nlohmann::json::array()).size()))
                throw BindError(b.type + " has no sequence " + inQuotes(b.name));
            if (j.contains("target")) b.target = resolve(j["target"], base);
        }
        if (j.contains("args")) {
            if (!j["args"].is_array()) throw BindError("\"args\" must be a list");
            for (const auto& a : j["args"]) b.args.push_back(jsonToArgument(a));
        }
        out.push_back(std::move(b));
    }
    return out;
}

// Sets one queued field. Kinds that refer to objects are resolved here, and the rest go through
// jsonToValue, which throws for those reference kinds.
void SceneBuilder::bind(const PendingField& p) {
    const FieldInfo& f = *p.field;
    Component& c = *p.component;
    switch (f.kind) {
    case FieldKind::Bindings:
        f.setBindings(c, bindings(p.value, p.base));
        return;
    case FieldKind::Object:
    // A ComponentRef is written as an object path too, and its setter receives that object, not a
    // component.
    case FieldKind::ComponentRef:
        f.set(c, resolve(p.value, p.base));
        return;
    case FieldKind::ObjectList: {
        if (!p.value.is_array()) throw BindError("expected a list of object paths, got " + p.value.dump());
        std::vector<GameObject*> list;
        // A null entry stays in the list as a null pointer, so the positions of the others do not
        // shift.
        for (const auto& e : p.value) list.push_back(resolve(e, p.base));
        f.set(c, list);
        return;
    }
    default: {
        const Value v = jsonToValue(p.value, f.kind);
        const bool isAsset = f.kind == FieldKind::SpriteAsset || f.kind == FieldKind::AudioClipAsset ||
                             f.kind == FieldKind::TextureAsset || f.kind == FieldKind::Model ||
                             f.kind == FieldKind::Scenery;
        const bool isMaterial = f.kind == FieldKind::Material;
        // The kind is tested before std::get, which would throw on a value that holds no text.
        // Names are not checked when no asset check was supplied or when the name is empty.
        if ((isAsset || isMaterial) && assets_ && !std::get<std::string>(v).empty() &&
            !assets_(f.kind, std::get<std::string>(v)))
            throw BindError(std::string("no ") + fieldKindName(f.kind) + " named " + inQuotes(std::get<std::string>(v)) +
                            (isMaterial ? " in the material table" : " in the asset catalog"));
        f.set(c, v);
    }
    }
}

// Call this after the last addObjects, so that references between files can be found. Fields are
// set in queue order, which the overrides rely on. The queue is emptied at the end, so a second
// call does not set the same fields again.
void SceneBuilder::bindFields() {
    for (const PendingField& p : pending_) {
        try {
            bind(p);
        } catch (const BindError& e) {
            fail(p.file, &p.component->gameObject(),
                 "field " + std::string(p.component->typeName()) + "." + p.field->name + ": " + e.what());
        }
    }
    pending_.clear();
}

} // namespace engine
