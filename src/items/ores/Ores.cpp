/*
 * Keeps a local amount for each ore id, filled from the account's data at login, and sends
 * additions to the server. Gains change the local map at once and are then saved, singly or as one
 * batch, while spending only lowers the local map.
 */
#include "items/ores/Ores.h"

#include "contract/GameStatics.h"
#include "contract/JsonText.h"
#include "session/gateway/BackendAPI.h"
#include "session/login/BackendAuthentication.h"

void Ores::OnCreate() {
    Find<BackendAuthentication>()->SubscribePayload(this, &Ores::OnAuthenticated);
}

void Ores::OnAuthenticated(const CombinedInfo& info) {
    // Another account's amounts must not stay behind when this one's record has no row for a kind.
    m_Amounts.clear();
    // The older user data is consulted only when the read-only record is absent. A record that is
    // there but can't be parsed counts as empty, and rows for ores outside the catalogue are
    // skipped.
    if (const auto record = info.FindReadOnlyData(GameStatics::KEY_ORES)) {
        for (const OreDataItem& row : ParseRecord<OresData>(*record).value_or(OresData()).Data) {
            if (GetOre(row.Id))
                m_Amounts[row.Id] = row.Value;
        }
    } else if (const auto legacy = info.FindUserData(GameStatics::KEY_ORES)) {
        TransferLegacyRecord(*legacy);
    }
}

void Ores::TransferLegacyRecord(std::string_view record) {
    const auto field = [](const std::string& entry, int index) {
        return GameStatics::ParseDataString(entry, index, 0, std::numeric_limits<int>::max(), 0);
    };
    for (const std::string& entry : GameStatics::SplitEntries(record))
        m_Amounts[field(entry, 0)] = field(entry, 1);
    // The rows are built from the catalogue, so every known ore is written, with 0 where the old
    // record had none, and unknown ids are not sent.
    OresData rows;
    for (const Ore& ore : GetOres())
        rows.Data.push_back({ore.Id, GetAmount(ore.Id)});
    SaveAddedOres(rows, true);
}

int Ores::GetAmount(int oreId) const {
    const auto found = m_Amounts.find(oreId);
    return found == m_Amounts.end() ? 0 : found->second;
}

// An ore outside the catalogue makes the price unpayable, and an empty price always passes.
bool Ores::HasEnoughOres(const std::vector<OrePrice>& price) const {
    return std::ranges::all_of(price,
                               [&](const OrePrice& row) { return GetOre(row.Id) && GetAmount(row.Id) >= row.Amount; });
}

void Ores::AddOres(int oreId, int amount, bool save) {
    if (amount <= 0 || !GetOre(oreId))
        return;
    m_Amounts[oreId] += amount;
    if (save)
        SaveAddedOres({{{oreId, amount}}}, false);
    else // A gain inside an opening that the server may still refuse must not count for a quest before it agrees.
        Find<BackendAPI>()->WhenAgreed({this, [this, amount] { OnOresObtained.Raise(amount); }});
}

void Ores::ObtainOreItems(const std::vector<OrePrice>& rewards) {
    OresData rows;
    for (const Ore& ore : GetOres()) {
        // Rewards that name the same ore are summed first: 2 and 3 of one ore become a single row
        // of 5. AddOres runs without a save, so the whole batch goes out in the one request after
        // the loop.
        int total = 0;
        for (const OrePrice& reward : rewards)
            total += reward.Id == ore.Id ? reward.Amount : 0;
        if (total <= 0)
            continue;
        rows.Data.push_back({ore.Id, total});
        AddOres(ore.Id, total, false);
    }
    SaveAddedOres(rows, false);
}

void Ores::SubtractOresLocal(const std::vector<OrePrice>& price) {
    for (const OrePrice& row : price) {
        if (GetOre(row.Id))
            m_Amounts[row.Id] = std::max(0, GetAmount(row.Id) - row.Amount);
    }
}

void Ores::SaveAddedOres(const OresData& rows, bool initial) {
    // Without rows there is neither a request nor an OnOresUpdated.
    if (rows.Data.empty())
        return;
    Find<BackendAPI>()->CloudAddOres(FormatRecord(rows), initial);
    OnOresUpdated.Raise();
}

Held Ores::Keep() {
    return KeepValue(this, &Ores::m_Amounts, [](Ores& self) { self.OnOresUpdated.Raise(); });
}
