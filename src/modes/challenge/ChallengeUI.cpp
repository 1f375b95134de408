/*
 * Fills the shared mode page with the challenge's opponents. An opponent's index in the catalog
 * runs through all of it: GetEntries sets the order, and OnSelected, GetDetails and Launch receive
 * the index back. The chosen difficulty is kept in m_Difficulty and shapes the details and the
 * launch. QuickChallenge runs the match, and OnStart shows the page again after it.
 */
#include "modes/challenge/ChallengeUI.h"

#include "ai/entity/AIEntityTemplate.h"
#include "engine/core/Enum.h"
#include "engine/platform/Prefs.h"
#include "foundation/text/SpriteAssetUtility.h"
#include "liveops/levels/Levels.h"
#include "modes/adventure/map/AdventureUI.h"
#include "modes/challenge/QuickChallenge.h"
#include "modes/launch/ModeLoot.h"
#include "rewards/currency/Tickets.h"
#include "rewards/tile/LootItemUI.h"
#include "skills/SkillEnums.h"

namespace {

// Saved on the player's device: under a different key, the first-opening ticket would be given
// again.
constexpr const char* FirstOpenSaveKey = "chui_fo";

const ChallengeOpponentData& GetOpponent(int index) {
    return ChallengeCatalog::Get().Opponents.at(index);
}

// Neutral gives nothing, so an opponent without a SubType shows one type. The trailing space keeps
// two types apart when GetEntries joins them.
std::string DescribeType(SkillType type) {
    return type == SkillType::Neutral ? "" : SpriteAssetUtility::GetSkillIcon(type) + EnumName(type) + " ";
}

} // namespace

ChallengeUI::ChallengeUI()
    : ModePageUI(GameMode::Challenge, QuickChallenge::TicketCost, "modes/challenge/ChallengeUI.qml") {}

void ChallengeUI::OnCreate() {
    ModePageUI::OnCreate();
    m_DifficultySelector.OnItemSelected.Subscribe(this, [this](Difficulty difficulty) {
        // Stored even while the page is hidden; only the redraw depends on its being visible.
        m_Difficulty = difficulty;
        if (m_View.IsVisible())
            RefreshDetails();
    });
    OnOpened.Subscribe(this, [this](bool open, BackPressMono&) {
        if (open)
            OnShown();
    });
    // IsLaunchOffered depends on the number of tickets, so a visible page is refreshed when it
    // changes.
    Find<Tickets>()->OnTicketsUpdated.Subscribe(this, [this](int) {
        if (m_View.IsVisible())
            RefreshDetails();
    });
}

void ChallengeUI::OnStart() {
    if (QuickChallenge::RETURNED_FROM_CHALLENGE)
        Show(true);
}

void ChallengeUI::OnShown() {
    // The mode's unlock notice is given over the adventure's map.
    if (const Ref<AdventureUI> map = Find<AdventureUI>(); map->IsOpen())
        map->ForceOpen(false);
}

void ChallengeUI::OnUnlockConfirmed() {
    // Gives this way in the first-opening ticket as well. The saved key makes a repeated call give
    // nothing.
    OnOpening();
    // It raises its open event as any opening does: the back key closes only pages that announced themselves, and
    // would otherwise pass over this one.
    Show(true);
}

void ChallengeUI::OnOpening() {
    // Zero stands for a page not opened before, and the 1 written below ends the gift for good.
    if (Prefs::GetInt(FirstOpenSaveKey) == 0) {
        Prefs::SetInt(FirstOpenSaveKey, 1);
        Find<Tickets>()->AddTickets(1, true);
    }
}

std::vector<ModePageEntry> ChallengeUI::GetEntries() const {
    std::vector<ModePageEntry> entries;
    for (const ChallengeOpponentData& opponent : ChallengeCatalog::Get().Opponents) {
        entries.push_back({opponent.ClassName, opponent.Fighter->GetHeadSprite(), opponent.GetLevelToUnlock(),
                           DescribeType(opponent.MainType) + DescribeType(opponent.SubType)});
    }
    return entries;
}

int ChallengeUI::GetFirstSelection() const {
    // The Id serves as an index, since both count from 0 in the catalog's order.
    return ChallengeCatalog::Get().GetLastUnlocked(Find<Levels>()->GetLevel()).Id;
}

void ChallengeUI::OnSelected(int index) {
    m_DifficultySelector.Setup(EnumValues<Difficulty>());
    std::vector<ui::Props> rows;
    // The quests are the same for every opponent; only "completed" differs, with the index passed
    // as the opponent's id.
    for (const ChallengeQuest& quest : ChallengeCatalog::Get().Quests) {
        rows.push_back(LootItemUI::Row(*quest.Reward)
                           .Set("description", quest.Description)
                           .Set("completed", Find<QuickChallenge>()->IsQuestCompleted(quest, index)));
    }
    m_Quests.SetRows(rows);
}

// The opponent's sprite is repeated once per enemy, so a difficulty of value 1 shows two figures.
// The loot table is chosen by opponent index and difficulty, as in QuickChallenge::CollectWin, and
// the two have to stay in step for the preview to match the roll.
ModePageDetails ChallengeUI::GetDetails(int index) const {
    return {.Description = {},
            .Backdrop = "backdrops/arena",
            .Figures =
                std::vector(QuickChallenge::GetEnemiesCount(m_Difficulty), GetOpponent(index).Fighter->GetSprite()),
            .Note = ModeLoot::GetLootRateText(m_Difficulty),
            .Loot = PossibleLootUI::FromTable(EnumName(GameMode::Challenge), std::to_string(index),
                                              static_cast<int>(m_Difficulty))};
}

bool ChallengeUI::IsLaunchOffered() const {
    // Enough only because TicketCost is 1; a higher cost would need comparing here.
    return Find<Tickets>()->CurrentTickets > 0;
}

std::vector<std::string> ChallengeUI::GetHelp() const {
    return {"Challenge different opponents for loot and glory. Rules are similar to PvP matches.",
            "Opponents can be unlocked by leveling up.",
            "Face two opponents in hard difficulty to increase your loot rate."};
}

// Takes no ticket itself: the cost was handed to ModePageUI in the constructor.
void ChallengeUI::Launch(int index) {
    Find<QuickChallenge>()->Launch(GetOpponent(index), m_Difficulty);
}
