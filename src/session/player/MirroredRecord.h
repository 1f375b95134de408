#pragma once

#include <string>

/// A read-only record that changes often. It reaches the backend with the next batch, so a copy is also kept on the
/// device, for the player who wrote it.
class MirroredRecord {
public:
    MirroredRecord(const char* preferenceKey, const char* backendKey)
        : m_PreferenceKey(preferenceKey), m_BackendKey(backendKey) {}

    /// Call it at login. The local copy, or else the backend's.
    std::string Load();
    void Save(const std::string& value);

private:
    std::string GetPlayersKey() const;

    const char* m_PreferenceKey;
    const char* m_BackendKey;
    /// What the backend holds, or will after the next batch.
    std::string m_LastQueued;
};
