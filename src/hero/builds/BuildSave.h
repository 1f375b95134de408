#pragma once

#include "items/inventory/BuildSaveOrb.h"

#include <string>

/// A named snapshot of everything that the hero is dressed in.
struct BuildSave {
    std::string SaveName;
    int Slot = 0;
    std::vector<int> SkillIds;
    std::vector<std::string> EquipmentIds;
    int PetId = -1;
    std::vector<int> CompanionIds;
    int FaceId = 0;
    int SkinId = 0;
    int HairId = 0;
    std::string PlayerId;
    std::vector<BuildSaveOrb> BuildSaveOrbs;
};
DECLARE_JSON_RECORD(BuildSave);

struct BuildSavesData {
    std::vector<BuildSave> BuildSaves;
};
DECLARE_JSON_RECORD(BuildSavesData);
