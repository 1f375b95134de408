#pragma once

#include "engine/ui/Widgets.h"
#include "foundation/backkey/MenuPage.h"
#include "foundation/popups/ModalDialog.h"
#include "hero/menu/CharacterCategoryPanel.h"
#include "modes/menu/MenuDocks.h"
#include "modes/menu/MenuEntry.h"

/// The hero menu: the hero with their slots or their stats, beside the panel of one category.
class CharacterUI : public MenuPage {
public:
    int GetId() const override { return 4; }
    Event<CharacterUICategory> OnCategoryOpened;
    /// With whether the hero has anything that the player has not looked at.
    Event<bool> OnNewMarksRefreshed;
    /// A tutorial sets it to keep the menu open.
    bool BlockCloseCharacterUI = false;

    CharacterUI() : MenuPage("hero/menu/CharacterUI.qml") {}

    void OpenClick(bool open);
    void OpenShowSkillClick(int skillId);
    void OpenShowPetClick(int petId);
    void OpenCategory(CharacterUICategory category, bool force = false);
    void ToggleShowStats() { ShowStats(!m_IsShowingStats); }
    /// Hides `dialog` whenever the menu opens.
    static void HideOnOpening(ModalDialog& dialog);

    bool IsBackPressAllowed() const override;
    void OnVisible() override { OpenCategory(CharacterUICategory::Skills, true); }

private:
    void OnCreate() override;
    void OnBack() override { OpenClick(false); }
    void OnStart() override { RefreshNewMarks(); }
    void WatchTheBuild();
    void FadeOpen(int transitionId, CharacterUICategory category, std::optional<int> entryId);
    void FadeClosed();
    void SetCategory(CharacterUICategory category);
    void ShowStats(bool show);
    void RefreshStatItems();
    void ShowStatTooltip(int index);
    void RefreshNewMarks();

    CharacterUICategory m_CurrentCategory = CharacterUICategory::None;
    bool m_IsShowingStats = false;

    MenuEntry m_Entry{MenuDocks::Hero, "Hero", "glyph/visored-helm:steel"};
    ui::Button m_StatsButton{m_View, "showStats"};
    ui::Button m_BuildsButton{m_View, "builds"};
    ui::Button m_BarberButton{m_View, "barber"};
    ui::List m_StatItems{m_View, "heroStats"};
};
