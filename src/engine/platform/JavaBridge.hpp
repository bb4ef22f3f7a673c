#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// A Java class found by name, and an object a call returned; the empty object
// (id 0) is what a call gives that returns nothing.
struct JavaClass {
    std::string name;
};
struct JavaObject {
    std::string className;
    std::uint32_t id = 0;
    explicit operator bool() const { return id != 0; }
};

// Calls into the phone's Java plug-ins, with text arguments only (all the game's
// plug-ins need).
class JavaBridge {
  public:
    virtual ~JavaBridge() = default;
    virtual JavaClass getClass(const std::string& name) = 0;
    virtual JavaObject callStatic(const JavaClass& javaClass, const std::string& method,
                                  const std::vector<std::string>& args) = 0;
    virtual void call(const JavaObject& object, const std::string& method,
                      const std::vector<std::string>& args) = 0;
};

} // namespace engine
