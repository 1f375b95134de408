/*
 * Lists the fields that a saved build and the list of builds carry in JSON.
 */
#include "hero/builds/BuildSave.h"

#include <nlohmann/json.hpp>

DEFINE_JSON_RECORD(BuildSave, SaveName, Slot, SkillIds, EquipmentIds, PetId, CompanionIds, FaceId, SkinId, HairId,
                   PlayerId, BuildSaveOrbs);
DEFINE_JSON_RECORD(BuildSavesData, BuildSaves);
