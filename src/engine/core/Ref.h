#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>

/// Base of everything that a `Ref` can point at, or that can own a subscription, a callback or a hold.
class Tracked {
public:
    /// Shared with every `Ref`; reads false once the object is gone.
    using Pulse = std::shared_ptr<const bool>;

    Tracked() = default;
    // A copy is another object, so it never shares the original's references or subscriptions.
    Tracked(const Tracked&) {}
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked() { Expire(); }

    Pulse GetPulse() const { return m_Pulse; }

protected:
    void Expire() { *m_Pulse = false; }

private:
    std::shared_ptr<bool> m_Pulse = std::make_shared<bool>(true);
};

[[noreturn]] void ThrowNullRef(const std::type_info& pointerType);

/// A reference that reads as null once its target is destroyed. `T` may be an interface of a `Tracked` object.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : m_Target(target), m_Pulse(PulseOf(target)) {}

    template <typename U>
        requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
    Ref(const Ref<U>& other) : m_Target(other.Get()), m_Pulse(other.m_Pulse) {}

    T* Get() const { return m_Pulse && *m_Pulse ? m_Target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return &**this; }

    /// Throws when null: the engine reports it and abandons only the hook, routine or handler that was running.
    T& operator*() const {
        T* target = Get();
        if (!target)
            ThrowNullRef(typeid(T*));
        return *target;
    }

    template <typename U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    /// Identity outlasts the target, so a `Ref` stays a sound map key.
    bool operator==(const Ref& other) const { return m_Pulse == other.m_Pulse; }
    bool operator==(const T* target) const { return Get() == target; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    const void* Identity() const { return m_Pulse.get(); }

private:
    template <typename>
    friend class Ref;

    static Tracked::Pulse PulseOf(T* target) {
        if (!target)
            return nullptr;
        if constexpr (std::is_base_of_v<Tracked, T>)
            return target->GetPulse();
        else
            return dynamic_cast<const Tracked&>(*target).GetPulse();
    }

    T* m_Target = nullptr;
    Tracked::Pulse m_Pulse;
};

template <typename T>
struct std::hash<Ref<T>> {
    size_t operator()(const Ref<T>& ref) const { return std::hash<const void*>{}(ref.Identity()); }
};
