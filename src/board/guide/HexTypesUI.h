#pragma once

#include "foundation/popups/ModalDialog.h"

struct HexDataType;
class IEntity;

/// The tile guide: a button that shows the hero's tile, and the list of all kinds that it opens, that one first.
class HexTypesUI : public ModalDialog {
public:
    HexTypesUI();

    void OpenClick();

private:
    void OnCreate() override;
    void OnMatchStarted();
    void RefreshLocalKind();

    ui::View m_ButtonView;
    ui::Button m_Open{m_ButtonView, "tileGuide"};
    ui::List m_Kinds{m_View, "kinds"};
    Ref<IEntity> m_Hero;
    const HexDataType* m_LocalKind = nullptr;
};
