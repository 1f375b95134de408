#include "foundation/tooltips/TooltipUI.h"

#include "engine/platform/Input.h"
#include "foundation/cards/GenericSkillCardUI.h"
#include "hero/skills/SkillRarity.h"

#include <fmt/format.h>

namespace {

constexpr const char* kParagraphBreak = "<line-height=28>\n</line-height>";
constexpr const char* kTitleInfo = "Info";

std::string Compose(const std::vector<TooltipData>& paragraphs) {
    std::string body;
    for (const TooltipData& paragraph : paragraphs) {
        body += fmt::format("{}{}<uppercase>{}</uppercase></color>\n{}", body.empty() ? "" : kParagraphBreak,
                            SkillRarity::GetColorString(paragraph.Rarity), paragraph.Title, paragraph.Content);
    }
    return body;
}

} // namespace

void TooltipUI::OnCreate() {
    Input::Current().OnAnyTouch.Subscribe(this, [this](const Touch& touch) {
        if (touch.Phase != TouchPhase::Moved)
            Hide();
    });
}

void TooltipUI::Show(const std::string& title, const std::string& content, Rarity rarity, Rect target) {
    Open({.Title = title, .Rarity = rarity}, content, target, nullptr);
}

void TooltipUI::Show(const TooltipTitleData& title, const std::vector<TooltipData>& paragraphs, Rect target,
                     const ScriptableSkill* skill) {
    Open(title, Compose(paragraphs), target, skill);
}

void TooltipUI::ShowItem(const TooltipTitleData& title, std::vector<TooltipData> paragraphs, Rect target,
                         const std::string& lootChance) {
    if (!lootChance.empty())
        paragraphs.push_back({kTitleInfo, lootChance});
    Show(title, paragraphs, target);
}

void TooltipUI::ShowSkillCard(const ScriptableSkill& skill, Rect target) {
    Open({}, {}, target, &skill);
}

void TooltipUI::Open(const TooltipTitleData& title, const std::string& body, Rect target,
                     const ScriptableSkill* skill) {
    m_View.Set({{"title", title.Title},
                {"number", title.Number},
                {"titleColor", SkillRarity::GetColor(title.Rarity)},
                {"body", body},
                {"card", skill ? SkillCardProps(*skill) : ui::Props()},
                {"targetX", target.Origin.X},
                {"targetY", target.Origin.Y},
                {"targetWidth", target.Size.X},
                {"targetHeight", target.Size.Y}});
    m_View.Show();
}
