/*
 * Runs the hatchery panel through three phases: the nest shows a prepared egg, a click starts a
 * coroutine that requests the contents while the cracking plays, and the result stays until the
 * player continues. m_Phase decides which clicks count, m_PreparedEgg names the kind to open, and
 * m_Result hands the answer from the callback of Eggs to the waiting coroutine. Continuing
 * prepares the next owned egg or closes the panel when none is left.
 */
#include "rewards/eggs/EggHatchUI.h"

#include "rewards/eggs/EggTrackers.h"

#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "foundation/audio/GameAudio.h"
#include "foundation/popups/ProcessPanelUI.h"
#include "foundation/popups/TimedPopupUI.h"
#include "foundation/transitions/TransitionID.h"
#include "foundation/transitions/UITransition.h"
#include "hero/menu/CharacterUI.h"
#include "hero/pets/Pet.h"
#include "hero/pets/PetShards.h"
#include "hero/skills/SkillRarity.h"
#include "rewards/currency/CurrencyUIHelper.h"
#include "rewards/obtainables/ContainerItems.h"
#include "rewards/presentation/BackendWait.h"
#include "session/gateway/BackendAPI.h"

#include <fmt/format.h>

namespace {

constexpr int kSeveralEggs = 5;
constexpr float kCrackStageSeconds = 0.1f;
constexpr float kBrokenSeconds = 0.5f;

} // namespace

void EggHatchUI::OnCreate() {
    m_Eggs = Find<Eggs>();
    m_Eggs->OnEggsUpdated.Subscribe(this, &EggHatchUI::RefreshTotal);
    Find<BackendAPI>()->OnSessionRefused.Subscribe(this, &EggHatchUI::AbandonHatching);
    // The IsOpen check keeps OnHatcheryOpened from being raised with false when this transition
    // ends while the panel is already closed.
    Find<UITransition>()->OnTransitionFinished.Subscribe(this, [this](int id) {
        if (id == TransitionID::PetsUIInOpenShowID && IsOpen())
            OpenPanelClick(false);
    });

    m_Entry.OnClicked.Subscribe(this, [this] { OpenPanelClick(true); });
    m_ReturnButton.OnClicked.Subscribe(this, [this] { OpenPanelClick(false); });
    m_Nest.OnClicked.Subscribe(this, [this] { HatchClick(1); });
    m_HatchButton.OnClicked.Subscribe(this, [this] { HatchClick(1); });
    m_HatchMultipleButton.OnClicked.Subscribe(this, [this] { HatchClick(kSeveralEggs); });
    m_ContinueButton.OnClicked.Subscribe(this, &EggHatchUI::PrepareNextEgg);
    // Both value() and at(0) throw when there is no result or no new pet, so the view must offer
    // this button only for a result that carries isPet.
    m_ShowPetButton.OnClicked.Subscribe(
        this, [this] { Find<CharacterUI>()->OpenShowPetClick(m_Result.value().NewPets.at(0)->ID); });
    // The index counts through GetOwnedKinds, the same list that PrepareEgg built the rows from.
    // Choices outside the nest are ignored because a running Hatch still reads m_PreparedEgg after
    // its waits.
    m_Kinds.On("chosen", this, [this](int index) {
        if (m_Phase == Phase::Nest)
            PrepareEgg(*m_Eggs->GetOwnedKinds().at(index));
    });
    Object().Add<EggTrackerText>(m_Entry, "badge");
    Object().Add<HatcheryHighlightUI>(m_Entry, "highlighted");
    RefreshTotal();
}

void EggHatchUI::RefreshTotal() {
    const int total = m_Eggs->GetTotalEggs();
    m_View.Set("total", total);
    m_Entry.SetVisible(total > 0);
}

void EggHatchUI::OpenPanelClick(bool open) {
    if (open && m_Eggs->GetTotalEggs() == 0)
        return;
    m_PreparedEgg = nullptr;
    m_View.SetVisible(open);
    // A total above 0 means that at least one kind is owned, so this prepares an egg and doesn't
    // turn round to close the panel.
    if (open)
        PrepareNextEgg();
    OnHatcheryOpened.Raise(open);
}

// Takes the first owned kind in catalog order, so continuing stays with one kind until it is used
// up.
void EggHatchUI::PrepareNextEgg() {
    const std::vector<const Egg*> kinds = m_Eggs->GetOwnedKinds();
    if (kinds.empty())
        OpenPanelClick(false);
    else
        PrepareEgg(*kinds.front());
}

void EggHatchUI::PrepareEgg(const Egg& egg) {
    // The address is kept and compared with the pointers of the owned kinds, so the egg must be
    // the catalog's own object and not a copy.
    m_PreparedEgg = &egg;
    std::vector<ui::Props> rows;
    for (const Egg* kind : m_Eggs->GetOwnedKinds()) {
        rows.push_back({{"sprite", kind->MainSprite()},
                        {"rarity", static_cast<int>(kind->Rarity)},
                        {"count", m_Eggs->GetTotalEggs(*kind)},
                        {"selected", kind == &egg}});
    }
    m_Kinds.SetRows(rows);

    // Owning 12 eggs of the kind offers "Hatch 5 eggs" and owning 3 offers "Hatch 3 eggs"; with a
    // single egg the text is empty.
    const int several = std::min(kSeveralEggs, m_Eggs->GetTotalEggs(egg));
    m_View.Set("hatchSeveralText", several > 1 ? fmt::format("Hatch {} eggs", several) : "");
    m_View.Set("kind", ui::Props{{"name", egg.Name},
                                 {"description", ObtainableEggItem::Make(egg)->GetInfoDescription()},
                                 {"odds", m_Eggs->GetRarityString(egg)},
                                 {"color", egg.Color},
                                 {"shell", egg.PieceSprite}});
    // Stopped before scatter is reset to 0, since ShowResult started this clip for the previous
    // egg and it may still be running.
    m_ScatterClip.Stop();
    m_Nest.Set({{"egg", egg.MainSprite()}, {"scatter", 0}});
    SetPhase(Phase::Nest);
}

void EggHatchUI::SetPhase(Phase phase) {
    m_Phase = phase;
    m_View.Set("phase", EnumName(phase));
    // The way back is there only in the nest, so the player can't use it to leave while an answer
    // is pending.
    m_ReturnButton.SetVisible(phase == Phase::Nest);
}

void EggHatchUI::HatchClick(int amount) {
    if (m_Phase != Phase::Nest)
        Log::Info("[EggHatchUI] Already Hatching");
    else if (!m_PreparedEgg)
        Log::Info("[EggHatchUI] No egg prepared!");
    else
        Start(Hatch(std::min(amount, m_Eggs->GetTotalEggs(*m_PreparedEgg))));
}

// The request and the cracking run side by side, and the result waits for the slower of the two.
// With four sprites the animation takes 4 x 0.1 + 0.5 = 0.9 seconds, and a later answer prolongs
// the broken-egg view.
Routine EggHatchUI::Hatch(int amount) {
    // Set before the first wait, so that a second click is turned away while earlier requests are
    // still finishing.
    SetPhase(Phase::Hatching);
    co_await AwaitPendingRequests();
    // Without the reset, the wait below would end at once on the result of the previous hatch.
    m_Result.reset();
    m_Eggs->HatchEggs(*m_PreparedEgg, amount, {this, [this](const HatchResult& result) { m_Result = result; }});
    co_await Crack();
    co_await Until([this] { return m_Result.has_value(); });
    // Eggs answers a refusal with an empty HatchResult, so emptiness is the sign of failure.
    if (m_Result->NewPets.empty() && m_Result->Shards.empty()) {
        // The cracked egg stays in the nest, its kind still prepared, until the player leaves; the toast says why
        // nothing came out of it.
        Find<TimedPopupUI>()->LaunchError("Failed to open eggs");
        SetPhase(Phase::Nest);
    } else {
        ShowResult();
    }
}

Routine EggHatchUI::Crack() {
    GameAudio::PlaySound("egg-crack");
    for (const std::string& stage : m_PreparedEgg->Sprites) {
        m_Nest.Set("egg", stage);
        co_await Seconds(kCrackStageSeconds);
    }
    m_Nest.Set("egg", "");
    m_HatchedClip.Play();
    GameAudio::PlaySound("egg-hatch");
    co_await Seconds(kBrokenSeconds);
}

// Shows a single item: the first new pet if there is one, otherwise the first stack of shards.
// Hatch has already ruled out that both lists are empty, which is what makes front() valid in the
// second branch.
void EggHatchUI::ShowResult() {
    if (!m_Result->NewPets.empty()) {
        const Pet& pet = *m_Result->NewPets.front();
        m_View.Set("result", ui::Props{{"isPet", true},
                                       {"info", "You found a new pet!"},
                                       {"name", pet.Name},
                                       {"generation", pet.Generation},
                                       {"generationText", pet.GetGenerationText()},
                                       {"sprite", pet.Portrait()},
                                       {"color", SkillRarity::GetColor(pet.Rarity)}});
        m_ShardsTracker.Set("sprite", "");
    } else {
        const ObtainableItem& shards = *m_Result->Shards.front();
        m_View.Set("result", ui::Props{{"info", shards.GetObtainedDescription(true)},
                                       {"name", shards.GetName()},
                                       {"sprite", shards.GetIcon()},
                                       {"color", SkillRarity::GetColor(shards.GetRarity())}});
        m_ShardsTracker.Set(
            {{"sprite", shards.GetIcon()},
             {"text", CurrencyUIHelper::FormatAmount(Find<PetShards>()->GetShards(shards.GetRarity()))}});
    }
    m_ScatterClip.Play();
    GameAudio::PlayHighPrioSound("unlock");
    SetPhase(Phase::Result);
}

// A refused session may leave Hatch waiting for a result that doesn't come, so its coroutine is
// stopped here. The other phases have nothing pending and are left as they are.
void EggHatchUI::AbandonHatching() {
    if (m_Phase != Phase::Hatching)
        return;
    StopAllRoutines();
    Find<ProcessPanelUI>()->Hide();
    PrepareNextEgg();
}
