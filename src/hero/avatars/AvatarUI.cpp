/*
 * Shows the avatars as tiles and holds the player's pick until the panel closes. Opening starts
 * the pick at the avatar in use, a tap on a tile moves it, and closing hands it to `Avatars`,
 * whose event then redraws the button in the settings. Closing the settings closes the panel too,
 * and so applies the pick as well.
 */
#include "hero/avatars/AvatarUI.h"

#include "foundation/input/ScrollRectHelper.h"
#include "foundation/settings/SettingsUI.h"
#include "hero/avatars/Avatars.h"

namespace {

ui::Props Describe(const AvatarItem& avatar) {
    return {{"id", avatar.Id}, {"icon", avatar.Icon}, {"frame", Avatars::GetAvatarFrame(avatar.Rarity)}};
}

} // namespace

void AvatarUI::OnCreate() {
    for (const AvatarItem& avatar : AvatarCatalog::All())
        m_Ordered.push_back(&avatar);
    // Stable, so avatars of one rarity keep their order in the content file.
    std::ranges::stable_sort(m_Ordered, {}, &AvatarItem::Rarity);

    Find<SettingsUI>()->OnSettingsOpened.Subscribe(this, &AvatarUI::OnSettingsOpened);
    Find<Avatars>()->OnAvatarUpdated.Subscribe(this, &AvatarUI::RefreshButton);
    m_Button.On("tapped", this, [this] { Open(true); });
    m_Close.OnClicked.Subscribe(this, [this] { Open(false); });
    m_ShowAvatar.OnToggled.Subscribe(this, [](bool show) { Find<Avatars>()->SetShowAvatar(show); });
    m_Tiles.On("chosen", this, [this](int index) {
        m_LastClicked = m_Ordered.at(index);
        RefreshTiles();
    });
}

void AvatarUI::OnSettingsOpened(bool open) {
    RefreshButton();
    m_Button.SetVisible(open);
    if (!open)
        Open(false);
}

void AvatarUI::Open(bool open) {
    m_View.SetVisible(open);
    if (open) {
        m_LastClicked = Find<Avatars>()->SelectedAvatar;
        m_ShowAvatar.SetOn(Avatars::ShowAvatar());
        RefreshTiles();
        const auto chosen = static_cast<int>(std::ranges::find(m_Ordered, m_LastClicked) - m_Ordered.begin());
        // Rounds up, so a part-filled last row counts: 9 avatars make (9 + 3) / 4 = 3 rows, and
        // the one at index 5 is in row 1.
        const auto rows = (static_cast<int>(m_Ordered.size()) + ItemsInRow - 1) / ItemsInRow;
        m_Tiles.ScrollToPosition(ScrollRectHelper::GetRowScrollPosition(chosen / ItemsInRow, rows));
    } else if (m_LastClicked) {
        // There is no pick until the panel has first been opened, so closing the settings before
        // that saves nothing.
        Find<Avatars>()->SetAvatar(*m_LastClicked, true);
    }
}

void AvatarUI::RefreshTiles() {
    std::vector<ui::Props> rows;
    for (const AvatarItem* avatar : m_Ordered)
        rows.push_back(Describe(*avatar).Set("locked", !avatar->IsOwned()).Set("selected", avatar == m_LastClicked));
    m_Tiles.SetRows(rows);
}

void AvatarUI::RefreshButton() {
    m_Button.Set("avatar", Describe(*Find<Avatars>()->SelectedAvatar));
}
