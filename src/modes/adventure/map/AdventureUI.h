#pragma once

#include "contract/AdventureRegion.h"
#include "engine/ui/View.h"
#include "engine/ui/Widgets.h"
#include "foundation/backkey/MenuPage.h"
#include "modes/menu/MenuDocks.h"

class Adventure;
class AdventureRegionData;

/// The adventure's card in the main menu, and the map of regions that it opens.
class AdventureUI : public MenuPage {
public:
    int GetId() const override { return 0; }
    /// With the region whose boss has just fallen for the first time.
    Event<AdventureRegion> OnNewAreaUIUnlocked;
    /// As the launch transition ends, before the battle's scene loads.
    Event<> OnLevelLaunched;

    AdventureUI() : MenuPage("modes/adventure/map/AdventureUI.qml") {}

    void OpenClick(bool open);
    /// Without a transition.
    void ForceOpen(bool open);
    bool IsOpen() const { return m_View.IsVisible(); }
    void SaveScrollPosition() const;

private:
    void OnCreate() override;
    void OnBack() override { OpenClick(false); }
    void OnStart() override;
    void OnTransitionFinished(int id);
    void ShowMap(bool open);
    bool ShowRegionUnlocked();

    void RefreshCard();
    void RefreshRegionComponents();
    ui::Props DescribeRegion(const AdventureRegionData& region) const;

    Ref<Adventure> m_Adventure;
    ui::View m_Card{"modes/adventure/map/AdventureCard.qml", MenuDocks::Adventure, ui::Making::WithScene};
    ui::Button m_OpenButton{m_Card, "adventureButton"};
    ui::Button m_HeroButton{m_View, "adventureHero"};
    ui::List m_Regions{m_View, "regions"};
};
