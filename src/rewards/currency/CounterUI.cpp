/*
 * Shows balances in small docked widgets that follow their sources. The base class builds the view
 * and passes taps on as OnClicked; each tracker subscribes to its source's update event in
 * OnCreate and refreshes once there, so that it has a text before the first event. The currency
 * tracker also works with CurrencyEffectUI, bouncing when its currency arrives and hiding while
 * the effect has taken its place.
 */
#include "rewards/currency/CounterUI.h"

#include "foundation/effects/CurrencyEffectUI.h"
#include "hero/skills/SkillShards.h"
#include "rewards/currency/CurrencyUIHelper.h"
#include "rewards/currency/PlayerCurrency.h"
#include "rewards/currency/Tickets.h"
#include "rewards/energy/GameEnergy.h"
#include "rewards/energy/RefillEnergyUI.h"

#include <fmt/format.h>

// A dock without a dot works too: rfind gives npos, adding 1 wraps to 0 and the whole name is
// kept, so "gold" also becomes "goldCounter". m_Root is built on m_View, which therefore has to
// stay declared before it.
CounterUI::CounterUI(const std::string& dock, std::string_view sprite)
    : m_View("rewards/currency/CounterUI.qml", dock, ui::Making::WithScene),
      m_Root(m_View, dock.substr(dock.rfind('.') + 1) + "Counter") {
    m_View.Set({{"objectName", m_Root.Name()}, {"sprite", sprite}});
}

void CounterUI::OnStart() {
    m_View.On("tapped", this, [this] { OnClicked.Raise(); });
    m_View.Show();
}

CurrencyTrackerUI::CurrencyTrackerUI(const std::string& dock, CurrencyType type)
    : CounterUI(dock, CurrencyUIHelper::GetCurrencyIcon(type)), m_Type(type) {}

void CurrencyTrackerUI::OnCreate() {
    Find<PlayerCurrency>()->OnCurrencyUpdated.Subscribe(this, &CurrencyTrackerUI::Refresh);
    // Without a CurrencyEffectUI the counter still shows its balance, just with no bounce or
    // hiding.
    if (const Ref<CurrencyEffectUI> flights = Find<CurrencyEffectUI>()) {
        flights->OnCurrencyReached.Subscribe(this, [this](CurrencyType type) {
            if (type == m_Type && m_View.IsLoaded())
                m_View.Call("bounce");
        });
        flights->OnTargetsHidden.Subscribe(this, [this](const std::vector<Rect>& targets) {
            if (IsAt(targets)) {
                // Remembers that the effect hid this counter, so that one hidden for another
                // reason is not shown again below.
                m_IsHiddenTarget = true;
                m_View.Hide();
            }
        });
        flights->OnTargetActivated.Subscribe(this, [this](CurrencyType type) {
            // The type is tested first, so another currency leaves the flag alone; the exchange
            // clears it while reading, so one hiding leads to one Show.
            if (type == m_Type && std::exchange(m_IsHiddenTarget, false))
                m_View.Show();
        });
    }
    Refresh();
}

bool CurrencyTrackerUI::IsAt(const std::vector<Rect>& places) const {
    // A counter that is already hidden never counts as a target, which keeps m_IsHiddenTarget
    // false for it.
    if (!m_View.IsVisible())
        return false;
    const Rect own = m_Root.ScreenRect();
    // Origin and size must both match exactly; an overlap is not enough.
    return std::ranges::any_of(places,
                               [&](const Rect& place) { return place.Origin == own.Origin && place.Size == own.Size; });
}

void CurrencyTrackerUI::Refresh() {
    SetText(CurrencyUIHelper::FormatAmount(Find<PlayerCurrency>()->GetAmount(m_Type)));
}

void TicketTrackerUI::OnCreate() {
    Find<Tickets>()->OnTicketsUpdated.Subscribe(this, &TicketTrackerUI::Refresh);
    Refresh();
}

void TicketTrackerUI::Refresh() {
    SetText(std::to_string(Find<Tickets>()->CurrentTickets));
}

void EnergyUITracker::OnCreate() {
    Find<GameEnergy>()->OnEnergyUpdated.Subscribe(this, &EnergyUITracker::Refresh);
    OnClicked.Subscribe(this, [] { Find<RefillEnergyUI>()->OpenClick(true); });
    SetRefillable();
    m_View.Set("maximum", Find<GameEnergy>()->MaxRechargeEnergy);
    Refresh();
}

void EnergyUITracker::Refresh() {
    const Ref<GameEnergy> energy = Find<GameEnergy>();
    // With 12 energy of 30 the text reads "12/30", while the view gets the bare 12 as its value.
    SetText(fmt::format("{}/{}", energy->CurrentEnergy, energy->MaxRechargeEnergy));
    m_View.Set("value", energy->CurrentEnergy);
}

SkillShardTrackerUI::SkillShardTrackerUI(const std::string& dock)
    : CounterUI(dock, CurrencyUIHelper::SkillShardSprite) {}

void SkillShardTrackerUI::OnCreate() {
    Find<SkillShards>()->OnShardsUpdated.Subscribe(this, &SkillShardTrackerUI::Refresh);
    Refresh();
}

void SkillShardTrackerUI::Refresh() {
    SetText(CurrencyUIHelper::FormatAmount(Find<SkillShards>()->CurrentShards));
}
