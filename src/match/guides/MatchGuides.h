#pragma once

#include "contract/GameMode.h"
#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"
#include "hud/frame/BattleDocks.h"

#include <optional>
#include <string>

/// A hint at the start of the first team mission and of the first tower floor, each shown once on a device.
class MatchGuides : public Component {
public:
    /// Whether an adventure guide is only for the stages of regions that bring an ally.
    enum class RegionType { Solo, Team };

    /// One built-in hint.
    struct MatchGuideData {
        int ID = 0;
        GameMode Mode = GameMode::Adventure;
        RegionType Region = RegionType::Solo;
        std::string Description;
    };

    static constexpr const char* ShowAnimation = "match_guide_show";
    static constexpr const char* HideAnimation = "match_guide_hide";
    static constexpr const char* GuideSaveKey = "mguide_";

    void ShowGuide(const MatchGuideData& guide);
    void HideGuide();
    /// Every guide is shown again.
    void ResetGuides() const;
    /// Empty for an unknown id.
    std::string GetGuideText(int id) const;
    /// The first guide of this match's mode that the device has not shown yet.
    std::optional<MatchGuideData> GetNotShownGuide() const;

private:
    void OnCreate() override;
    void OnStart() override;
    Routine ShowGuideRoutine();
    Routine ShowRoutine(MatchGuideData guide);
    Routine HideRoutine();

    std::vector<MatchGuideData> m_GuideItems;
    bool m_IsAnimating = false;
    ui::View m_View{"match/guides/MatchGuides.qml", BattleDocks::Hud};
    ui::Label m_GuideText{m_View, "guideText"};
    ui::Button m_Close{m_View, ""};
    ui::Clip m_ShowAnimation{m_View, ShowAnimation};
    ui::Clip m_HideAnimation{m_View, HideAnimation};
};
