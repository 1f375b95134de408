#include "tutorial/pointer/PointerFinger.h"

#include "board/grid/Hex.h"
#include "board/grid/HexMetrics.h"
#include "engine/Engine.h"
#include "engine/ui/Display.h"
#include "engine/world/Camera.h"
#include "foundation/input/InputState.h"

namespace {

Rect GetScreenRect(const Hex& hex) {
    const Camera& camera = Camera::Main();
    const Vec2 size = Vec2{HexMetrics::kWidth, HexMetrics::kHeight} * (Camera::kPixelsPerUnit * camera.Zoom);
    return {camera.WorldToScreen(HexMetrics::GetPosition(hex.Coordinates)) - size / 2, size};
}

} // namespace

void PointerFinger::Show(std::vector<std::string> widgets, Style style) {
    m_Hex = nullptr;
    m_Widgets = std::move(widgets);
    m_View.Set({{"onTile", false}, {"spotlight", style == Style::Spotlight}});
    m_View.MoveToDock(ui::Layer::Guide);
}

void PointerFinger::Show(const Hex& hex) {
    m_Hex = &hex;
    m_Widgets.clear();
    m_View.Set({{"onTile", true}, {"spotlight", false}});
    m_View.MoveToDock(ui::Layer::Hud);
}

void PointerFinger::Hide() {
    m_Hex = nullptr;
    m_Widgets.clear();
    m_View.Hide();
}

std::optional<Rect> PointerFinger::GetTarget() const {
    if (m_Hex)
        return InputState::IsLocked() ? std::nullopt : std::optional(GetScreenRect(*m_Hex));
    const ui::Display* display = Engine::Current().Display();
    for (const std::string& widget : m_Widgets) {
        if (const std::optional<Rect> place = display ? display->LocateUncovered(widget) : std::nullopt)
            return place;
    }
    return std::nullopt;
}

void PointerFinger::OnUpdate() {
    const std::optional<Rect> target = GetTarget();
    if (target)
        m_View.Set({{"targetAt", target->Origin}, {"targetSize", target->Size}});
    m_View.SetVisible(target.has_value());
}
