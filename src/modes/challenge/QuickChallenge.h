#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/scene/Component.h"
#include "modes/challenge/ChallengeCatalog.h"

struct CombinedInfo;

/// The challenge being fought, and the quests that the player has completed against each opponent.
class QuickChallenge : public Component {
public:
    static constexpr const char* kSceneName = "Game_QuickChallenge";
    static constexpr int TicketCost = 1;
    /// Whether the last scene change started from the challenge match; the menu's load leaves it as it was.
    static inline bool RETURNED_FROM_CHALLENGE = false;

    static bool IsOpponent(std::string_view className);
    static int GetEnemiesCount(Difficulty difficulty) { return static_cast<int>(difficulty) + 1; }

    void Launch(const ChallengeOpponentData& opponent, Difficulty difficulty);
    const ChallengeOpponentData& GetLaunchedOpponent() const;
    Difficulty GetLaunchedDifficulty() const { return m_Difficulty; }

    bool IsQuestCompleted(const ChallengeQuest& quest, int opponentId) const;
    /// Records a win in the launched challenge. Answers with its quest's reward, the first time, and the rolled loot.
    void CollectWin(Callback<const Obtainables&> onSuccess);
    std::string GetBackendQuestsString() const;

private:
    void OnCreate() override;
    void OnSceneLoaded(const std::string& scene);
    void LoadChallengeQuestsData(const CombinedInfo& info);
    /// False when it was on record already.
    bool RecordQuest(int opponentId, int questId);

    OrderedMap<int, std::vector<int>> m_QuestsMap;
    /// The class name of the launched opponent.
    std::string m_LaunchedOpponent = "Warrior";
    Difficulty m_Difficulty = Difficulty::Normal;
};
