#pragma once

#include "engine/ui/Widgets.h"

class IEntity;

/// A handle to a StatusList.qml: an entry for each status of a fighter, which explains itself while it is held.
class StatusListUI : public ui::List {
public:
    /// The entries are named `name` and their index.
    StatusListUI(ui::View& view, std::string name);

    void Show(const IEntity& entity);

private:
    /// The tooltip of one entry.
    struct Explanation {
        std::string Title;
        std::string Content;
    };

    void OnStatusPressed(int index);

    std::string m_Name;
    std::vector<Explanation> m_Explanations;
    /// Each entry plays its pop at every refresh.
    int m_Refreshes = 0;
};
