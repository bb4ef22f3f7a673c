/*
 * Turns each component class's describe() into a ComponentType: tables of named fields, operations
 * and sequences behind type-erased functions that take and return Value. componentType<T>() builds
 * the table on first use through buildComponentType(), which hands describe() a Schema whose calls
 * append entries in the order written. Values pass through ValueTraits in both directions, and a
 * wrong argument count or a missing component is reported as a BindError. The stored functions
 * cast Component to T without a check, so a caller must pass an object of the class the table
 * describes.
 */
#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/ComponentType.hpp"
#include "engine/core/GameObject.hpp"

#include <tuple>
#include <type_traits>

namespace engine {

template <class C>
    requires std::derived_from<C, Component>
Value ValueTraits<C*>::to(C* v) {
    // A component reference travels as its GameObject, so the value does not say which component
    // it came from; from() looks it up again by class. Null stays null.
    return v ? &v->gameObject() : static_cast<GameObject*>(nullptr);
}

template <class C>
    requires std::derived_from<C, Component>
C* ValueTraits<C*>::from(const Value& v) {
    // A null object is a valid empty reference and gives nullptr, while an object that lacks the
    // component is an error.
    GameObject* o = ValueTraits<GameObject*>::from(v);
    if (!o) return nullptr;
    C* c = o->getComponent<C>();
    if (!c) throw BindError("object \"" + o->path() + "\" has no " + std::string(C::componentTypeName));
    return c;
}

namespace detail {
template <class... A, std::size_t... I>
std::tuple<ParamType<A>...> convertArgs(const std::vector<Value>& args, std::index_sequence<I...>) {
    // Must come before the conversion, because args[I] is not bounds-checked. Two parameters and
    // one value give "expected 2 argument(s), got 1".
    if (args.size() != sizeof...(A))
        throw BindError("expected " + std::to_string(sizeof...(A)) + " argument(s), got " +
                        std::to_string(args.size()));
    return std::tuple<ParamType<A>...>(ValueTraits<ParamType<A>>::from(args[I])...);
}
template <class... A> std::tuple<ParamType<A>...> convertArgs(const std::vector<Value>& args) {
    return convertArgs<A...>(args, std::index_sequence_for<A...>{});
}
} // namespace detail

// The one place where a component class declares its fields, operations and sequences:
//     void LevelStart::describe(Schema<LevelStart>& s) {
//         s.field("MD", &LevelStart::MD);
//         s.classField("count", &LevelStart::count, 0);
//         s.sequence("lvl1", &LevelStart::lvl1);
//     }
template <class T> class Schema {
public:
    explicit Schema(ComponentType& type) : type_(type) {}

    template <class F> Schema& field(std::string name, F T::*member) {
        FieldInfo info{std::move(name), ValueTraits<F>::kind, {}, {}, {}, {}};
        info.get = [member](const Component& c) { return ValueTraits<F>::to(static_cast<const T&>(c).*member); };
        info.set = [member](Component& c, const Value& v) {
            // The conversion runs first: if from() throws, the member keeps its old value and
            // edited() is not called.
            static_cast<T&>(c).*member = ValueTraits<F>::from(v);
            c.edited();
        };
        info.copy = copier(member);
        type_.fields.push_back(std::move(info));
        return *this;
    }

    // Being a non-template, this overload is chosen over the general field() for binding lists, so
    // they need no ValueTraits. Reading gives an empty Value, writing through set throws, and
    // setBindings replaces the whole list.
    Schema& field(std::string name, std::vector<Binding> T::*member) {
        FieldInfo info{std::move(name), FieldKind::Bindings, {}, {}, {}, {}};
        info.get = [](const Component&) { return Value{}; };
        info.set = [](Component&, const Value&) { throw BindError("bindings are set in scene files only"); };
        info.setBindings = [member](Component& c, std::vector<Binding> b) {
            static_cast<T&>(c).*member = std::move(b);
            c.edited();
        };
        info.copy = copier(member);
        type_.fields.push_back(std::move(info));
        return *this;
    }

    // A class-wide field and the value it holds whenever the app starts.
    template <class F, class S> Schema& classField(std::string name, F* variable, S appStartValue) {
        // The functions keep the pointer, not a copy, so the variable must outlive the table;
        // static members do.
        type_.classFields.push_back({name, ValueTraits<F>::kind, [variable] { return ValueTraits<F>::to(*variable); },
                                     [variable](const Value& v) { *variable = ValueTraits<F>::from(v); }});
        // The start value is converted to F once, here, and nothing is assigned until the reset
        // runs. With a start value of 0, a count that has reached 3 goes back to 0 at that point.
        type_.appStartResets.push_back([variable, start = F(appStartValue)] { *variable = start; });
        return *this;
    }

    // Class-wide state that is not a scene-visible field (advert handles and the like).
    Schema& onAppStart(std::function<void()> reset) {
        // Joins the same list as the classField() resets, in the order describe() adds them.
        type_.appStartResets.push_back(std::move(reset));
        return *this;
    }

    template <class R, class... A> Schema& operation(std::string name, R (T::*fn)(A...)) {
        type_.operations.push_back({std::move(name), sizeof...(A), false,
                                    [fn](Component* self, Engine&, const std::vector<Value>& args) {
                                        auto converted = detail::convertArgs<A...>(args);
                                        // The arguments are passed as lvalues out of the tuple,
                                        // which lives until the call returns, so reference
                                        // parameters stay valid that long. The result of fn is
                                        // discarded.
                                        std::apply([&](auto&&... a) { (static_cast<T*>(self)->*fn)(a...); },
                                                   converted);
                                    }});
        return *this;
    }

    template <class R, class... A> Schema& classOperation(std::string name, R (*fn)(A...)) {
        // The flag is true because no object is needed: the function ignores its component
        // pointer.
        type_.operations.push_back({std::move(name), sizeof...(A), true,
                                    [fn](Component*, Engine&, const std::vector<Value>& args) {
                                        auto converted = detail::convertArgs<A...>(args);
                                        std::apply([&](auto&&... a) { fn(a...); }, converted);
                                    }});
        return *this;
    }

    // Class-wide operation that needs the engine context (log, store, adverts).
    template <class R, class... A> Schema& classOperation(std::string name, R (*fn)(Engine&, A...)) {
        // For a function whose first parameter is Engine& this overload is the more specialised
        // and wins. The engine is not counted as an argument: fn(Engine&, int) is recorded with 1.
        type_.operations.push_back({std::move(name), sizeof...(A), true,
                                    [fn](Component*, Engine& engine, const std::vector<Value>& args) {
                                        auto converted = detail::convertArgs<A...>(args);
                                        std::apply([&](auto&&... a) { fn(engine, a...); }, converted);
                                    }});
        return *this;
    }

    template <class... A> Schema& sequence(std::string name, Sequence (T::*fn)(A...)) {
        type_.sequences.push_back({std::move(name), sizeof...(A), [fn](Component& self, const std::vector<Value>& args) {
                                       auto converted = detail::convertArgs<A...>(args);
                                       // The coroutine starts suspended and outlives this tuple,
                                       // so the arguments are moved into its by-value parameters;
                                       // a reference parameter would dangle by the first resume.
                                       return std::apply(
                                           [&](auto&&... a) { return (static_cast<T&>(self).*fn)(std::move(a)...); },
                                           std::move(converted));
                                   }});
        return *this;
    }

private:
    // Copies the member directly from one T to another, with no Value conversion and no call to
    // edited(). A pointer field ends up pointing at the same object as the source's.
    template <class F> static auto copier(F T::*member) {
        return [member](const Component& from, Component& to) {
            static_cast<T&>(to).*member = static_cast<const T&>(from).*member;
        };
    }
    // No stored function captures this reference or the Schema, so the table can be returned by
    // value after describe() ends.
    ComponentType& type_;
};

template <class T> ComponentType buildComponentType() {
    ComponentType type;
    type.name = std::string(T::componentTypeName);
    type.lineage = lineageOf<T>();
    // A class that does not override update or onGUI is left out of those frame phases.
    type.hasUpdate = !std::is_same_v<decltype(&T::update), void (Component::*)()>;
    // The type of &T::onGUI names the class that declares it, so a T that inherits an override
    // from a class between it and Component still gets the flag.
    type.hasGUI = !std::is_same_v<decltype(&T::onGUI), void (Component::*)()>;
    // An abstract class cannot be constructed, so its create is left unset.
    if constexpr (!std::is_abstract_v<T>) type.create = [] { return std::unique_ptr<Component>(new T()); };
    Schema<T> schema(type);
    T::describe(schema);
    return type;
}

// The description of a component class, built once from its describe().
template <class T> const ComponentType& componentType() {
    // One table per class, at a fixed address once built. describe() must not ask for its own
    // class's componentType(), which would re-enter this initialisation.
    static const ComponentType type = buildComponentType<T>();
    return type;
}

} // namespace engine

// Declares the class name and the schema of a component class.
#define HC_COMPONENT(Type)                                                                                   \
    HC_CLASS_IDENTITY(Type)                                                                                  \
public:                                                                                                      \
    static constexpr std::string_view componentTypeName = #Type;                                             \
    static void describe(::engine::Schema<Type>& schema);                                                    \
    const ::engine::ComponentType& type() const override { return ::engine::componentType<Type>(); }         \
                                                                                                             \
private:
