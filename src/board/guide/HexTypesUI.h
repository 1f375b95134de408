#pragma once

#include "foundation/popups/ModalDialog.h"

struct HexDataType;
class IEntity;

/// The tile guide: a button that shows the hero's tile, and the list of all kinds that it opens, that one first.
class HexTypesUI : public ModalDialog {
public:
    static constexpr int ScaleUpTransitionID = 103;
    static constexpr int ScaleDownTransitionID = 104;

    HexTypesUI();

    /// The guide button opens it, and its close button and the back key close it.
    void OpenClick(bool open);
    /// The ground of the guide button's picture.
    std::string GetButtonSprite() const;

private:
    void OnCreate() override;
    void Close() override { OpenClick(false); }
    void OnPlayBegun();
    void OnMatchEnded();
    void OnHexChanged(const std::string& oldId, const std::string& newId);
    void OnHexDataChanged(const std::string& hexId);
    /// Pictures the kind on the guide button, in a variation of its own drawn afresh each time.
    void ShowLocalKind(const HexDataType& kind);
    void RefreshFirstItem();
    void OnTransitionFinished(int id);

    ui::View m_ButtonView;
    ui::Button m_Open{m_ButtonView, "tileGuide"};
    ui::List m_Kinds{m_View, "kinds"};
    ui::Widget m_TransitionPanel{m_View, "panel"};
    Ref<IEntity> m_Hero;
    const HexDataType* m_LocalKind = nullptr;
    /// The kinds in the order of the list, built at the first opening.
    std::vector<const HexDataType*> m_Items;
    bool m_IsOpen = false;
};
