#pragma once

#include "foundation/backkey/IBackKeyBlocker.h"
#include "foundation/popups/ModalDialog.h"

/// The one-time choice of a pack of skills, for beating the first region's boss.
class FreePackRewardUI : public ModalDialog, public IBackKeyBlocker {
public:
    FreePackRewardUI() : ModalDialog("modes/adventure/notices/FreePackRewardUI.qml") {}

    /// Does nothing once a pack has been given.
    void Show();
    /// There is no record of the choice: owning every skill of one pack counts as having had it.
    static bool IsPackGiven();
    bool BlocksBackKey() const override { return IsShown(); }
    void SelectClick(int index);

private:
    void OnCreate() override;
    void InspectSkill(const ui::Value::Array& arguments) const;

    ui::List m_Packs{m_View, "packs"};
};
