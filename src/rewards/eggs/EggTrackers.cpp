/*
 * Copies the egg total into view properties, once as text and once as a flag for having any. Both
 * components refresh when enabled, which catches up on changes made while they were disabled. The
 * text drops its subscription in between, while the highlight keeps it and ignores the events.
 */
#include "rewards/eggs/EggTrackers.h"

#include "rewards/eggs/Eggs.h"

EggTrackerText::EggTrackerText(ui::View& view, std::string property, std::string content)
    : m_View(view), m_Property(std::move(property)), m_Content(std::move(content)) {}

std::string EggTrackerText::Write(std::string_view content, int total) {
    std::string text;
    // With a total of 12, "x eggs" becomes "12 eggs"; an 'x' inside a word is replaced too.
    for (const char letter : content)
        letter == ValueLetter ? text += std::to_string(total) : text += letter;
    return text;
}

void EggTrackerText::OnEnable() {
    const Ref<Eggs> eggs = Find<Eggs>();
    // Unsubscribing first keeps repeated enabling from leaving two subscriptions.
    eggs->OnEggsUpdated.Unsubscribe(this);
    eggs->OnEggsUpdated.Subscribe(this, &EggTrackerText::Refresh);
    Refresh(eggs->GetTotalEggs());
}

void EggTrackerText::OnDisable() {
    if (const Ref<Eggs> eggs = Find<Eggs>())
        eggs->OnEggsUpdated.Unsubscribe(this);
}

void EggTrackerText::Refresh(int total) {
    m_View.Set(m_Property, Write(m_Content, total));
}

HatcheryHighlightUI::HatcheryHighlightUI(ui::View& view, std::string property)
    : m_View(view), m_Property(std::move(property)) {}

void HatcheryHighlightUI::RefreshHighlight(bool hasEggs) {
    m_View.Set(m_Property, hasEggs);
}

void HatcheryHighlightUI::OnCreate() {
    Find<Eggs>()->OnEggsUpdated.Subscribe(this, [this](int total) {
        if (IsEnabled())
            RefreshHighlight(total > 0);
    });
}

void HatcheryHighlightUI::OnEnable() {
    RefreshHighlight(Find<Eggs>()->GetTotalEggs() > 0);
}
