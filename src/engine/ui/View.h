#pragma once

#include "engine/ui/Widget.h"

#include <optional>

namespace ui {

class ViewPeer;

/// The docks that are always there, from back to front. A view can offer more with `Dock { name: "..." }`.
namespace Layer {
inline constexpr const char* Backdrop = "backdrop";
inline constexpr const char* World = "world";
/// Inside the world, beneath all of its other views: views that lie flat and seldom change, which are drawn together
/// into one picture, drawn again only when one of them changes.
inline constexpr const char* Ground = "ground";
inline constexpr const char* Hud = "hud";
inline constexpr const char* Screen = "screen";
inline constexpr const char* Popup = "popup";
inline constexpr const char* Tooltip = "tooltip";
inline constexpr const char* Guide = "guide";
inline constexpr const char* Cover = "cover";
inline constexpr const char* Alert = "alert";
} // namespace Layer

/// When the items of a view are made.
enum class Making {
    /// When it is first shown or asked for, as a page that the player opens.
    WhenNeeded,
    /// Ahead, hidden, while its scene is loaded: for a view that its component shows as it starts.
    WithScene,
    /// Ahead too, but hidden in its dock rather than held out of sight: for a view with no docks or signals of its own
    /// that an object made once the scene is in takes up, which then need not move it into its dock.
    WithSceneInDock,
};

/// One instance of a QML file (named from src/), and the handle to its root. It starts hidden, and its file is loaded
/// when it is first needed, or while its scene loads when it is made with the scene. Declare it before the handles to
/// its widgets.
class View : public Widget {
public:
    View(std::string file, std::string dock, Making making = Making::WhenNeeded);
    ~View() override;

    /// A view that was hidden comes to the front of its dock.
    void Show();
    void Hide();
    void SetVisible(bool visible) { visible ? Show() : Hide(); }
    bool IsVisible() const { return m_IsShown; }
    bool IsLoaded() const { return m_Peer != nullptr; }

    void MoveToDock(std::string dock);

    /// What a scene's views need ahead of the scene: the files to compile, and the views to make with it.
    struct Collected {
        std::vector<std::string> Files;
        std::vector<Ref<View>> MadeWithScene;
    };
    /// Every view constructed from now on, until this is called with null, is added to `collected`.
    static void Collect(Collected* collected);

    /// Makes its items out of sight, where nothing finds them, for `Show` to bring in later, and draws their pictures
    /// ahead, but for a view of the world's dock; one made `WithSceneInDock` is made hidden in its dock, and drawn once
    /// shown. Nothing once it has loaded, or tried to.
    void MakeHeld();
    /// Draws the pictures of a loaded view for a frame to come, as it is laid out now: its words at once, its sprites
    /// in the background.
    void DrawAhead();
    /// Draws the pictures of a view shown in this frame: its words at once, and its new sprites in the background,
    /// for which the next picture waits, so that the frame that shows it does not draw them itself.
    void DrawForNextPicture();

    /// Takes `peer`, a loaded view of the same file, in place of loading the file. Only before it has loaded.
    void Adopt(std::unique_ptr<ViewPeer> peer);
    /// Gives up what it has loaded, for another view of the file to adopt; it loads nothing after that.
    std::unique_ptr<ViewPeer> Release();
    const std::string& File() const { return m_File; }

private:
    friend class Widget;

    /// What has been asked of a widget, kept for when the file loads.
    struct WidgetState {
        std::string Name;
        Props Properties{};
        std::vector<std::pair<std::string, std::function<void(const Value::Array&)>>> Connections{};
    };

    WidgetState& StateOf(const std::string& widget);
    /// While it is held, what it signals is not handed on: its component may not be awake yet.
    std::function<void(const Value::Array&)> Guarded(std::function<void(const Value::Array&)> handler);
    ViewPeer* Load();
    void ApplyWidgets();
    void Apply(WidgetState& state);

    std::string m_File;
    std::string m_Dock;
    std::vector<WidgetState> m_Widgets;
    std::unique_ptr<ViewPeer> m_Peer;
    Making m_Making;
    bool m_IsShown = false;
    bool m_HasTriedLoading = false;
    bool m_IsHeld = false;
};

/// Starts compiling a view's file away from the frames, so that the first view of it is made in less time. A view of it
/// made before it is ready waits for it.
void PrepareFile(const std::string& file);
/// It has been compiled, or there is no display to compile it for.
bool IsFilePrepared(const std::string& file);
/// Frees what the views that are gone left behind: in a frame with time to spare, such as one of a loading screen.
void CollectGarbage();
/// Sprites of views made held are still being drawn ahead.
bool IsDrawingHeldSprites();
/// The world's pictures are drawn at the camera's zoom, which has rested; always without a display.
bool IsWorldSharp();
/// Draws ahead the pictures of the views in `dock`, and of those held for it, while the dock itself is hidden, as they
/// will show once it is not: their words at once, their sprites in the background.
void DrawDockAhead(const std::string& dock);
/// Draws ahead the pictures of a view of `file` in `dock` with those properties, which no frame shows: for a view
/// that a moment to come may bring in.
void DrawSampleAhead(const std::string& file, const std::string& dock, const Props& properties);

/// Where the first visible widget of that name is, in whichever view: for pointing at it or flying to it.
std::optional<Rect> Locate(std::string_view widget);

} // namespace ui
