#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace quor {

// Base of game objects and components. The scene owns them; main thread only.
//
// They are destroyed only at the end of a frame, so a reference or pointer is good until the
// next wait or return to the frame loop. Whatever lasts longer holds a Handle.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    bool IsDestroyed() const { return destroyed; }
    // Unique in this run; later objects have higher ids.
    std::uint64_t Id() const { return id; }

protected:
    Object();
    Object(const Object&) : Object() {}

private:
    friend class Scene;

    std::uint64_t id;
    bool destroyed = false;
};

namespace detail {
[[noreturn]] void ThrowMissingObject(bool wasDestroyed);
}

// Names a scene object without owning it. It tests false when it is empty or its object is
// destroyed, and then throws NullReferenceError when used. T may be incomplete until a handle is set.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Handle(U* object) : target(object), base(object) {
        if (base) life = base->weak_from_this();
    }
    template <class U>
        requires std::convertible_to<U*, T*>
    Handle(U& object) : Handle(&object) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Handle(const Handle<U>& other) : Handle(other.Get()) {}

    // Null when the handle tests false.
    T* Get() const { return life.expired() || base->IsDestroyed() ? nullptr : target; }
    explicit operator bool() const { return Get() != nullptr; }
    T& operator*() const {
        if (!*this) detail::ThrowMissingObject(target != nullptr);
        return *target;
    }
    T* operator->() const { return &**this; }

    // All handles that test false are equal.
    bool operator==(const Handle& other) const { return Get() == other.Get(); }

private:
    T* target = nullptr;
    const Object* base = nullptr;
    std::weak_ptr<const Object> life;
};

template <class T>
Handle(T&) -> Handle<T>;
template <class T>
Handle(T*) -> Handle<T>;
template <class T>
Handle(Handle<T>&) -> Handle<T>;
template <class T>
Handle(const Handle<T>&) -> Handle<T>;

}  // namespace quor
