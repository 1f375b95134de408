#include "modes/tower/TowerOfPower.h"

#include "contract/GameStatics.h"
#include "contract/ItemDataHolder.h"
#include "contract/JsonText.h"
#include "contract/ModeExperience.h"
#include "engine/text/Text.h"
#include "items/model/ItemStats.h"
#include "liveops/levels/Levels.h"
#include "modes/launch/ModeLoot.h"
#include "multiplayer/feed/EventFeed.h"
#include "session/gateway/BackendAPI.h"
#include "session/login/BackendAuthentication.h"

namespace {

constexpr int kFloorsWorthABoast = 10;

} // namespace

void TowerOfPower::OnCreate() {
    Find<BackendAuthentication>()->SubscribePayload(this, &TowerOfPower::OnAuthenticated);
}

void TowerOfPower::OnAuthenticated(const CombinedInfo& info) {
    FloorRecord = info.FindStatistic(GameStatics::KEY_TOWER_RECORD).value_or(0);
    const std::string floor = info.FindUserData(GameStatics::KEY_TOWER_CURRENT_FLOOR).value_or("");
    CurrentFloor = floor.empty() ? FirstFloor : Text::ParseInt(floor).value_or(0);
    const std::string bonuses = info.FindUserData(GameStatics::KEY_TOWER_BONUSES2).value_or("");
    BonusStats = ConvertToObscuredStats(ParseRecord<ItemDataHolder>(bonuses).value_or(ItemDataHolder{}));
}

void TowerOfPower::IncrementCurrentFloor() {
    // A floor below the first was played as the first, and the backend climbs from there too: counting up from
    // the unreadable 0 would replay the first floor while the backend already holds the second.
    CurrentFloor = std::max(FirstFloor, CurrentFloor) + 1;
    Find<BackendAPI>()->CloudIncrementTower();
    OnFloorReached.Raise(CurrentFloor);
}

void TowerOfPower::FinishTowerRun(Callback<const TowerRunFinishData&> onResult) {
    Find<BackendAPI>()->CloudFinishTower({this, [this, onResult](const CloudAnswer& answer) {
                                              onResult(EndRun(answer.GetIntText(FloorResp).value_or(0)));
                                          }});
}

TowerRunFinishData TowerOfPower::EndRun(int floor) {
    BonusStats = {};
    CurrentFloor = FirstFloor;
    FloorRecord = std::max(FloorRecord, floor);
    const int experience = Find<Levels>()->AddMatchExperience(ModeExperience::ForTower(floor));
    if (floor >= kFloorsWorthABoast)
        EventFeed::Boast(fmt::format(" climbed {} tower floors", floor));
    OnRunFinished.Raise(floor);
    return {floor, experience};
}

void TowerOfPower::RollRewards(int floor, Callback<const Obtainables&> onSuccess) const {
    ModeLoot::Roll({.Mode = GameMode::Tower, .Progression = floor}, std::move(onSuccess));
}

void TowerOfPower::AddKills(int kills) {
    m_UnsentKills += std::max(kills, 0);
    SaveKills();
}

void TowerOfPower::SaveKills() {
    if (m_UnsentKills <= 0)
        return;
    // The backend counts one report of at most so many kills a floor. What a report can't carry, and what one fails
    // to deliver, waits for the next, at the next floor's end or on leaving: held back for good, it would be lost.
    const int kills = std::min(m_UnsentKills, ModeExperience::MaxTowerKills);
    m_UnsentKills -= kills;
    const auto keep = [this, kills] { m_UnsentKills += kills; };
    Find<BackendAPI>()->CloudAddTowerKills(kills,
                                           {this,
                                            [keep](const CloudAnswer& answer) {
                                                if (!answer.IsSuccess())
                                                    keep();
                                            }},
                                           {this, [keep](const BackendError&) { keep(); }});
}

void TowerOfPower::AddNewBonusStats(const ObscuredStats& stats) {
    BonusStats.Add(stats);
    // The gateway sends the bonuses again after a failure, rather than this code: a call with a failure handler of its
    // own would no longer go out with a grant that carries it, and a refusal for good would be refused again without
    // end. Any later write of the key goes out after it, so the record that lands last is the latest.
    Find<BackendAPI>()->CloudUpdatePlayerData(
        GameStatics::KEY_TOWER_BONUSES2, FormatRecord(ConvertToDataHolder(BonusStats)),
        LogWrite(this, "[TowerOfPower] Tower save Success", "[TowerOfPower] Failed to Save bonuses"), {}, false);
}
