#pragma once

#include "contract/CurrencyType.h"
#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"

/// A balance on show in a dock of 144x56. The dock names its widget too: "menu.gold" holds "goldCounter".
class CounterUI : public Component {
public:
    Event<> OnClicked;

    /// Gives it a plus, and lets it be tapped.
    void SetRefillable() { m_View.Set("refillable", true); }

protected:
    CounterUI(const std::string& dock, std::string_view sprite);

    void OnStart() override;
    void SetText(std::string_view text) { m_View.Set("text", text); }

    ui::View m_View;
    /// Its root, named after its dock: "menu.gold" gives "goldCounter".
    ui::Widget m_Root;
};

/// The player's gold or gems.
class CurrencyTrackerUI : public CounterUI {
public:
    CurrencyTrackerUI(const std::string& dock, CurrencyType type);

private:
    void OnCreate() override;
    void Refresh();
    /// It is shown at one of those places.
    bool IsAt(const std::vector<Rect>& places) const;

    CurrencyType m_Type;
    bool m_IsHiddenTarget = false;
};

/// The player's tickets.
class TicketTrackerUI : public CounterUI {
public:
    explicit TicketTrackerUI(const std::string& dock) : CounterUI(dock, "currency/tickets") {}

private:
    void OnCreate() override;
    void Refresh();
};

/// The player's energy over its maximum. A tap offers a refill.
class EnergyUITracker : public CounterUI {
public:
    explicit EnergyUITracker(const std::string& dock) : CounterUI(dock, "currency/energy") {}

private:
    void OnCreate() override;
    void Refresh();
};

/// The player's skill shards.
class SkillShardTrackerUI : public CounterUI {
public:
    explicit SkillShardTrackerUI(const std::string& dock);

private:
    void OnCreate() override;
    void Refresh();
};
