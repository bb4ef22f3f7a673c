/*
 * Boils the scene and the class-wide fields down to one 64-bit number, written as hex, so that two
 * runs can be compared. Objects come first, in scene order, and each gets its place number on the
 * way; the class fields follow and use those numbers wherever they refer to an object. Memory
 * addresses stay out of the hash because they differ between equal runs. Changing the order, or
 * what is fed in, changes every hash.
 */
#include "scenario/StateHash.hpp"

#include "compat/bit.hpp"

#include <cstdint>
#include <cstdio>
#include <unordered_map>

namespace scenario {
namespace {

// FNV-1a, 64 bits: order-sensitive and the same on every run and machine.
class Hasher {
  public:
    void bytes(const void* data, std::size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i)
            value_ = (value_ ^ p[i]) * 0x100000001b3ull;
    }
    void u64(std::uint64_t v) { bytes(&v, sizeof v); }
    // The bit pattern is hashed and not the value, so the slightest difference shows, and 0.0 and
    // -0.0 count as different.
    void f32(float f) { u64(compat::bitCast<std::uint32_t>(f)); }
    void f64(double d) { u64(compat::bitCast<std::uint64_t>(d)); }
    void text(const std::string& s) {
        // The length goes first so that neighbouring texts cannot run together: "ab", "c" and "a",
        // "bc" hold the same letters but feed in different lengths.
        u64(s.size());
        bytes(s.data(), s.size());
    }
    void vec(const engine::Vec3& v) {
        f32(v.x);
        f32(v.y);
        f32(v.z);
    }
    std::uint64_t value() const { return value_; }

  private:
    std::uint64_t value_ = 0xcbf29ce484222325ull;
};

// Object references count by their place in scene order; a reference to an object outside the
// scene (a destroyed one) is hashed as such and never followed.
struct ValueHasher {
    Hasher& h;
    const std::unordered_map<const engine::GameObject*, std::uint64_t>& order;

    void object(const engine::GameObject* o) const {
        const auto found = order.find(o);
        // 0 stands for null and 1 for an object outside the scene, so places are shifted by 2: the
        // first object in scene order is hashed as 2. The pointer is only looked up, which is why
        // a stale one can be passed.
        h.u64(!o ? 0 : found == order.end() ? 1 : found->second + 2);
    }
    // An empty value adds nothing itself; the index that stateHash feeds in beforehand marks it.
    void operator()(std::monostate) const {}
    void operator()(bool b) const { h.u64(b); }
    void operator()(double d) const { h.f64(d); }
    void operator()(const std::string& s) const { h.text(s); }
    void operator()(const engine::Vec3& v) const { h.vec(v); }
    void operator()(const engine::Vec4& v) const {
        h.vec(engine::Vec3(v));
        h.f32(v.w);
    }
    void operator()(engine::GameObject* o) const { object(o); }
    void operator()(const std::vector<engine::GameObject*>& list) const {
        // The size separates a list from whatever is hashed after it, and gives an empty list a
        // mark of its own.
        h.u64(list.size());
        for (const engine::GameObject* o : list)
            object(o);
    }
    void operator()(const std::vector<double>& list) const {
        h.u64(list.size());
        for (double d : list)
            h.f64(d);
    }
    void operator()(const std::vector<std::string>& list) const {
        h.u64(list.size());
        for (const std::string& s : list)
            h.text(s);
    }
};

} // namespace

std::string stateHash(engine::Engine& engine, const engine::ComponentRegistry& registry) {
    Hasher h;
    h.u64(static_cast<std::uint64_t>(engine.sceneIndex() + 1));
    std::unordered_map<const engine::GameObject*, std::uint64_t> order;
    if (engine::Scene* scene = engine.scene()) {
        scene->forEachObject([&](engine::GameObject& o) {
            // The map's size before the insertion is the object's place, counting from 0. The map
            // has to be complete before the class fields are hashed, or references to later
            // objects would count as outside the scene.
            order.emplace(&o, order.size());
            h.text(o.name());
            h.u64(o.activeSelf());
            h.vec(o.transform().localPosition());
            const engine::Quat q = o.transform().localRotation();
            h.f32(q.w);
            h.f32(q.x);
            h.f32(q.y);
            h.f32(q.z);
            h.vec(o.transform().localScale());
        });
    }
    // This part runs without a scene as well; `order` is then empty and every non-null object
    // reference hashes as 1. The result depends on the order in which the registry lists its
    // types.
    for (const engine::ComponentType* type : registry.all()) {
        h.text(type->name);
        for (const engine::ClassFieldInfo& field : type->classFields) {
            h.text(field.name);
            const engine::Value value = field.get();
            // The alternative is hashed before the value because false and 0.0 both feed in a zero
            // and would otherwise look alike.
            h.u64(value.index());
            std::visit(ValueHasher{h, order}, value);
        }
    }
    // Sixteen hex digits and the terminating zero; the format pads with zeros, so the text has the
    // same length for any hash.
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(h.value()));
    return hex;
}

} // namespace scenario
