#pragma once

#include "engine/scene/Component.h"
#include "hero/companions/Companion.h"

/// The companion kinds of this session: the designers' kinds with the names, stats and skills of the backend's catalog.
class Companions : public Component {
public:
    Companions();

    const std::vector<Companion>& AllCompanions() const { return m_Companions; }
    /// By catalog id, as in "companion_3".
    const Companion* GetCompanion(std::string_view id) const;

private:
    void OnCreate() override;
    void OnAuthenticated();

    std::vector<Companion> m_Companions;
};
