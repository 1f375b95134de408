#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"

/// Writes the number of eggs owned into a text of a view, in place of every 'x' of its template.
class EggTrackerText : public Component {
public:
    static constexpr char ValueLetter = 'x';

    EggTrackerText(ui::View& view, std::string property, std::string content = "x");

    static std::string Write(std::string_view content, int total);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Refresh(int total);

    ui::View& m_View;
    std::string m_Property;
    std::string m_Content;
};

/// Lights up the way into the hatchery while there are eggs to hatch.
class HatcheryHighlightUI : public Component {
public:
    HatcheryHighlightUI(ui::View& view, std::string property);

    void RefreshHighlight(bool hasEggs);

private:
    void OnCreate() override;
    void OnEnable() override;

    ui::View& m_View;
    std::string m_Property;
};
