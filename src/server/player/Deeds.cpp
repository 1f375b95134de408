/*
 * Gathers a player's name, records and beaten rivals from what is stored about them, and keeps the
 * best draft wave that this reads.
 */
#include "server/player/Deeds.h"

#include "contract/GameStatics.h"
#include "contract/JsonText.h"
#include "contract/PvpMatchLog.h"

namespace server {
namespace {

constexpr const char* kBestDraftWave = "draft_best_wave";

} // namespace

Deeds Deeds::Of(const Player& player) {
    Deeds deeds{player.GetProfile().DisplayName, player.Statistics().Get(GameStatics::KEY_TOWER_RECORD),
                player.InternalData().GetInt(kBestDraftWave)};
    // A history that is missing or cannot be parsed counts as one without matches.
    const auto history = ParseRecord<PvpMatchLogsData>(player.ReadOnlyData().Get(GameStatics::KEY_PVP_LOGS));
    for (const PvpMatchLog& log : history.value_or(PvpMatchLogsData{}).Logs) {
        if (log.Winner == player.Id())
            deeds.BeatenRivals.insert(log.MatchData.LoserName);
    }
    return deeds;
}

void Deeds::RecordDraftWave(const Player& player, int wave) {
    Records records = player.InternalData();
    // With 7 stored, a wave of 5 or 7 writes nothing and 9 replaces it.
    if (records.GetInt(kBestDraftWave) < wave)
        records.SetInt(kBestDraftWave, wave);
}

} // namespace server
