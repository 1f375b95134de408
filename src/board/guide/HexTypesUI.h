#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"

struct HexDataType;
class IEntity;

/// The tile guide: a button that shows the hero's tile, and the list of all kinds that it opens, that one first.
class HexTypesUI : public Component {
public:
    HexTypesUI();

    void OpenClick(bool open);

private:
    void OnCreate() override;
    void OnMatchStarted();
    void RefreshLocalKind();

    ui::View m_ButtonView;
    ui::Button m_Open{m_ButtonView, "tileGuide"};
    ui::View m_Panel{"board/guide/HexTypesUI.qml", ui::Layer::Screen};
    ui::Button m_Close{m_Panel, "close"};
    ui::List m_Kinds{m_Panel, "kinds"};
    Ref<IEntity> m_Hero;
    const HexDataType* m_LocalKind = nullptr;
};
