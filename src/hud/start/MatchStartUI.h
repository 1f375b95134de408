#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"
#include "match/referee/IMatchOpening.h"

class IEntity;
class WorldView;

/// The base of the start screens. By itself it shows none, and only lends its spawn effects.
class MatchStartUI : public Component, public IMatchOpening {
public:
    Routine StartUIRoutine(bool cameraZoom) override;
    void DoAhead(std::function<void()> work) override { m_Ahead.push_back(std::move(work)); }
    void DrawWorldAhead(std::function<void()> work) override { m_WorldAhead.push_back(std::move(work)); }
    /// Flashes on each fighter in turn, in the colour of its side.
    void ShowSpawnEffects() { Start(ShowSpawnEffectsRoutine()); }

protected:
    void OnCreate() override;
    void EnableEntitySkins(bool enable);
    /// Slides the two sides in against each other; each row has a `name` and a `sprite`.
    void ShowPanel(const std::vector<ui::Props>& firstSide, const std::vector<ui::Props>& secondSide);
    /// Waits for the panel to end, and then brings the fighters in.
    Routine RevealRoutine();

private:
    /// The match's name and difficulty, over the panel.
    void SetTitle();
    /// The views of the fighters, and of what floats over them, that are hidden until the reveal and not yet made.
    static std::vector<Ref<WorldView>> RevealedViews();
    Routine ShowSpawnEffectsRoutine();
    /// While the panel rests: the work of the first turn that can be done ahead, the HUD's pictures, the making of what
    /// the reveal brings in, the garbage, and the pictures of what the reveal and the match's start may bring in once
    /// the zoom is final.
    Routine RestRoutine();
    /// `work` for each of `views`, piece by piece.
    static std::vector<std::function<void()>> ToEach(const std::vector<Ref<WorldView>>& views,
                                                     void (ui::View::*work)());
    /// Does each piece of `work`, one a frame, until the panel is gone.
    Routine EachFrameBehindPanel(std::vector<std::function<void()>> work);

    // Made while the battle's scene is built ahead, so that the frame that brings it in over the board makes only the
    // portraits.
    ui::View m_StartPanel{"hud/start/MatchStartUI.qml", ui::Layer::Screen, ui::Making::WithScene};
    ui::Clip m_Anim{m_StartPanel, "match_introduction"};
    std::vector<std::function<void()>> m_Ahead;
    std::vector<std::function<void()>> m_WorldAhead;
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
    /// A fighter drawn from a look shows its bare face; any other, its head.
    static ui::Props GetPortrait(const IEntity& fighter);
};
