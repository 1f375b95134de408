/*
 * Keeps the companions that the player owns and the few that are selected. Login fills both;
 * afterwards new companions are appended and granted through the backend, and each change of
 * selection made through the public methods is saved and announced. m_Selected points into
 * m_Companions, a deque: adding or removing at its end leaves references to the other entries
 * valid, which the selection depends on. Methods that take a CompanionData look up the owned entry
 * first, since the argument may be a copy.
 */
#include "hero/companions/CompanionsData.h"

#include "contract/GameStatics.h"
#include "contract/ItemPrices.h"
#include "contract/ItemRecords.h"
#include "contract/JsonText.h"
#include "engine/core/Log.h"
#include "foundation/settings/NewUIHelper.h"
#include "hero/companions/Companions.h"
#include "items/model/CatalogKinds.h"
#include "multiplayer/feed/EventFeed.h"

#include "rewards/currency/PlayerCurrency.h"
#include "session/gateway/BackendInventoryAPI.h"
#include "session/login/BackendAuthentication.h"
#include <memory>

namespace {

/// 1 when no level is stored, and 0 when what is stored is not a number. A level beyond the price and skill tables,
/// which only a damaged record holds, is read as the highest.
int ReadLevel(const ItemInstance& instance) {
    const std::optional<std::string> stored = FindText(instance.CustomData, GameStatics::KEY_LEVEL);
    if (!stored || stored->empty())
        return 1;
    // The lower bound also turns a negative stored level into 0.
    return std::clamp(instance.GetInt(GameStatics::KEY_LEVEL, 0), 0, ItemPrices::kMaxCompanionLevel);
}

} // namespace

CompanionsData::CompanionsData() : m_SelectionRecord("e_csdda", GameStatics::KEY_COMPANIONS) {}

void CompanionsData::OnCreate() {
    Find<BackendAuthentication>()->SubscribePayload(this, &CompanionsData::OnAuthenticated);
}

void CompanionsData::OnAuthenticated(const CombinedInfo& info) {
    // The selection goes first, since its pointers lead into the list cleared next.
    m_Selected.clear();
    m_Companions.clear();
    for (const ItemInstance& instance : info.UserInventory) {
        const Companion* kind = Find<Companions>()->GetCompanion(instance.ItemId);
        const int level = ReadLevel(instance);
        // Items that are not companions have no kind and are passed over. Of several instances of
        // one companion only the first is kept, with its level and instance id.
        if (kind && !IsOwned(instance.ItemId))
            m_Companions.push_back({kind, level, instance.ItemInstanceId});
    }
    // Has to wait until the owned list is complete, because ids that are not owned are dropped.
    // SetSelection then saves the record again without them.
    if (const std::string selection = m_SelectionRecord.Load(); !selection.empty())
        SetSelection(ParseRecord<SelectedCompanionsData>(selection).value_or(SelectedCompanionsData()).Ids);
    OnLoaded.Raise();
}

bool CompanionsData::AreCompanionsEnabled(GameMode mode) {
    return mode == GameMode::Adventure || mode == GameMode::Tower || mode == GameMode::Raid ||
           mode == GameMode::GodFight;
}

std::vector<const CompanionData*> CompanionsData::GetCompanions() const {
    std::vector<const CompanionData*> companions;
    // The loop variable is a reference, so these are the addresses of the owned entries and not of
    // copies.
    for (const CompanionData& companion : m_Companions)
        companions.push_back(&companion);
    return companions;
}

const CompanionData* CompanionsData::GetCompanionData(std::string_view id) const {
    const auto found =
        std::ranges::find_if(m_Companions, [&](const CompanionData& owned) { return owned.Companion->GetId() == id; });
    return found == m_Companions.end() ? nullptr : &*found;
}

CompanionData* CompanionsData::Owned(std::string_view id) {
    // Shares the const lookup; the entries are not const in this non-const method, so the caller
    // may change them.
    return const_cast<CompanionData*>(GetCompanionData(id));
}

bool CompanionsData::HasNewCompanions() const {
    return std::ranges::any_of(
        m_Companions, [](const CompanionData& owned) { return NewUIHelper::IsNewItem(owned.Companion->GetId()); });
}

std::vector<const Companion*> CompanionsData::GetChestRewards(Rarity rarity, const Obtainables& rolledRewards) const {
    std::vector<const Companion*> candidates;
    for (const Companion& kind : Find<Companions>()->AllCompanions()) {
        if (kind.IsChestReward && CatalogKinds::CanStillDrop(kind, rarity, rolledRewards))
            candidates.push_back(&kind);
    }
    return candidates;
}

bool CompanionsData::AddCompanion(const Companion& reward) {
    const std::string id = reward.GetId();
    if (IsOwned(id)) {
        Log::Warning("[Inventory] AddItem: {} - already added", reward.Name);
        return false;
    }
    // A reward may hold the designers' version of the kind, without the catalog's numbers.
    const Companion* kind = Find<Companions>()->GetCompanion(id);
    // Starts at level 1 without an instance id. The entry is added before the request goes out, so
    // that OnItemsAdded finds it when the answer comes.
    m_Companions.push_back({kind});
    NewUIHelper::SetItemAsNew(id);
    Find<BackendInventoryAPI>()->AddItems({id}, {this, &CompanionsData::OnItemsAdded});
    OnCompanionAdded.Raise(m_Companions.back());
    EventFeed::Announce(" found companion ", kind->Name, kind->Rarity);
    return true;
}

void CompanionsData::OnItemsAdded(const GrantedItems& granted) {
    for (const ItemInstance& instance : granted.Items) {
        // Looked up by id, since a login may have rebuilt the list since the request.
        if (CompanionData* companion = Owned(instance.ItemId))
            companion->ItemInstanceId = instance.ItemInstanceId;
    }
}

void CompanionsData::UpgradeCompanionLevel(const CompanionData& companion, Callback<bool> onResult) {
    Start(Upgrade(companion, std::move(onResult)));
}

// The companion is taken by value, because the routine can be suspended and a reference from the
// caller might not last that long.
Routine CompanionsData::Upgrade(CompanionData before, Callback<bool> onResult) {
    const std::string id = before.Companion->GetId();
    // A companion just won has no instance id until "addItems" has answered: asked for at once, the server could
    // only refuse, and the player would be told the upgrade failed although nothing was wrong.
    if (before.ItemInstanceId.empty())
        co_await Find<BackendAPI>()->RequestsFinished();
    // Checked after the wait, during which a login may have replaced the list.
    if (!IsOwned(id)) {
        onResult(false);
        co_return;
    }
    // What is sent is the companion as it stands when the request goes out, so that a step asked for behind another
    // one starts from the level that the first has reached; it is also what the answer applies.
    const auto sent = std::make_shared<CompanionData>(before);
    // The shared copy links the two callbacks: this one fills it when the request leaves, and
    // apply reads it when the answer comes. Of two upgrades asked for at level 3, the first sends
    // 3 and sets 4, and the second then sends 4 and sets 5, if both succeed and the highest level
    // allows.
    const auto atSending = [this, id, sent] {
        if (const CompanionData* companion = Owned(id))
            *sent = *companion;
        return *sent;
    };
    const auto apply = [this, id, sent, onResult](bool success) {
        // Gold and level change only on success and while the companion is still owned; the caller
        // hears the result either way.
        if (CompanionData* companion = Owned(id); companion && success) {
            Find<PlayerCurrency>()->Decrease(sent->GetLevelUpPrice(), CurrencyType::Soft, false);
            // Counted from the level that was sent, so the result is one above it, up to the
            // highest, whatever the entry held meanwhile.
            companion->Level = sent->Level;
            companion->UpgradeLevel();
        }
        onResult(success);
    };
    Find<BackendInventoryAPI>()->UpgradeCompanionLevel(atSending, {this, apply});
}

std::vector<int> CompanionsData::GetSelectedCompanionIds() const {
    std::vector<int> numbers;
    for (const CompanionData* companion : m_Selected)
        numbers.push_back(companion->Companion->Id);
    return numbers;
}

const CompanionData* CompanionsData::GetSelectedCompanionData(std::string_view templateId) const {
    const auto found = std::ranges::find_if(
        m_Selected, [&](const CompanionData* selected) { return selected->Companion->TemplateId == templateId; });
    return found == m_Selected.end() ? nullptr : *found;
}

bool CompanionsData::IsSelected(const CompanionData& companion) const {
    // Compares the kinds' numbers and not addresses, so a copy of a selected companion counts as
    // selected too.
    return std::ranges::count(GetSelectedCompanionIds(), companion.Companion->Id) > 0;
}

bool CompanionsData::TryAppend(const CompanionData* owned) {
    // Refuses a companion that is not owned, one selected already, and any beyond MaxSelected. The
    // null check must come first, as IsSelected takes a reference.
    if (!owned || IsSelected(*owned) || m_Selected.size() >= MaxSelected)
        return false;
    m_Selected.push_back(owned);
    return true;
}

bool CompanionsData::SelectCompanion(const CompanionData& companion) {
    // Selects the owned entry and not the argument, whose address may not outlive the call.
    if (!TryAppend(GetCompanionData(*companion.Companion)))
        return false;
    OnSelectionChanged();
    return true;
}

bool CompanionsData::AbandonCompanion(const CompanionData& companion) {
    // A companion that is not owned is looked up as null, which is never in the selection, so it
    // ends here too.
    if (std::ranges::find(m_Selected, GetCompanionData(*companion.Companion)) == m_Selected.end())
        return false;
    Log::Info("[CompanionsData] AbandonCompanion: {}", companion.Companion->GetId());
    return RemoveSelected(companion);
}

bool CompanionsData::AbandonLastCompanion() {
    // Passes the entry itself, which lives in m_Companions and so outlasts its removal from the
    // selection.
    return !m_Selected.empty() && RemoveSelected(*m_Selected.back());
}

bool CompanionsData::RemoveSelected(const CompanionData& companion) {
    // Only the pointer goes; the companion stays owned.
    std::erase(m_Selected, GetCompanionData(*companion.Companion));
    OnSelectionChanged();
    return true;
}

void CompanionsData::ReplaceCompanions(const std::vector<int>& numbers) {
    std::vector<std::string> ids;
    for (const int number : numbers)
        ids.push_back(ItemCatalog::kCompanionPrefix + std::to_string(number));
    // An empty list leaves the selection alone, so a build without companions, such as one
    // converted from the older format, does not clear it.
    if (!ids.empty())
        SetSelection(ids);
}

void CompanionsData::SetSelection(const std::vector<std::string>& ids) {
    m_Selected.clear();
    // The order of the ids is kept, and once MaxSelected is reached the rest are ignored. Using
    // TryAppend instead of SelectCompanion saves and announces the result once, not for each
    // companion.
    for (const std::string& id : ids)
        TryAppend(GetCompanionData(id));
    OnSelectionChanged();
}

void CompanionsData::OnSelectionChanged() {
    SelectedCompanionsData record;
    for (const CompanionData* companion : m_Selected)
        record.Ids.push_back(companion->Companion->GetId());
    m_SelectionRecord.Save(FormatRecord(record));
    OnSelectedCompanionsUpdated.Raise();
}

// Companions are only ever added at the end, and the selection points into the list, so the list is cut back or
// filled up again at its end rather than copied whole.
Held CompanionsData::Keep() {
    // The selection is kept as positions, because an entry that is removed and added again may
    // have another address.
    struct Kept {
        std::vector<CompanionData> Companions;
        std::vector<size_t> Selected;
    };
    Kept now{std::vector(m_Companions.begin(), m_Companions.end()), {}};
    // The projection compares addresses: a companion that stands third in the list is kept as 2.
    for (const CompanionData* companion : m_Selected)
        now.Selected.push_back(static_cast<size_t>(
            std::ranges::find(m_Companions, companion, [](const CompanionData& owned) { return &owned; }) -
            m_Companions.begin()));
    // The callbacks may run after this component is gone, hence the check of the reference in
    // both.
    const Ref<CompanionsData> self(this);
    return Held::Of(
        std::move(now),
        [self](const Kept& kept) {
            if (!self)
                return;
            std::deque<CompanionData>& companions = self->m_Companions;
            // Going back from 5 companions to 3 removes two; going from 3 to 5 appends the kept
            // entries 3 and 4. Entries present on both sides are not touched and keep their
            // address and present values.
            while (companions.size() > kept.Companions.size())
                companions.pop_back();
            while (companions.size() < kept.Companions.size())
                companions.push_back(kept.Companions[companions.size()]);
            // Rebuilt only after the list has its old length, since the positions must exist.
            // Clearing it first would not help: the pointers to removed entries are dropped here
            // before anything reads them.
            self->m_Selected.clear();
            for (const size_t index : kept.Selected)
                self->m_Selected.push_back(&companions[index]);
            self->OnLoaded.Raise();
        },
        [self](const Kept& before, const Kept& after) {
            if (!self)
                return;
            // What was gained went at the end, after whatever was added meanwhile.
            std::deque<CompanionData>& companions = self->m_Companions;
            // Taken before the loop makes the list longer. With 3 companions before, 5 after and 4
            // now, the shift is 1: the gained entries 3 and 4 land at 4 and 5, and a selected
            // position 3 then means 4.
            const size_t shift = companions.size() - before.Companions.size();
            for (size_t index = before.Companions.size(); index < after.Companions.size(); ++index)
                companions.push_back(after.Companions[index]);
            for (const size_t index : after.Selected) {
                // Only companions gained in between are selected again, and only while the
                // selection is shorter than it was afterwards, so choices made meanwhile stay.
                if (index >= before.Companions.size() && self->m_Selected.size() < after.Selected.size())
                    self->m_Selected.push_back(&companions[index + shift]);
            }
            self->OnLoaded.Raise();
        });
}
