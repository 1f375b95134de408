#pragma once

#include "engine/ui/Widgets.h"
#include "foundation/backkey/IBackKeyBlocker.h"
#include "modes/menu/MenuDocks.h"
#include "modes/menu/MenuEntry.h"
#include "rewards/eggs/Eggs.h"

/// The hatchery, and its menu entry, which is there only while the player has eggs.
class EggHatchUI : public Component, public IBackKeyBlocker {
public:
    /// Does not open without an egg.
    void OpenPanelClick(bool open);
    bool IsOpen() const { return m_View.IsVisible(); }
    bool BlocksBackKey() const override { return IsOpen(); }

    /// True when the hatchery opens, false when it closes.
    Event<bool> OnHatcheryOpened;

private:
    enum class Phase { Nest, Hatching, Result };

    void OnCreate() override;
    void RefreshTotal();
    void PrepareNextEgg();
    void PrepareEgg(const Egg& egg);
    /// As many as the player has, at most.
    void HatchClick(int amount);
    Routine Hatch(int amount);
    Routine Crack();
    void ShowResult();
    void AbandonHatching();
    void SetPhase(Phase phase);

    Ref<Eggs> m_Eggs;
    const Egg* m_PreparedEgg = nullptr;
    std::optional<HatchResult> m_Result;
    Phase m_Phase = Phase::Nest;

    MenuEntry m_Entry{MenuDocks::Eggs, "Eggs", "rewards/egg-common"};
    ui::View m_View{"rewards/eggs/EggHatchUI.qml", ui::Layer::Screen};
    ui::Button m_ReturnButton{m_View, "back"};
    ui::Button m_HatchButton{m_View, "hatch"};
    ui::Button m_HatchMultipleButton{m_View, "hatchSeveral"};
    ui::Button m_ShowPetButton{m_View, "showPet"};
    ui::Button m_ContinueButton{m_View, "continue"};
    ui::Button m_Nest{m_View, "nest"};
    ui::Widget m_ShardsTracker{m_View, "shardsTracker"};
    ui::List m_Kinds{m_View, "eggKind"};
    ui::Clip m_HatchedClip{m_View, "egg_pieces_hatched"};
    ui::Clip m_ScatterClip{m_View, "egg_pieces_scatter"};
};
