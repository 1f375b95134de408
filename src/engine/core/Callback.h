#pragma once

#include "engine/core/Ref.h"

#include <functional>
#include <type_traits>
#include <utility>

/// A function that belongs to an owner and does nothing once the owner is gone. It is made from a method or a lambda
/// that takes all of the arguments or none: `{this, &Shop::OnBought}`, `{this, [this] { Refresh(); }}`.
template <typename... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <typename Owner, typename Function>
    Callback(Owner* owner, Function function) : m_Owner(owner->GetPulse()) {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            if constexpr (std::is_invocable_v<Function, Owner*, Args...>)
                m_Function = [owner, function](Args... args) { (owner->*function)(std::forward<Args>(args)...); };
            else
                m_Function = [owner, function](Args...) { (owner->*function)(); };
        } else if constexpr (std::is_invocable_v<Function&, Args...>) {
            m_Function = std::move(function);
        } else {
            m_Function = [function = std::move(function)](Args...) mutable { function(); };
        }
    }

    explicit operator bool() const { return m_Owner && *m_Owner; }

    void operator()(Args... args) const {
        if (*this)
            m_Function(std::forward<Args>(args)...);
    }

private:
    Tracked::Pulse m_Owner;
    std::function<void(Args...)> m_Function;
};
