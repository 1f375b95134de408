#pragma once

#include "engine/scene/Component.h"

#include <map>
#include <optional>
#include <string>

/// Gathers the read-only records that change often, and saves them together: now and then, on pause and on quitting.
class PlayerDataSaver : public Component {
public:
    static constexpr float SaveInterval = 45;

    /// Replaces a value of the same key that is still waiting.
    void AddSaveData(const std::string& key, std::string value) { m_UnsavedDataMap[key] = std::move(value); }
    void SaveBackend();

private:
    void OnStart() override;

    std::map<std::string, std::optional<std::string>> m_UnsavedDataMap;
};
