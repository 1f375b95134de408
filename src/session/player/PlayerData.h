#pragma once

#include "contract/BackendError.h"
#include "contract/BackendRecords.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

/// The player's display name.
class PlayerData : public Component {
public:
    /// Raised before the backend has answered the save.
    Event<const std::string&> OnNameUpdated;
    /// The changes of name that are still free.
    int NameChangesLeft = 0;

    const std::string& PlayerName() const { return m_PlayerName; }
    /// Ignores a name that is too short or unchanged.
    void SetName(const std::string& name, bool save);
    /// Gives a player whose login holds no usable name the default one, and saves it.
    void FixName();

    /// Counts a free change off, if one is left, and saves the count.
    void SpendNameChange();
    static bool IsValidName(std::string_view newName, std::string_view currentName);

private:
    void OnCreate() override;
    void OnAuthenticated();
    void SaveNameBackend(const std::string& name);
    void OnUpdateUserDisplayName(const DisplayNameResult& result);
    void OnBackendError(const BackendError& error);

    std::string m_PlayerName;
};
