#pragma once

#include "engine/ui/Widgets.h"

class IEntity;
class StatusData;
enum class StatusType;

/// A handle to a StatusList.qml: an entry for each status of a fighter, which explains itself while it is held.
class StatusListUI : public ui::List {
public:
    /// The entries are named `name` and their index.
    StatusListUI(ui::View& view, std::string name);

    /// Every entry anew, in the order the fighter holds its statuses, and each plays its pop.
    void Show(const IEntity& entity);
    /// The entry of `type` as the fighter holds it now, added at the end when there is none; only it pops. Nothing
    /// when the status is not on.
    void Refresh(const IEntity& entity, StatusType type);
    void Remove(StatusType type);
    bool Has(StatusType type) const;

private:
    struct Entry {
        StatusType Type;
        ui::Props Row;
        /// The tooltip.
        std::string Title;
        std::string Content;
    };

    Entry Describe(const StatusData& data, int round);
    void Publish();
    void OnStatusPressed(int index);

    std::string m_Name;
    std::vector<Entry> m_Entries;
    /// An entry pops whenever its count changes.
    int m_Refreshes = 0;
};
