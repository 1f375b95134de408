/*
 * Holds the player's builds in memory and mirrors them to the device's preferences and the
 * backend. At login the list comes from the local record or, where none is stored, from the older
 * preferences; if that leaves it empty, the data received with the login is used. Creating or
 * deleting a build changes the list and then writes the whole of it to both places. The local
 * record has one key for whoever logs in on the device, so each build carries its player's id and
 * loading drops those of others.
 */
#include "hero/builds/BuildSaves.h"

#include "contract/GameStatics.h"
#include "contract/JsonText.h"
#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"
#include "engine/text/Text.h"
#include "hero/barber/Barber.h"
#include "hero/companions/CompanionsData.h"
#include "hero/pets/Pets.h"
#include "hero/skills/Skills.h"
#include "items/equipment/Equipment.h"
#include "items/inventory/Inventory.h"
#include "session/login/BackendAuthentication.h"
#include "session/player/PlayerDataSaver.h"
#include "skills/ScriptableSkill.h"

namespace {

constexpr const char* BuildSavesKey = "bss";
// Passed as the default when reading a preference: getting it back means that nothing is stored
// under the key.
constexpr const char* EmptySave = " ";

const std::string& GetPlayerId() {
    return Find<BackendAuthentication>()->GetPlayerId();
}

/// The older format kept each part of a build under a preference of its own.
BuildSave ReadOldSave(int slot, const std::string& name) {
    // The key is made of the player id, the part's key and the build's name, so the parts are
    // found by name and not by slot.
    const auto read = [&name](const char* keyWord) { return Prefs::GetString(GetPlayerId() + keyWord + name); };
    // Hair, companions and orbs are not read and keep their defaults. A number that does not parse
    // becomes -1 for the pet, as in a new BuildSave, and 0 for face and skin.
    BuildSave save{.SaveName = name,
                   .Slot = slot,
                   .EquipmentIds = Text::Split(read("b_e3"), 'x'),
                   .PetId = Text::ParseInt(read("b_p3")).value_or(-1),
                   .FaceId = Text::ParseInt(read("b_fa3")).value_or(0),
                   .SkinId = Text::ParseInt(read("b_sk3")).value_or(0),
                   .PlayerId = GetPlayerId()};
    std::erase(save.EquipmentIds, "");
    // A piece that is not a number is looked up as -1. Skills that are not found or are disabled
    // stay out of the converted build.
    for (const std::string& piece : Text::Split(read("b_s3"), 'x')) {
        const ScriptableSkill* skill = Skills::GetSkill(Text::ParseInt(piece).value_or(-1));
        if (skill && !skill->IsDisabled)
            save.SkillIds.push_back(skill->ID);
    }
    return save;
}

} // namespace

void BuildSaves::OnCreate() {
    Find<BackendAuthentication>()->OnAuthenticated.Subscribe(this, &BuildSaves::OnAuthenticated);
}

void BuildSaves::OnAuthenticated() {
    // ConvertOldSaves appends, so without this a second login would add to the builds of the
    // first.
    m_BuildSaves.clear();
    // Any stored record, even one with an empty list, rules out the conversion, so old saves
    // deleted after it are not converted again.
    if (const std::string local = Prefs::GetString(BuildSavesKey, EmptySave); local != EmptySave)
        Load(local);
    else
        ConvertOldSaves();
    // Also reached when the local record held only another player's builds, since Load has
    // filtered them out.
    if (m_BuildSaves.empty())
        Load(Find<BackendAuthentication>()->Info().FindReadOnlyData(GameStatics::KEY_BUILDS).value_or(""));
}

void BuildSaves::Load(std::string_view record) {
    // A record that cannot be parsed counts as one without builds.
    m_BuildSaves = ParseRecord<BuildSavesData>(record).value_or(BuildSavesData{}).BuildSaves;
    std::erase_if(m_BuildSaves, [](const BuildSave& save) { return save.PlayerId != GetPlayerId(); });
}

void BuildSaves::ConvertOldSaves() {
    std::vector<std::pair<int, std::string>> names;
    for (int slot = 0; slot < SaveSlots; ++slot) {
        if (std::string name = Prefs::GetString(GetPlayerId() + "n_s" + std::to_string(slot), EmptySave);
            name != EmptySave)
            names.emplace_back(slot, std::move(name));
    }
    // Writing with nothing found would store an empty list and send it to the backend over the
    // builds kept there.
    if (names.empty())
        return;
    Log::Info("[BuildSavesUI] Converting to new format...");
    for (const auto& [slot, name] : names)
        m_BuildSaves.push_back(ReadOldSave(slot, name));
    Write();
}

void BuildSaves::Write() {
    const std::string record = FormatRecord(BuildSavesData{m_BuildSaves});
    Prefs::SetString(BuildSavesKey, record);
    const Ref<PlayerDataSaver> saver = Find<PlayerDataSaver>();
    saver->AddSaveData(GameStatics::KEY_BUILDS, record);
    // A login that finds no build here takes the backend's: were the batch lost, the deleted builds would come back.
    if (m_BuildSaves.empty())
        saver->SaveBackend();
}

const BuildSave* BuildSaves::GetSave(int slot) const {
    // The pointer leads into the vector, so it must not be kept across a create, a delete or a
    // login.
    const auto found = std::ranges::find(m_BuildSaves, slot, &BuildSave::Slot);
    return found == m_BuildSaves.end() ? nullptr : &*found;
}

bool BuildSaves::IsNameInUse(std::string_view name) const {
    return std::ranges::count(m_BuildSaves, name, &BuildSave::SaveName) > 0;
}

void BuildSaves::CreateSave(int slot, std::string name) {
    const CharacterVisualsData look = Find<Barber>()->CurrentVisuals.ToData();
    // The slot must be free: nothing is replaced here, and GetSave returns the first build with a
    // given slot.
    m_BuildSaves.push_back({.SaveName = std::move(name),
                            .Slot = slot,
                            .SkillIds = Find<Skills>()->SelectedSkillIds,
                            .EquipmentIds = Find<Equipment>()->GetItemIds(),
                            .PetId = Find<Pets>()->GetSelectedPetId(),
                            .CompanionIds = Find<CompanionsData>()->GetSelectedCompanionIds(),
                            .FaceId = look.FaceId,
                            .SkinId = look.SkinColorId,
                            .HairId = look.HairId,
                            .PlayerId = GetPlayerId(),
                            .BuildSaveOrbs = Find<Inventory>()->GetBuildSaveOrbs()});
    Write();
}

void BuildSaves::DeleteSave(int slot) {
    std::erase_if(m_BuildSaves, [slot](const BuildSave& save) { return save.Slot == slot; });
    Write();
}

void BuildSaves::Apply(const BuildSave& save) {
    Find<Skills>()->SelectSkills(save.SkillIds);
    Find<Equipment>()->ReplaceItems(save.EquipmentIds);
    Find<Inventory>()->SetItemOrbs(save.BuildSaveOrbs);
    Find<CompanionsData>()->ReplaceCompanions(save.CompanionIds);
    Find<Pets>()->Select(save.PetId);
    // The look takes face, hair, skin, while BuildSave declares face, skin, hair; all are plain
    // ints, so a swap would compile unnoticed.
    Find<Barber>()->ConfirmChange(CharacterVisualsData{save.FaceId, save.HairId, save.SkinId});
}
