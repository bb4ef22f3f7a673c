#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace engine {

// The JSON of a scene or prefab file. Throws SceneLoadError naming the file and, when the
// fault is inside one, the scene object and the field: a file that is not a regular file of
// at most kDocumentFileLimit bytes, text that is not JSON, a number beyond the range of a
// double (1e400), or nesting deeper than any scene needs.
nlohmann::json readJsonFile(const std::filesystem::path& file);
nlohmann::json parseSceneJson(std::string_view text, const std::string& file);

} // namespace engine
