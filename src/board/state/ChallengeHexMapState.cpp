/*
 * Turns ring after ring of the board into void on fixed rounds and keeps a list of the tiles that
 * the next round will take. That list feeds both the highlights and the danger forecast, so it is
 * rebuilt after each round change and each batch of tile changes.
 */
#include "board/state/ChallengeHexMapState.h"

#include "board/tiles/HexDataTypes.h"
#include "board/view/HexComponent.h"
#include "board/view/HexMapCreator.h"
#include "match/referee/MatchState.h"
#include "session/player/ServerConfigurations.h"

#include <algorithm>

void ChallengeHexMapState::OnCreate() {
    // The base finds `m_MatchState`, which the subscription needs.
    HexMapState::OnCreate();
    (m_IsFilledBeforeTheRound ? m_MatchState->OnBeforeRoundChanged : m_MatchState->OnRoundChanged)
        .Subscribe(this, &ChallengeHexMapState::OnRoundChanged);
}

int ChallengeHexMapState::GetTurnsToVoidHexes() const {
    return Find<ServerConfigurations>()->Config.TurnsToVoidHexes;
}

bool ChallengeHexMapState::CanBeFilled(int round) const {
    const int interval = GetTurnsToVoidHexes();
    // An interval of 3 fills on rounds 3, 6 and 9; 0 turns filling off and must be tested before
    // the division.
    return interval != 0 && round % interval == 0;
}

void ChallengeHexMapState::OnRoundChanged(int round) {
    m_Round = round;
    if (CanBeFilled(round)) {
        Fill();
        // Counted after `Fill`, which reads the count as its newest part, and outside it, so that
        // a client whose override does not fill keeps count too.
        ++m_TotalFills;
    }
    RefreshVoidHighlights();
}

void ChallengeHexMapState::Fill() {
    for (const RingPart& part : GetPartsToFill())
        FillHexes(part.Layer, part.IsHorizontal);
}

// Each fill takes one more part, and the earlier ones again in case a skill has restored them.
std::vector<ChallengeHexMapState::RingPart> ChallengeHexMapState::GetPartsToFill() const {
    std::vector<RingPart> parts;
    // With two fills done, this gives layer 0's columns, layer 0's rows and layer 1's columns.
    for (int fill = 0; fill <= m_TotalFills && fill / 2 <= MaxLayer; ++fill)
        parts.push_back({.Layer = fill / 2, .IsHorizontal = fill % 2 == 1});
    return parts;
}

void ChallengeHexMapState::UpdateAllHexes(const std::vector<HexChange>& changes, float delayIncrease) {
    HexMapState::UpdateAllHexes(changes, delayIncrease);
    RefreshVoidHighlights();
}

void ChallengeHexMapState::RefreshVoidHighlights() {
    m_NextRoundFillHexes.clear();
    if (CanBeFilledNextRound(m_Round)) {
        for (const RingPart& part : GetPartsToFill())
            std::ranges::copy(GetHexesToFill(part.Layer, part.IsHorizontal), std::back_inserter(m_NextRoundFillHexes));
    }
    for (const Ref<HexComponent>& view : m_MapCreator->GetHexComponents()) {
        const Hex& hex = view->GetHex();
        // The list repeats earlier parts, whose void tiles need no warning.
        view->ActivateVoidHighlight(IsDoomed(hex) && hex.Data().Id != HexDataTypes::VoidHexId);
    }
}

bool ChallengeHexMapState::IsDoomed(const Hex& hex) const {
    return std::ranges::count(m_NextRoundFillHexes, &hex) > 0;
}

int ChallengeHexMapState::GetNextRoundDangerIndex(const Hex& hex) const {
    return IsDoomed(hex) ? HexDataTypes::VoidDanger : hex.Data().Danger;
}
