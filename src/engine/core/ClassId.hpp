#pragma once

#include <cstdint>
#include <type_traits>
#include <vector>

namespace engine {

// The identity of a component class (or of a base class the game looks components up by): a
// small number, dense from 0, so look-ups compare numbers instead of casting and per-class
// lists live in a plain array.
struct ClassId {
    std::uint32_t index;
    bool operator==(const ClassId&) const = default;
};

namespace detail {
std::uint32_t nextClassIndex();
}

template <class T> ClassId classId() {
    static const ClassId id{detail::nextClassIndex()};
    return id;
}

// A class that declares its identity (HC_COMPONENT, HC_COMPONENT_BASE) can be looked up by.
template <class T>
concept IdentifiedClass = requires {
    typename T::HcClass;
}
&&std::is_same_v<typename T::HcClass, T>;

// The nearest identified base of T, found through the friend every identified class declares:
// among them, overload resolution prefers the conversion to the nearest base.
template <class T>
concept HasIdentifiedBase = requires(T* p) {
    hcNearestBase(p, p);
};
template <class T>
using IdentifiedBaseOf =
    std::remove_pointer_t<decltype(hcNearestBase(static_cast<T*>(nullptr), static_cast<T*>(nullptr)))>;

// T's own identity first, then those of its identified bases, nearest first.
template <class T> std::vector<ClassId> lineageOf() {
    std::vector<ClassId> lineage{classId<T>()};
    if constexpr (HasIdentifiedBase<T>) {
        const std::vector<ClassId> rest = lineageOf<IdentifiedBaseOf<T>>();
        lineage.insert(lineage.end(), rest.begin(), rest.end());
    }
    return lineage;
}

} // namespace engine

#define HC_CLASS_IDENTITY(Type)                                                                              \
  public:                                                                                                    \
    using HcClass = Type;                                                                                    \
    template <class Derived>                                                                                 \
    requires(!std::is_same_v<Derived, Type>) friend Type* hcNearestBase(Type*, Derived*);                    \
                                                                                                             \
  private:

// Declares an abstract component base the game looks components up by (a collider, a crash
// sensor): getComponent<Base> then finds every component class derived from it.
#define HC_COMPONENT_BASE(Type) HC_CLASS_IDENTITY(Type)
