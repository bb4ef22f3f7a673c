#pragma once

#include "engine/core/Engine.hpp"
#include "engine/scene/ComponentRegistry.hpp"

#include <filesystem>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

// A scene file that cannot be loaded; the message names the file, object and field.
class SceneLoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Tells whether an asset of a field kind (sprite, audio clip, texture) exists.
using AssetCheck = std::function<bool(FieldKind kind, const std::string& name)>;

// Scene files: scenes/NN-name.json for scene index NN, prefabs in scenes/prefabs/.
class SceneFiles : public SceneSource {
public:
    SceneFiles(std::filesystem::path sceneDir, const ComponentRegistry& registry, AssetCheck assets = {});

    std::unique_ptr<Scene> build(Engine& engine, int index) override;
    // Builds a scene from a file path (tests and tools); throws SceneLoadError.
    std::unique_ptr<Scene> buildFile(Engine& engine, const std::filesystem::path& file, int index);
    std::filesystem::path fileFor(int index) const;
    // Every scene file with its index, in index order.
    std::vector<std::pair<int, std::filesystem::path>> sceneFiles() const;
    // Loads every scene without running it; one message per file that fails.
    std::vector<std::string> checkAll(Engine& engine);

private:
  std::unique_ptr<Scene> buildChecked(Engine& engine, const std::filesystem::path& file, int index);

  std::filesystem::path sceneDir_;
  const ComponentRegistry& registry_;
  AssetCheck assets_;
};

} // namespace engine
