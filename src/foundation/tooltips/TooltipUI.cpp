/*
 * Fills one view that holds both the tooltip panel and the skill card. Show and ShowItem lead to
 * Open, which sets the panel, while ShowSkillCard sets just the card, so either can be updated
 * without the other. Hide clears both.
 */
#include "foundation/tooltips/TooltipUI.h"

#include "engine/platform/Input.h"
#include "foundation/cards/GenericSkillCardUI.h"
#include "hero/skills/SkillRarity.h"

#include <fmt/format.h>

namespace {

constexpr const char* kParagraphBreak = "<line-height=28>\n</line-height>";
constexpr const char* kTitleInfo = "Info";

ui::Props ToProps(Rect rect) {
    return {{"x", rect.Origin.X}, {"y", rect.Origin.Y}, {"width", rect.Size.X}, {"height", rect.Size.Y}};
}

std::string Compose(const std::vector<TooltipData>& paragraphs) {
    std::string body;
    for (const TooltipData& paragraph : paragraphs) {
        // The break goes in front of every paragraph but the first, which is recognised by the
        // body still being empty. GetColorString has to supply the opening colour tag, since the
        // pattern holds only the closing one.
        body += fmt::format("{}{}<uppercase>{}</uppercase></color>\n{}", body.empty() ? "" : kParagraphBreak,
                            SkillRarity::GetColorString(paragraph.Rarity), paragraph.Title, paragraph.Content);
    }
    return body;
}

} // namespace

void TooltipUI::OnCreate() {
    // Every tooltip opens under the finger that holds its view, and the view lets it go as that finger lifts.
    Input::Current().OnAnyTouch.Subscribe(this, [this](const Touch& touch) {
        // The lift of any finger closes the tooltip. Cancelled counts too, or a touch that the
        // system takes away would leave it open.
        if (touch.Phase == TouchPhase::Ended || touch.Phase == TouchPhase::Cancelled)
            Hide();
    });
}

void TooltipUI::Show(const std::string& title, const std::string& content, Rarity rarity, Rect target) {
    // The number is left out and keeps its default of -1, which hides it.
    Open({.Title = title, .Rarity = rarity}, content, target);
}

void TooltipUI::Show(const TooltipTitleData& title, const std::vector<TooltipData>& paragraphs, Rect target,
                     const ScriptableSkill* skill) {
    Open(title, Compose(paragraphs), target);
    if (skill)
        ShowSkillCard(*skill, target);
}

void TooltipUI::ShowItem(const TooltipTitleData& title, std::vector<TooltipData> paragraphs, Rect target,
                         const std::string& lootChance) {
    // The list was taken by value, so the extra paragraph does not reach the caller's own.
    if (!lootChance.empty())
        paragraphs.push_back({kTitleInfo, lootChance});
    Show(title, paragraphs, target);
}

void TooltipUI::ShowSkillCard(const ScriptableSkill& skill, Rect target) {
    m_View.Set({{"card", SkillCardProps(skill)}, {"cardTarget", ToProps(target)}});
    m_View.Show();
}

void TooltipUI::Hide() {
    // Hiding the view alone would keep the old contents: a later ShowSkillCard shows the view
    // again without touching panelShown, and the previous panel would come back with it.
    m_View.Set({{"panelShown", false}, {"card", ui::Props()}});
    m_View.Hide();
}

void TooltipUI::Open(const TooltipTitleData& title, const std::string& body, Rect target) {
    m_View.Set({{"title", title.Title},
                {"number", title.Number},
                {"titleColor", SkillRarity::GetColor(title.Rarity)},
                {"body", body},
                {"panelShown", true},
                {"target", ToProps(target)}});
    m_View.Show();
}
