#pragma once

#include "contract/BackendRecords.h"
#include "contract/CurrencyType.h"
#include "contract/FunctionRecords.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "session/gateway/CloudAnswer.h"

#include <functional>
#include <optional>

class RequestQueue;
struct QueuedCall;

/// The arguments of a counted call, whose members go out in the order in which they were written.
using CallRecord = nlohmann::ordered_json;

/// Calls that travel inside another call, to take effect with it or not at all.
struct GatheredCalls {
    CallRecord Calls = CallRecord::array();
    std::vector<AnswerCallback> OnAnswers;
    /// What the gathered grants tell, to be told once the carrying call has been agreed to.
    std::vector<Callback<>> Announcements;

    /// Hands each call its answer, from the list that the carrying call answered with.
    void Deliver(const nlohmann::json& answers) const;
};

enum class MultiplayerState { Maintenance = 0, Offline = 1, Online = 2 };

/// The single road from the game to the backend. Callbacks are written `{this, &Class::Method}` or `{this, lambda}`,
/// run on a later frame, and are dropped with their owner.
///
/// A counted call is paced, applied in the order made and exactly once. It is sent again until it is answered, unless
/// it has a failure callback; so pass one only to tell the player, never to retry. The session ticket that goes with
/// it is the one current when it is sent; its other arguments are those of the call, since every counted call is
/// written to the outbox as it is made and so survives the end of the process, without its callbacks; only the openings
/// of chests and eggs die with it. A call that the server refuses for good ends with its failure callback or, lacking
/// one, with an empty answer.
class BackendAPI : public Component {
public:
    /// The catalog version that the login reads and purchases name.
    static constexpr const char* LiveCatalog = "Catalog-1";
    static constexpr int MaxLeaderboardResults = 100;
    static constexpr int RequestsToWait = 14;

    Event<const BackendError&> OnRequestFailed;
    Event<> OnTooManyRequests;
    /// The server has ended the session: the account logged in elsewhere, or the ticket ran out. Nothing more is sent
    /// until a new login.
    Event<> OnSessionRefused;
    /// The seconds that a caller waited for its answer, from the call.
    Event<double> OnAnswerWaited;

    BackendAPI();
    ~BackendAPI() override;

    /// The counted calls that have not ended yet.
    int GetDataRequests() const;
    /// `co_await api->RequestsFinished()`
    Wait RequestsFinished() const;
    /// Sends what is waiting without the pacing, as before quitting.
    void Hurry();
    /// For the login: counted calls are held back from `EndSession` until `BeginSession`.
    void BeginSession(const std::string& playerId);
    void EndSession();
    bool HasSession() const;

    /// A counted call of any server function.
    void Call(std::string function, CallRecord arguments, AnswerCallback onAnswer = {}, ErrorCallback onFailed = {});
    /// The same, for a function whose failure is an everyday matter: it is not sent again, and only `onFailed`, when
    /// given, hears of it.
    void CallQuietly(std::string function, CallRecord arguments, AnswerCallback onAnswer = {},
                     ErrorCallback onFailed = {});
    /// Runs `make` and hands back, instead of queuing them, the counted calls that it made. A call that reports its
    /// failure to the player is queued as usual.
    GatheredCalls GatherCalls(const std::function<void()>& make);
    /// Runs `announce` now or, while calls are being gathered, once the call that carries them has been agreed to:
    /// what a grant tells must not be heard of a grant that the server may still refuse.
    void WhenAgreed(Callback<> announce);
    /// A direct call: sent at once, neither counted nor sent again.
    void CallDirect(std::string operation, const nlohmann::json& arguments, AnswerCallback onAnswer = {},
                    ErrorCallback onFailed = {});

    /// A direct call whose result is a record.
    template <typename Record>
    void Read(std::string operation, const nlohmann::json& arguments, Callback<const Record&> onResult,
              ErrorCallback onFailed = {}) {
        CallDirect(std::move(operation), arguments, Parsing(std::move(onResult), onFailed), onFailed);
    }
    /// Hands an answer on as a record, for a counted call that has one.
    template <typename Record>
    AnswerCallback Parsing(Callback<const Record&> onResult, ErrorCallback onFailed) {
        return {this, [=](const CloudAnswer& answer) {
                    if (const std::optional<Record> record = answer.As<Record>())
                        onResult(*record);
                    else
                        onFailed({BackendErrorCode::InternalError, "The server's answer cannot be read"});
                }};
    }

    // Economy and rewards. Texts named `...Data` hold JSON.
    void CloudAddCurrency(const std::string& currencyKey, int amount);
    void CloudSubtractCurrency(const std::string& currencyKey, int amount);
    void CloudUpdateGatherable(const std::string& functionName, int amount, bool initial, bool add);
    void CloudAddChests(const std::string& chestData, bool initial);
    void CloudAddEggs(const std::string& eggData, bool initial);
    void CloudAddOres(const std::string& oresData, bool initial);
    /// Draws what the next chests hold; nothing is taken until `CloudSettleChests`.
    void CloudOpenChests(int chestId, int amount, AnswerCallback onAnswer);
    /// Takes the drawn chests with the game's grants of what they held, all in one change.
    void CloudSettleChests(int chestId, int amount, const GatheredCalls& grants, AnswerCallback onAnswer);
    /// The pet counts are asked for when the call is sent, so that they tell what is owned then.
    using PetCounts = std::function<std::pair<std::string, std::string>()>;
    void CloudOpenEggs(const std::string& eggId, int amount, PetCounts lockedAndUnlocked, AnswerCallback onAnswer);
    void CloudSettleEggs(const std::string& eggId, int amount, const GatheredCalls& grants, AnswerCallback onAnswer);
    void CloudRollLoot(const LootTableRequestData& request, AnswerCallback onAnswer);
    void CloudUnlockOrbs(const std::string& orbsData, AnswerCallback onAnswer = {});
    void CloudCraftOrb(int orbId, AnswerCallback onAnswer);
    void CloudUnlockSkills(const std::vector<int>& skillIds);
    /// Takes the shards with the game's unlock of the skill that they bought, in one change.
    void CloudPurchaseSkill(int rarity, const GatheredCalls& unlock, AnswerCallback onAnswer);
    void CloudUnlockPets(const std::string& petsData, bool initial);
    void CloudLevelUpPet(int petId, int petRarity, AnswerCallback onAnswer);
    void CloudClaimLevelReward(int rewardIndex, bool premiumReward, AnswerCallback onAnswer);
    void CloudClaimDailyReward(int streak, Callback<bool> onAnswer);
    /// Marks the claim with the game's grant of the reward, in one change.
    void CloudClaimAdventureRegionReward(int regionId, const GatheredCalls& grant, AnswerCallback onAnswer);
    void CloudClaimTimedQuests(const std::vector<int>& questIds, bool dailyQuests, AnswerCallback onAnswer);
    void CloudShouldResetTimedContent(AnswerCallback onAnswer);
    void CloudWatchDailyAd(Callback<bool> onAnswer);
    void PurchaseItem(const std::string& itemId, int clientPrice, CurrencyType type, AnswerCallback onPurchased,
                      ErrorCallback onFailed);

    // Match results and progress.
    void CloudFinishAdventureLevel(int oldStars, int newStars, int levelNum, bool win);
    void CloudFinishChallenge(int challengeNum, bool win, int difficulty);
    void CloudFinishGodFight(int fightId, bool win);
    void CloudFinishRaid(int room, int raidNum);
    /// `currentRun` is read as the call is sent, and again at each sending after a failure.
    void CloudFinishDraftRun(std::function<DraftRunData()> currentRun, AnswerCallback onAnswer);
    void CloudIncrementTower();
    void CloudAddTowerKills(int kills, AnswerCallback onAnswer, ErrorCallback onFailed);
    void CloudFinishTower(AnswerCallback onAnswer);
    void CloudWinRankedPvPMatch(const std::string& loserId, const MatchData& matchData, int gameMode);
    void CloudSetPvPResult(int result);
    void CloudBeginRankedBotPvPMatch(int botElo, const std::string& botName, int gameMode);
    void CloudEndRankedBotPvPMatch(int botElo, const MatchData& matchData, bool won, int gameMode);

    // The player's records. In a write of many keys, no value deletes the key.
    using DataChanges = std::map<std::string, std::optional<std::string>>;
    void SaveUserData(const std::string& key, const std::string& value);
    void SaveReadOnlyData(const std::string& key, const std::string& value);
    void CloudUpdatePlayerData(const std::string& key, const std::string& value, AnswerCallback onSaved,
                               ErrorCallback onFailed, bool readOnly);
    void CloudUpdatePlayerDataMany(const DataChanges& data, AnswerCallback onSaved, ErrorCallback onFailed,
                                   bool readOnly);
    void CloudUpdateStatistics(const std::string& statisticsName, int value);
    /// The result's "response" holds the server's date as text.
    void CloudGetServerDate(AnswerCallback onAnswer, ErrorCallback onFailed);
    /// The server keeps the player's entity object "DisplayName" in step.
    void SetDisplayName(const std::string& displayName, Callback<const DisplayNameResult&> onSet,
                        ErrorCallback onFailed);
    void SetPlayerAvatarURL(const std::string& url);

    // Direct reads.
    void GetUserInventory(Callback<const InventoryResult&> onResult, ErrorCallback onFailed = {});
    void GetPlayerStatistic(const std::string& statisticName, Callback<const StatisticsResult&> onResult,
                            ErrorCallback onFailed = {});
    void GetUserReadOnlyData(const std::string& backendId, const std::vector<std::string>& keys,
                             Callback<const DataResult&> onResult, ErrorCallback onFailed = {});
    void GetTitleData(const std::vector<std::string>& keys, Callback<const DataResult&> onResult,
                      ErrorCallback onFailed = {});
    void GetPlayerProfile(const std::string& backendId, Callback<const PlayerProfile&> onResult,
                          ErrorCallback onFailed = {});
    void GetAccountInfo(const std::string& displayName, Callback<const UserAccountInfo&> onResult,
                        ErrorCallback onFailed = {});
    void GetLeaderboardResult(const std::string& leaderboardName, Callback<const LeaderboardResult&> onResult,
                              ErrorCallback onFailed = {});
    void GetFriendLeaderboardResult(const std::string& leaderboardName, Callback<const LeaderboardResult&> onResult,
                                    ErrorCallback onFailed = {});
    /// Title data without the state answers nothing at all.
    void FetchMultiplayerState(Callback<MultiplayerState> onState, ErrorCallback onFailed = {});

    /// Writes a player event, if there is a login. `onDone` learns whether it was written.
    static void SendEvent(const std::string& title, const std::string& details, Callback<bool> onDone = {});
    static void WritePlayerEvent(const std::string& name, const nlohmann::json& body, Callback<bool> onDone = {});

private:
    friend class BackendInventoryAPI;

    void OnCreate() override;
    void OnUpdate() override;

    void Enqueue(QueuedCall call);
    /// A call whose effect the player has been shown, although someone takes its answer; when ungated, even an answer
    /// that refuses the session.
    void CallWithEffectShown(std::string function, CallRecord arguments, AnswerCallback onAnswer,
                             bool isUngated = false);
    /// A call with an answer to wait for, whose arguments are made when it is sent.
    void CallWithArgumentsAtSending(std::string function, std::function<CallRecord()> arguments,
                                    AnswerCallback onAnswer, bool isKept = true);
    /// A call whose caller is answered even when the answer refuses the session; the arguments, when given, are made
    /// when it is sent.
    void CallUngated(std::string function, CallRecord arguments, AnswerCallback onAnswer,
                     std::function<CallRecord()> argumentsAtSending = {});
    /// A draw or a settling of chests or eggs, which ends with the process.
    void CallOpening(std::string function, CallRecord arguments, AnswerCallback onAnswer);
    AnswerCallback ReadingSuccess(Callback<bool> onAnswer);

    std::unique_ptr<RequestQueue> m_Queue;
    std::optional<GatheredCalls> m_Gathered;
};
