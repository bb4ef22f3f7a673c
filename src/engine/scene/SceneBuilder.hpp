#pragma once

#include "engine/core/Scene.hpp"
#include "engine/scene/ComponentRegistry.hpp"
#include "engine/scene/SceneLoader.hpp"

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace engine {

// Turns the JSON of one scene file (and the prefabs it includes) into objects and
// components of a scene. Fields are bound after every object exists, so references
// may point forward. Throws SceneLoadError naming file, object and field.
class SceneBuilder {
public:
    SceneBuilder(Scene& scene, const ComponentRegistry& registry, const AssetCheck& assets,
                 std::filesystem::path prefabDir);

    void addObjects(const nlohmann::json& objects, const std::string& file);
    void bindFields();

private:
    struct PendingField {
        Component* component;
        const FieldInfo* field;
        nlohmann::json value;
        GameObject* base; // references are relative to it; null: to the scene root
        std::string file;
    };

    GameObject& buildObject(const nlohmann::json& j, GameObject* parent, GameObject* base, const std::string& file,
                            int prefabDepth);
    GameObject& instantiatePrefab(const nlohmann::json& j, GameObject* parent, const std::string& file,
                                  int prefabDepth);
    void applyObjectKeys(GameObject& o, const nlohmann::json& j, const std::string& file, bool isOverride);
    void addComponents(GameObject& o, const nlohmann::json& list, GameObject* base, const std::string& file);
    void queueFields(Component& c, const nlohmann::json& entry, GameObject* base, const std::string& file);
    void applyOverrides(GameObject& root, const nlohmann::json& overrides, const std::string& file);
    void bind(const PendingField& p);
    GameObject* resolve(const nlohmann::json& path, GameObject* base) const;
    std::vector<Binding> bindings(const nlohmann::json& list, GameObject* base) const;
    [[noreturn]] void fail(const std::string& file, const GameObject* o, const std::string& what) const;

    Scene& scene_;
    const ComponentRegistry& registry_;
    const AssetCheck& assets_;
    std::filesystem::path prefabDir_;
    std::vector<PendingField> pending_;
    std::size_t built_ = 0; // objects made so far, from the scene file and its prefabs
};

} // namespace engine
