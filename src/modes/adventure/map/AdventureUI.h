#pragma once

#include "contract/AdventureRegion.h"
#include "engine/ui/View.h"
#include "engine/ui/Widgets.h"
#include "foundation/backkey/BackPressMono.h"
#include "modes/menu/MenuDocks.h"

class Adventure;
class AdventureRegionData;

/// The adventure's card in the main menu, and the map of regions that it opens.
class AdventureUI : public BackPressMono {
public:
    /// With the region whose boss has just fallen for the first time.
    Event<AdventureRegion> OnNewAreaUIUnlocked;

    void OpenClick(bool open);
    /// Without a transition.
    void ForceOpen(bool open);
    bool IsOpen() const { return m_AdventurePanel.IsVisible(); }
    void SaveScrollPosition() const;

    std::function<void()> GetBackPressAction() override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnTransitionFinished(int id);
    void ShowMap(bool open);
    bool ShowRegionUnlocked();
    void ScrollTo(const AdventureRegionData& region);

    void RefreshCard();
    void RefreshRegionComponents();
    ui::Props DescribeRegion(const AdventureRegionData& region) const;

    Ref<Adventure> m_Adventure;
    ui::View m_Card{"modes/adventure/map/AdventureCard.qml", MenuDocks::Adventure};
    ui::Button m_OpenButton{m_Card, "adventureButton"};
    ui::View m_AdventurePanel{"modes/adventure/map/AdventureUI.qml", ui::Layer::Screen};
    ui::Button m_Back{m_AdventurePanel, "back"};
    ui::Button m_HeroButton{m_AdventurePanel, "adventureHero"};
    ui::List m_Regions{m_AdventurePanel, "regions"};
};
