#pragma once

#include "engine/platform/WorldFingers.h"
#include "engine/quick/AmbientClock.h"
#include "engine/quick/QuickView.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <optional>

class FrameAnimationDriver;
class HiddenBranches;
class ScreenSaverInhibitor;

/// The game's window, on Qt Quick. It needs the application of `MakeApplication`, and must outlive the engine.
class QuickDisplay final : public ui::Display, private QObject {
public:
    explicit QuickDisplay(QSize size);
    ~QuickDisplay() override;

    /// Whether files asked for ahead compile on the script engine's loading thread. The game on screen does; stepped
    /// runs compile them at once, as they draw their sprites at once, so that their stepped clock never outruns the
    /// compiling and one seed always gives the same run. This overrides that choice.
    static void CompileInBackground(std::optional<bool> enabled);
    void Prepare(const std::string& file) override;
    bool IsPrepared(const std::string& file) const override;
    void CollectGarbage() override;
    std::unique_ptr<ui::ViewPeer> Load(const std::string& file, const std::string& dock,
                                       const ui::Props& properties) override;
    std::unique_ptr<ui::ViewPeer> LoadHeld(const std::string& file, const std::string& dock,
                                           const ui::Props& properties) override;
    bool IsDrawingHeldSprites() const override;
    bool IsWorldSharp() const override;
    void DrawDockAhead(const std::string& dock) override;
    Vec2 CanvasSize() const override;
    std::optional<Rect> Locate(std::string_view widget) const override;
    std::optional<Rect> LocateUncovered(std::string_view widget) const override;
    std::vector<Rect> LocateWords(Rect area) const override;
    std::vector<Rect> LocateControls(Rect area) const override;
    bool IsInterfaceAt(Vec2 point) const override;
    void KeepScreenAwake() override;
    void OpenUrl(const std::string& url) override;
    void CopyToClipboard(const std::string& text) override;
    void Post(std::function<void()> work) override;
    void DeliverInput() override;
    void FinishFrame(const Camera& camera) override;

    QQuickWindow& Window() { return m_Window; }
    /// Something on screen has changed since the window was last drawn.
    bool HasChangesToDraw() const;
    /// Nothing on screen changes before the idle clock's next tick unless the player or an answer comes: nothing but
    /// that tick has changed since the last drawing, no input waits, no finger is down and no picture is being drawn.
    bool IsResting() const;
    /// Asks again for the picture of changes that have waited a few frames for one, as a request the platform lost
    /// would leave the screen as it was until the player's next input. Called once a frame in real time.
    void RedrawIfForgotten();
    int FramesToNextIdleTick() const override { return m_AmbientClock.FramesToNextTick(); }
    QQuickItem& Canvas() const { return m_Stage->Root(); }
    Rect CanvasRectOf(const QQuickItem& item) const;
    /// Lays out whatever has changed.
    void SettleLayout() const;
    /// Runs `input` at the start of the next frame.
    void Enqueue(std::function<void()> input) { m_Input.push_back(std::move(input)); }

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void RaiseAnyTouch(bool isPress, QPointF scenePosition, int fingerCount = 1);
    std::unique_ptr<QuickView> Create(const std::string& file, const std::string& dock, const ui::Props& properties,
                                      bool isHeld = false);
    QQmlComponent& Compiled(const std::string& file);
    void ListenToWorld();
    void FitCanvas();
    void AimWorld(const Camera& camera);

    std::unique_ptr<FrameAnimationDriver> m_Animations;
    std::optional<std::unique_ptr<ScreenSaverInhibitor>> m_ScreenSaver;
    AmbientClock m_AmbientClock{AmbientClock::ForDisplay{}};
    QQmlEngine m_Qml;
    mutable QQuickWindow m_Window;
    std::map<std::string, std::unique_ptr<QQmlComponent>> m_Components;
    std::unique_ptr<QuickView> m_Stage;
    std::unique_ptr<HiddenBranches> m_HiddenBranches;
    std::vector<std::function<void()>> m_Input;
    WorldFingers m_WorldFingers;
    int m_FramesAtZoom = 0;
    int m_FramesUndrawn = 0;
    /// The last frame's end was a tick of the idle clock, and the screen had not changed before it.
    bool m_HasOnlyTheTickMoved = false;
};
