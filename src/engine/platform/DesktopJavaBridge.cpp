/*
 * Answers Java calls without a Java runtime: getClass, callStatic and call each append to one
 * shared list, in the order made. The class or object handed back carries only names and a number.
 * After recording, call compares class and method name, and the one recognised pair goes on to
 * build a mail address for the openUrl callback.
 */
#include "engine/platform/DesktopJavaBridge.hpp"

#include "engine/platform/Log.hpp"
#include "engine/platform/Mailto.hpp"

namespace engine {

DesktopJavaBridge::DesktopJavaBridge(std::function<void(const std::string& url)> openUrl, Log& log)
    : openUrl_(std::move(openUrl)), log_(log) {}

JavaClass DesktopJavaBridge::getClass(const std::string& name) {
    calls_.push_back({name, "", {}, true});
    return JavaClass{name};
}

JavaObject DesktopJavaBridge::callStatic(const JavaClass& javaClass, const std::string& method,
                                         const std::vector<std::string>& args) {
    calls_.push_back({javaClass.name, method, args, true});
    // Ids count up from 1 because an object with id 0 tests false.
    return JavaObject{javaClass.name, nextObject_++};
}

void DesktopJavaBridge::call(const JavaObject& object, const std::string& method,
                             const std::vector<std::string>& args) {
    calls_.push_back({object.className, method, args, false});
    if (object.className == kEmailComposerClass && method == kSendEmailMethod) sendEmail(args);
}

void DesktopJavaBridge::sendEmail(const std::vector<std::string>& args) {
    // Checked before indexing, as args[3] of a shorter list is undefined behaviour; the call stays
    // recorded either way.
    if (args.size() != 4) {
        log_.write(std::string("Java bridge: ") + kEmailComposerClass + "." + kSendEmailMethod +
                   " takes 4 text arguments (subject, package name, version, address), got " +
                   std::to_string(args.size()) + "; no mail started");
        return;
    }
    const std::string& subject = args[0];
    const std::string& packageName = args[1];
    const std::string& version = args[2];
    const std::string& address = args[3];
    openUrl_(mailtoUrl(address, subject, "Package: " + packageName + "\nVersion: " + version));
}

} // namespace engine
