#pragma once

#include "engine/ui/Value.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

struct Camera;

namespace ui {

inline constexpr Vec2 kDesignSize{1280, 640};

using SignalHandler = std::function<void(const Value::Array& arguments)>;

/// A loaded QML file. Widgets go by their `objectName`, the root by the empty name; a wrong name is an error.
class ViewPeer {
public:
    virtual ~ViewPeer() = default;

    virtual void Require(const std::string& widget) = 0;
    virtual void Set(const std::string& widget, std::string_view property, const Value& value) = 0;
    virtual Value Get(const std::string& widget, std::string_view property) = 0;
    virtual void Call(const std::string& widget, std::string_view function, const Value::Array& arguments) = 0;
    virtual void Connect(const std::string& widget, std::string_view signal, SignalHandler handler) = 0;
    virtual Rect ScreenRect(const std::string& widget) = 0;
    /// A property of the nearest of the widget's ancestors that draws a sprite; empty when none does.
    virtual Value GetOfParentSprite(const std::string& widget, std::string_view property) = 0;

    /// Puts the view into the `Dock` of that name, now or when there is one, above what is there. A held view comes
    /// out of hiding.
    virtual void DockAt(const std::string& dock) = 0;

    /// Lays the view out and draws its pictures for a first frame to come: its words now, its sprites in the
    /// background.
    virtual void DrawAhead() = 0;
    /// Like `DrawAhead`, for a view shown in this frame: the next picture waits for the sprites that it has yet to
    /// show, drawn in the background, rather than draw them itself.
    virtual void DrawForNextPicture() = 0;

    /// From now on, notes what each property was, binding and all, before `Set` first changes it.
    virtual void KeepOriginals() = 0;
    /// Puts back each property noted since the last call, as it was.
    virtual void RestoreOriginals() = 0;
};

/// What the engine needs of the window, so that nothing else includes the toolkit.
class Display {
public:
    virtual ~Display() = default;

    /// Makes a view of `file`, whose root starts with `properties`. Null, with an error, when that fails.
    virtual std::unique_ptr<ViewPeer> Load(const std::string& file, const std::string& dock,
                                           const Props& properties) = 0;
    /// The same, held: out of every dock, unseen and found by nothing, yet as large as `dock` will make it, until its
    /// `DockAt`.
    virtual std::unique_ptr<ViewPeer> LoadHeld(const std::string& file, const std::string& dock,
                                               const Props& properties) = 0;
    /// Sprites of held views are still to be drawn ahead.
    virtual bool IsDrawingHeldSprites() const = 0;
    /// The world's pictures are drawn for the camera's zoom: it has rested long enough for them to be drawn anew.
    virtual bool IsWorldSharp() const = 0;
    /// Draws ahead the pictures of the views in `dock`, and of those held for it, while the dock is out of sight.
    virtual void DrawDockAhead(const std::string& dock) = 0;
    /// Starts compiling `file` on the script engine's loading thread, so that the first view of it is made in less time
    /// and no frame waits for the compiling.
    virtual void Prepare(const std::string& file) = 0;
    /// It has been compiled, or found not to compile.
    virtual bool IsPrepared(const std::string& file) const = 0;
    /// Frees now what the views that are gone left to the script engine, which would otherwise free it in whichever
    /// frame next makes many views.
    virtual void CollectGarbage() = 0;
    virtual Vec2 CanvasSize() const = 0;
    /// The place on screen of the first visible widget of that name, in any view.
    virtual std::optional<Rect> Locate(std::string_view widget) const = 0;
    /// The same, for one whose middle is neither scrolled out of sight nor under another view that takes touches.
    virtual std::optional<Rect> LocateUncovered(std::string_view widget) const = 0;
    /// The places of the words in sight that reach into `area`.
    virtual std::vector<Rect> LocateWords(Rect area) const = 0;
    /// The same, of the widgets in sight that can be tapped now.
    virtual std::vector<Rect> LocateControls(Rect area) const = 0;
    /// Something of the interface, which is all that is drawn in front of the world, is in sight at that point.
    virtual bool IsInterfaceAt(Vec2 point) const = 0;

    /// Keeps the screen from sleeping while the game runs, where there is a screen; asked again, it does nothing.
    virtual void KeepScreenAwake() {}
    virtual void OpenUrl(const std::string& url) = 0;
    virtual void CopyToClipboard(const std::string& text) = 0;

    /// Runs `work` on the main thread, between two frames or in one; callable from any thread.
    virtual void Post(std::function<void()> work) = 0;

    /// Raises what the player did since the last frame.
    virtual void DeliverInput() = 0;
    /// Steps the animations and points the world at `camera`.
    virtual void FinishFrame(const Camera& camera) = 0;
    /// How many frames are to be finished up to and with the next tick of the clock on which what idles on screen
    /// moves: 1 when this frame's end is a tick. A window without that clock ticks every frame.
    virtual int FramesToNextIdleTick() const { return 1; }
};

} // namespace ui
