/*
 * Finds numbered scene files in a directory and turns one into a finished Scene. A request by
 * index is looked up in a fresh directory listing, then the file is parsed and handed to a
 * SceneBuilder, which makes the objects first and binds their fields second. Standard exceptions
 * on that path leave as SceneLoadError, so checkAll can gather one message per bad file and go on
 * with the next.
 */
#include "engine/scene/SceneLoader.hpp"

#include "engine/scene/SceneBuilder.hpp"
#include "engine/scene/SceneJson.hpp"

#include <algorithm>
#include <cctype>

namespace engine {

SceneFiles::SceneFiles(std::filesystem::path sceneDir, const ComponentRegistry& registry, AssetCheck assets)
    : sceneDir_(std::move(sceneDir)), registry_(registry), assets_(std::move(assets)) {}

std::vector<std::pair<int, std::filesystem::path>> SceneFiles::sceneFiles() const {
    std::vector<std::pair<int, std::filesystem::path>> out;
    // With an error code, a directory that cannot be opened gives an empty list instead of an
    // exception.
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(sceneDir_, ec)) {
        const std::string name = entry.path().filename().string();
        // Not only regular files: a FIFO or a directory under a scene's name is reported when loaded, not
        // skipped.
        if (entry.path().extension() != ".json") continue;
        // The size test comes first so that name[2] exists. "07-town.json" passes; "7-town.json"
        // is skipped because its second character is no digit.
        if (name.size() < 4 || !std::isdigit(static_cast<unsigned char>(name[0])) ||
            !std::isdigit(static_cast<unsigned char>(name[1])) || name[2] != '-')
            continue;
        out.emplace_back(std::stoi(name.substr(0, 2)), entry.path());
    }
    // Pairs sort by index, then by path, so when two files share an index fileFor returns the one
    // whose path sorts first.
    std::sort(out.begin(), out.end());
    return out;
}

std::filesystem::path SceneFiles::fileFor(int index) const {
    for (const auto& [i, path] : sceneFiles())
        if (i == index) return path;
    return {};
}

std::unique_ptr<Scene> SceneFiles::build(Engine& engine, int index) {
    const std::filesystem::path file = fileFor(index);
    if (file.empty())
        throw SceneLoadError("no scene file for scene " + std::to_string(index) + " in " + sceneDir_.string());
    return buildFile(engine, file, index);
}

std::unique_ptr<Scene> SceneFiles::buildFile(Engine& engine, const std::filesystem::path& file, int index) {
    // Whatever the JSON library or the standard library throws on the way is this file's load error.
    try {
        return buildChecked(engine, file, index);
    } catch (const SceneLoadError&) {
        // Already names its file, so it passes unchanged; the handler below would catch it too and
        // wrap the message a second time.
        throw;
    } catch (const std::exception& e) {
        throw SceneLoadError(file.string() + ": cannot be loaded: " + e.what());
    }
}

std::unique_ptr<Scene> SceneFiles::buildChecked(Engine& engine, const std::filesystem::path& file,
                                                int index) {
    const nlohmann::json j = readJsonFile(file);
    if (!j.is_object() || !j.contains("objects")) throw SceneLoadError(file.string() + ": a scene file holds \"objects\"");
    // Without a string "name" the scene is called after its file: "03-harbour.json" gives
    // "03-harbour".
    const std::string name = j.contains("name") && j["name"].is_string() ? j["name"].get<std::string>()
                                                                          : file.stem().string();
    auto scene = std::make_unique<Scene>(engine, index, name);
    SceneBuilder builder(*scene, registry_, assets_, sceneDir_ / "prefabs");
    builder.addObjects(j["objects"], file.string());
    builder.bindFields();
    return scene;
}

std::vector<std::string> SceneFiles::checkAll(Engine& engine) {
    std::vector<std::string> errors;
    for (const auto& [index, file] : sceneFiles()) {
        try {
            // The scene is destroyed at once; only the exception matters here.
            buildFile(engine, file, index);
        } catch (const SceneLoadError& e) {
            errors.push_back(e.what());
        }
    }
    return errors;
}

} // namespace engine
