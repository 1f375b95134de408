#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"
#include "match/referee/IMatchOpening.h"

class IEntity;

/// The base of the start screens. By itself it shows none, and only lends its spawn effects.
class MatchStartUI : public Component, public IMatchOpening {
public:
    Routine StartUIRoutine(bool cameraZoom) override;
    void DoAhead(std::function<void()> work) override { m_Ahead.push_back(std::move(work)); }
    /// Flashes on each fighter in turn, in the colour of its side.
    void ShowSpawnEffects() { Start(ShowSpawnEffectsRoutine()); }

protected:
    void EnableEntitySkins(bool enable);
    /// Slides the two sides in against each other; each row has a `name` and a `sprite`.
    void ShowPanel(const std::vector<ui::Props>& firstSide, const std::vector<ui::Props>& secondSide);
    /// Waits for the panel to end, and then brings the fighters in.
    Routine RevealRoutine();

private:
    Routine ShowSpawnEffectsRoutine();
    /// While the panel rests: the work of the first turn that can be done ahead, then the garbage.
    Routine RestRoutine();

    // Made while the battle's scene is built ahead, so that the frame that brings it in over the board makes only the
    // portraits.
    ui::View m_StartPanel{"hud/start/MatchStartUI.qml", ui::Layer::Screen, ui::Making::WithScene};
    ui::Clip m_Anim{m_StartPanel, "match_introduction"};
    std::vector<std::function<void()>> m_Ahead;
};

/// Opens a duel with the names of its two sides.
class BattleStartUI : public MatchStartUI {
public:
    Routine StartUIRoutine(bool cameraZoom) override;

private:
    /// Other modes keep the first fighter of each side.
    static void SetChallengeStartUI(std::vector<ui::Props>& firstSide, std::vector<ui::Props>& secondSide);
};

/// Opens a match with a portrait of every fighter.
class AdventureStartUI : public MatchStartUI {
public:
    Routine StartUIRoutine(bool cameraZoom) override;
};
