#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "rewards/obtainables/Obtainable.h"

struct CombinedInfo;

/// Whether the player is a member, and for how much longer. Each perk is applied where its number is computed.
class MembershipManager : public Component {
public:
    bool IsSubscribed = false;
    /// A membership that runs to the end of its term and is not renewed. A term bought here never renews, so only
    /// one granted from outside the game could say otherwise; `Subscribe` clears it.
    bool IsCancelled = false;

    Event<bool> OnUpdated;

    /// The product; null when none is for sale.
    static Obtainable GetItem();
    static std::string GetPerksString();
    int GetDaysRemaining() const;

    void Subscribe(bool save);
    void Revoke();

private:
    void OnCreate() override;
    void OnAuthenticated(const CombinedInfo& info);
    /// Writes "member"; a failed write runs `again`.
    void Write(const char* value, std::function<void()> again);

    std::chrono::sys_days m_EndDay;
};
