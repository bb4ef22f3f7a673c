/*
 * Puts a Value into words, either its kind alone or its content. Both functions go by the
 * alternative the variant holds at the moment: the kind comes from a table looked up by index, the
 * content from a visitor whose list forms are built from the single ones.
 */
#include "engine/core/Value.hpp"

#include "engine/core/GameObject.hpp"

#include <sstream>

namespace engine {

namespace {
std::string number(double d) {
    std::ostringstream s;
    // A stream's default format keeps six significant digits and drops trailing zeros: 2.0 gives 2
    // and 1234567 gives 1.23457e+06.
    s << d;
    return s.str();
}
} // namespace

const char* valueKindName(const Value& v) {
    // The order must follow the alternatives of Value, since index() picks the entry: a double is
    // the third alternative, index 2, and gives "number".
    static const char* const names[] = {"nothing", "boolean", "number", "text", "3-vector",
                                        "four numbers", "object", "object list", "number list", "text list"};
    return names[v.index()];
}

std::string describeValue(const Value& v) {
    struct Visitor {
        std::string operator()(std::monostate) const { return "nothing"; }
        std::string operator()(bool b) const { return b ? "yes" : "no"; }
        std::string operator()(double d) const { return number(d); }
        std::string operator()(const std::string& s) const { return "\"" + s + "\""; }
        std::string operator()(const Vec3& p) const { return number(p.x) + " " + number(p.y) + " " + number(p.z); }
        std::string operator()(const Vec4& c) const {
            return number(c.x) + " " + number(c.y) + " " + number(c.z) + " " + number(c.w);
        }
        std::string operator()(GameObject* o) const { return o ? o->path() : "none"; }
        std::string operator()(const std::vector<GameObject*>& list) const {
            std::string out = "[";
            // Each entry goes through the single-object form, so a null one reads none: [path,
            // none].
            for (std::size_t i = 0; i < list.size(); ++i) out += (i ? ", " : "") + (*this)(list[i]);
            return out + "]";
        }
        std::string operator()(const std::vector<std::string>& list) const {
            std::string out = "[";
            for (std::size_t i = 0; i < list.size(); ++i) out += (i ? ", \"" : "\"") + list[i] + "\"";
            return out + "]";
        }
        std::string operator()(const std::vector<double>& list) const {
            std::string out = "[";
            for (std::size_t i = 0; i < list.size(); ++i) out += (i ? ", " : "") + number(list[i]);
            return out + "]";
        }
    };
    return std::visit(Visitor{}, v);
}

} // namespace engine
