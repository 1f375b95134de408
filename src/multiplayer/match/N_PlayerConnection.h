#pragma once

#include "engine/scene/Component.h"

struct DuelEvent;

/// One of the two players of a duel, on both clients: who they are, and on their own client the making of their hero.
class N_PlayerConnection : public Component {
public:
    std::string PlayerName;

    /// The actor number, which is also the id of their hero.
    int Id() const;
    bool IsLocalClient() const;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnSetName(const DuelEvent& event);
    void OnSetPersonalData(const DuelEvent& event);
    void OnInitEntity();
    Routine ReportReadyRoutine();

    bool m_IsEntityCreated = false;
};
