/*
 * Carries a challenge from its launch to its rewards and keeps the record of completed quests.
 * Launch notes the opponent and difficulty before loading the match, and CollectWin uses them to
 * roll loot and add a prize still due. The record maps an opponent's id to quest ids. It is
 * rebuilt from the login data and saved back whole as text, so LoadChallengeQuestsData and
 * GetBackendQuestsString must agree on the format.
 */
#include "modes/challenge/QuickChallenge.h"

#include "contract/GameStatics.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Text.h"
#include "modes/launch/ModeLoot.h"
#include "session/gateway/BackendAPI.h"
#include "session/login/BackendAuthentication.h"
#include "session/startup/SceneLoader.h"
#include "session/startup/SceneNames.h"

#include <algorithm>

bool QuickChallenge::IsOpponent(std::string_view className) {
    return std::ranges::count(ChallengeCatalog::Get().Opponents, className, &ChallengeOpponentData::ClassName) > 0;
}

void QuickChallenge::OnCreate() {
    Find<BackendAuthentication>()->SubscribePayload(this, &QuickChallenge::LoadChallengeQuestsData);
    Scenes::OnLoaded().Subscribe(this, &QuickChallenge::OnSceneLoaded);
}

void QuickChallenge::OnSceneLoaded(const std::string& scene) {
    // If another scene loads between the match and the menu, the flag is set there, where the
    // previous scene is still the match. Testing again at the menu would see the scene in between
    // and lose it.
    if (scene != SceneNames::MainMenu)
        RETURNED_FROM_CHALLENGE = SceneLoader::PreviousSceneName() == kSceneName;
}

void QuickChallenge::LoadChallengeQuestsData(const CombinedInfo& info) {
    // A later payload replaces the record instead of adding to it.
    m_QuestsMap.clear();
    const std::string record = info.FindReadOnlyData(GameStatics::KEY_CHALLENGE).value_or("");
    for (const std::string& entry : GameStatics::SplitEntries(record)) {
        const std::vector<std::string> fields = GameStatics::SplitFields(entry);
        // An entry with fewer than two fields, or whose id isn't a number, is skipped, and the
        // rest still load.
        const std::optional<int> opponentId = fields.size() > 1 ? Text::ParseInt(fields[0]) : std::nullopt;
        if (!opponentId)
            continue;
        for (const int questId : GameStatics::ParseDataString(fields[1]))
            RecordQuest(*opponentId, questId);
    }
}

void QuickChallenge::Launch(const ChallengeOpponentData& opponent, Difficulty difficulty) {
    m_LaunchedOpponent = opponent.ClassName;
    m_Difficulty = difficulty;
    SceneLoader::LoadScene(kSceneName);
}

const ChallengeOpponentData& QuickChallenge::GetLaunchedOpponent() const {
    const std::vector<ChallengeOpponentData>& opponents = ChallengeCatalog::Get().Opponents;
    const auto launched = std::ranges::find(opponents, m_LaunchedOpponent, &ChallengeOpponentData::ClassName);
    // A name that no opponent bears falls back to the first: the match has no fighter to spawn for none.
    return launched != opponents.end() ? *launched : opponents.front();
}

bool QuickChallenge::IsQuestCompleted(const ChallengeQuest& quest, int opponentId) const {
    // An opponent without an entry has completed nothing.
    const std::vector<int>* completed = m_QuestsMap.Find(opponentId);
    return completed && std::ranges::count(*completed, quest.Id) > 0;
}

bool QuickChallenge::RecordQuest(int opponentId, int questId) {
    // The lookup creates an empty list for an opponent's first quest.
    std::vector<int>& completed = m_QuestsMap[opponentId];
    if (std::ranges::count(completed, questId) > 0)
        return false;
    completed.push_back(questId);
    return true;
}

void QuickChallenge::CollectWin(Callback<const Obtainables&> onSuccess) {
    const ChallengeQuest* quest = ChallengeCatalog::Get().GetQuest(m_Difficulty);
    const int opponentId = GetLaunchedOpponent().Id;
    // Settled before the roll, because a prize takes up one of the reward places.
    const bool hasPrize = quest && !IsQuestCompleted(*quest, opponentId);
    // The quest is saved only once the loot is there, so that quitting during the roll can't forfeit its prize.
    const auto onRolled = [=, this](Obtainables rewards) {
        // RecordQuest checks again when the roll answers: if two rolls overlap, only the first to
        // finish adds the prize and saves.
        if (hasPrize && RecordQuest(opponentId, quest->Id)) {
            Find<BackendAPI>()->SaveReadOnlyData(GameStatics::KEY_CHALLENGE, GetBackendQuestsString());
            rewards.insert(rewards.begin(), quest->Reward);
        }
        onSuccess(rewards);
    };
    // hasPrize counts as 1 or 0 in the subtraction. With a maximum of 4, a due prize leaves 3 to
    // roll and brings the total back to at most 4.
    ModeLoot::Roll({.Mode = GameMode::Challenge,
                    .TableId = opponentId,
                    .Difficulty = m_Difficulty,
                    .MaxRewards = LootTables::MaxRewards - hasPrize},
                   {this, onRolled});
}

std::string QuickChallenge::GetBackendQuestsString() const {
    using namespace GameStatics;
    std::string record;
    // Each entry, the last included, ends with EntrySplitKey. Opponent 0 with quests 0 and 2
    // becomes its id, DataSplitKey, the list of 0 and 2, then EntrySplitKey.
    for (const auto& [opponentId, questIds] : m_QuestsMap)
        record += fmt::format("{}{}{}{}", opponentId, DataSplitKey, FormatList(questIds), EntrySplitKey);
    return record;
}
