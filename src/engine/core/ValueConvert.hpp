/*
 * Maps C++ types to and from Value at compile time. Each ValueTraits specialization pairs a
 * FieldKind with to(), which wraps a typed value, and from(), which unwraps one or throws
 * BindError when the Value holds another kind or a number that does not fit. Number lists and
 * asset names share a base that leans on the traits of a single number or a text, so their checks
 * and messages stay the same. Code with a parameter type strips it through ParamType first to find
 * its traits.
 */
#pragma once

#include "engine/core/Assets.hpp"
#include "engine/core/Binding.hpp"
#include "engine/core/Status.hpp"
#include "engine/core/Value.hpp"

#include <cmath>
#include <concepts>
#include <limits>
#include <stdexcept>
#include <type_traits>

namespace engine {

class Component;
class GameObject;

// Thrown while binding a value to a field or an argument of the wrong type;
// loaders and the scenario runner turn it into a message with file and line.
class BindError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Finer than the alternatives of Value: Int and Float both travel as double, and the asset kinds
// travel as text like Text itself, so the kind tells apart what the stored value cannot.
enum class FieldKind {
    Bool, Int, Float, Text, Vector3, Vector4, Object, ComponentRef, ObjectList, IntList, FloatList, TextList,
    SpriteAsset, AudioClipAsset, TextureAsset, Bindings, Model, Material, Scenery
};
const char* fieldKindName(FieldKind kind);

// Left undefined on purpose of the lookup: a type without a specialization stops the build instead
// of failing while a value is bound.
template <class T> struct ValueTraits;

template <> struct ValueTraits<bool> {
    static constexpr FieldKind kind = FieldKind::Bool;
    static Value to(bool v) { return v; }
    // Only a stored boolean will do; the number 1 or the text "true" is refused, as from()
    // converts nothing here.
    static bool from(const Value& v) {
        if (auto* b = std::get_if<bool>(&v)) return *b;
        throw BindError(std::string("expected a boolean, got ") + valueKindName(v));
    }
};

template <> struct ValueTraits<int> {
    static constexpr FieldKind kind = FieldKind::Int;
    // A double holds each 32-bit integer exactly, so from(to(v)) gives v back.
    static Value to(int v) { return static_cast<double>(v); }
    static int from(const Value& v) {
        const double* d = std::get_if<double>(&v);
        if (!d) throw BindError(std::string("expected a whole number, got ") + valueKindName(v));
        // Must come before the cast, which is undefined for a double outside the range of int. 2.5
        // fails the floor test, as does NaN, which differs even from itself; 2147483648 and
        // infinity pass that test but fail the upper bound.
        if (std::floor(*d) != *d || *d < std::numeric_limits<int>::min() || *d > std::numeric_limits<int>::max())
            throw BindError("expected a 32-bit whole number, got " + describeValue(v));
        return static_cast<int>(*d);
    }
};

template <> struct ValueTraits<float> {
    static constexpr FieldKind kind = FieldKind::Float;
    static Value to(float v) { return static_cast<double>(v); }
    static float from(const Value& v) {
        const double* d = std::get_if<double>(&v);
        if (!d) throw BindError(std::string("expected a number, got ") + valueKindName(v));
        // Beyond the float range it would turn infinite and spread through every sum it enters.
        if (!(std::abs(*d) <= std::numeric_limits<float>::max()))
            throw BindError("expected a number within the range of a float, got " + describeValue(v));
        // The check is a negated <= rather than a >, so NaN is refused too, as it fails each
        // ordered comparison. What arrives here is finite, and the cast only rounds it to float
        // precision.
        return static_cast<float>(*d);
    }
};

template <> struct ValueTraits<std::string> {
    static constexpr FieldKind kind = FieldKind::Text;
    static Value to(const std::string& v) { return v; }
    static std::string from(const Value& v) {
        if (auto* s = std::get_if<std::string>(&v)) return *s;
        throw BindError(std::string("expected a text, got ") + valueKindName(v));
    }
};

template <> struct ValueTraits<Vec3> {
    static constexpr FieldKind kind = FieldKind::Vector3;
    static Value to(const Vec3& v) { return v; }
    static Vec3 from(const Value& v) {
        if (auto* p = std::get_if<Vec3>(&v)) return *p;
        throw BindError(std::string("expected three numbers, got ") + valueKindName(v));
    }
};

template <> struct ValueTraits<Vec4> {
    static constexpr FieldKind kind = FieldKind::Vector4;
    static Value to(const Vec4& v) { return v; }
    static Vec4 from(const Value& v) {
        if (auto* c = std::get_if<Vec4>(&v)) return *c;
        // Three numbers are accepted as well, with 1 as the fourth: 0.2 0.4 0.6 becomes 0.2 0.4
        // 0.6 1. Fewer or other kinds still throw.
        if (auto* p = std::get_if<Vec3>(&v)) return Vec4(*p, 1.0f);
        throw BindError(std::string("expected four numbers, got ") + valueKindName(v));
    }
};

template <> struct ValueTraits<GameObject*> {
    static constexpr FieldKind kind = FieldKind::Object;
    static Value to(GameObject* v) { return v; }
    static GameObject* from(const Value& v) {
        if (auto* o = std::get_if<GameObject*>(&v)) return *o;
        // Nothing stands for no object, so it binds as null just like a stored null pointer;
        // callers must expect null from here.
        if (std::holds_alternative<std::monostate>(v)) return nullptr;
        throw BindError(std::string("expected an object reference, got ") + valueKindName(v));
    }
};

// Covers pointers to component types in one go. The constraint asks whether C derives from
// Component, so C must be a complete type wherever this is used. GameObject* does not come here,
// as it has its own full specialization.
template <class C>
    requires std::derived_from<C, Component>
struct ValueTraits<C*> {
    static constexpr FieldKind kind = FieldKind::ComponentRef;
    static Value to(C* v);
    static C* from(const Value& v);
};

template <> struct ValueTraits<std::vector<GameObject*>> {
    static constexpr FieldKind kind = FieldKind::ObjectList;
    static Value to(const std::vector<GameObject*>& v) { return v; }
    static std::vector<GameObject*> from(const Value& v) {
        if (auto* l = std::get_if<std::vector<GameObject*>>(&v)) return *l;
        throw BindError(std::string("expected a list of object references, got ") + valueKindName(v));
    }
};

template <> struct ValueTraits<std::vector<std::string>> {
    static constexpr FieldKind kind = FieldKind::TextList;
    static Value to(const std::vector<std::string>& v) { return v; }
    static std::vector<std::string> from(const Value& v) {
        if (auto* l = std::get_if<std::vector<std::string>>(&v)) return *l;
        throw BindError(std::string("expected a list of texts, got ") + valueKindName(v));
    }
};

template <class N> struct NumberListTraits {
    // Widening to double loses nothing for int or float, so one alternative of Value can carry
    // both kinds of list.
    static Value to(const std::vector<N>& v) { return std::vector<double>(v.begin(), v.end()); }
    static std::vector<N> from(const Value& v) {
        auto* l = std::get_if<std::vector<double>>(&v);
        if (!l) throw BindError(std::string("expected a list of numbers, got ") + valueKindName(v));
        std::vector<N> out;
        // Each entry passes the check for a single number, so a list of 1 and 2.5 read as int
        // throws at 2.5 and no partial list gets out. An empty list gives an empty one.
        for (double d : *l) out.push_back(ValueTraits<N>::from(Value(d)));
        return out;
    }
};
// The base supplies the conversions; only the kind has to be told apart here.
template <> struct ValueTraits<std::vector<int>> : NumberListTraits<int> {
    static constexpr FieldKind kind = FieldKind::IntList;
};
template <> struct ValueTraits<std::vector<float>> : NumberListTraits<float> {
    static constexpr FieldKind kind = FieldKind::FloatList;
};

// The tag makes a sprite name and a texture name different types, though both travel as plain
// text. Nothing here looks the name up; a value that is not a text throws the message of the text
// traits.
template <class Tag, FieldKind K> struct AssetTraits {
    static constexpr FieldKind kind = K;
    static Value to(const AssetName<Tag>& v) { return v.name; }
    static AssetName<Tag> from(const Value& v) { return {ValueTraits<std::string>::from(v)}; }
};
template <> struct ValueTraits<Sprite> : AssetTraits<SpriteTag, FieldKind::SpriteAsset> {};
template <> struct ValueTraits<AudioClip> : AssetTraits<AudioClipTag, FieldKind::AudioClipAsset> {};
template <> struct ValueTraits<Texture> : AssetTraits<TextureTag, FieldKind::TextureAsset> {};
template <> struct ValueTraits<ModelName> : AssetTraits<ModelTag, FieldKind::Model> {};
template <> struct ValueTraits<MaterialName> : AssetTraits<MaterialTag, FieldKind::Material> {};
template <> struct ValueTraits<SceneryName> : AssetTraits<SceneryTag, FieldKind::Scenery> {};

// Lets a parameter declared as const std::string& find ValueTraits<std::string>, since the traits
// exist for bare types only.
template <class T> using ParamType = std::remove_cvref_t<T>;

} // namespace engine
