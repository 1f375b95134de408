#pragma once

#include "engine/scene/Component.h"
#include "hero/builds/BuildSave.h"

/// The player's saved builds, kept on this device and on the backend. They are read once, at login, so that the
/// backend's copy of that moment can never bring back one deleted since.
class BuildSaves : public Component {
public:
    static constexpr int SaveSlots = 15;

    /// Null for an empty slot.
    const BuildSave* GetSave(int slot) const;
    bool IsNameInUse(std::string_view name) const;

    void CreateSave(int slot, std::string name);
    void DeleteSave(int slot);
    /// Skips whatever the player no longer has.
    static void Apply(const BuildSave& save);

private:
    void OnCreate() override;
    void OnAuthenticated();
    void Load(std::string_view record);
    void ConvertOldSaves();
    void Write();

    std::vector<BuildSave> m_BuildSaves;
};
