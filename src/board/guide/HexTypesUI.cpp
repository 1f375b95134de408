#include "board/guide/HexTypesUI.h"

#include "board/state/HexMapState.h"
#include "board/tiles/HexDataTypes.h"
#include "entities/contracts/IEntity.h"
#include "hud/frame/BattleDocks.h"
#include "match/referee/MatchState.h"

namespace {

ui::Props PictureOf(const HexDataType& kind) {
    const EnvironmentType environment = Find<HexMapState>()->GetEnvType();
    return {{"ground", kind.Visuals.GetSprite(environment)}, {"prop", kind.Visuals.GetProp(environment)}};
}

} // namespace

HexTypesUI::HexTypesUI()
    : ModalDialog("board/guide/HexTypesUI.qml"), m_ButtonView("board/guide/HexTypesButton.qml", BattleDocks::Hud) {}

void HexTypesUI::OnCreate() {
    const Ref<MatchState> match = Find<MatchState>();
    match->OnMatchStarted.Subscribe(this, &HexTypesUI::OnMatchStarted);
    match->OnMatchEnded.Subscribe(this, &HexTypesUI::Hide);
    Find<HexMapState>()->OnHexDataChanged.Subscribe(this, &HexTypesUI::RefreshLocalKind);
    m_Open.OnClicked.Subscribe(this, &HexTypesUI::OpenClick);
}

void HexTypesUI::OnMatchStarted() {
    m_Hero = Find<MatchState>()->GetMyAlivePlayerEntity();
    if (!m_Hero)
        return;
    m_Hero->OnHexSet.Subscribe(this, &HexTypesUI::RefreshLocalKind);
    RefreshLocalKind();
    m_ButtonView.Show();
}

void HexTypesUI::RefreshLocalKind() {
    const HexDataType* kind = m_Hero ? &m_Hero->GetHex()->Data() : m_LocalKind;
    if (std::exchange(m_LocalKind, kind) != kind)
        m_ButtonView.Set(PictureOf(*kind));
}

void HexTypesUI::OpenClick() {
    std::vector<ui::Props> rows;
    for (const HexDataType& kind : HexDataTypes::Get().HexTypes()) {
        const bool isUnderHero = &kind == m_LocalKind;
        rows.insert(
            isUnderHero ? rows.begin() : rows.end(),
            PictureOf(kind).Set("name", kind.Name).Set("details", kind.GetDetails()).Set("isUnderHero", isUnderHero));
    }
    m_Kinds.SetRows(rows);
    ShowDialog();
    m_Kinds.ScrollTo(0);
}
