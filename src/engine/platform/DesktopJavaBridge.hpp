#pragma once

#include "engine/platform/JavaBridge.hpp"

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Log;

// Where no Java plug-ins exist, every call is recorded and answered with a plain
// object, so game code runs the same; the e-mail composer's "sendEmail" is carried
// out as a mailto: address opened in the mail program.
class DesktopJavaBridge final : public JavaBridge {
  public:
    static constexpr const char* kEmailComposerClass = "com.qorvex.emailcompose.EmailActivity";
    static constexpr const char* kSendEmailMethod = "sendEmail";

    struct Call {
        std::string className;
        std::string method; // empty for getClass
        std::vector<std::string> args;
        bool isStatic = false;
    };

    // `openUrl` receives the feedback mail's address; `log` hears of calls it cannot carry out.
    DesktopJavaBridge(std::function<void(const std::string& url)> openUrl, Log& log);

    JavaClass getClass(const std::string& name) override;
    JavaObject callStatic(const JavaClass& javaClass, const std::string& method,
                          const std::vector<std::string>& args) override;
    // "sendEmail" takes (subject, package name, version, address).
    void call(const JavaObject& object, const std::string& method,
              const std::vector<std::string>& args) override;

    const std::vector<Call>& calls() const { return calls_; }

  private:
    void sendEmail(const std::vector<std::string>& args);

    std::function<void(const std::string&)> openUrl_;
    Log& log_;
    std::vector<Call> calls_;
    std::uint32_t nextObject_ = 1;
};

} // namespace engine
