#pragma once

#include "engine/core/Event.h"
#include "engine/core/Time.h"

#include <filesystem>
#include <memory>
#include <optional>

namespace ui {
class Display;
}

/// How a run of the game is set up.
struct EngineOptions {
    /// Holds the preferences and the embedded server's store.
    std::filesystem::path DataFolder{};
    uint64_t Seed = 0;
    /// Frames are stepped by a program: it is silent, and worker jobs and the embedded server are waited for.
    bool IsStepped = false;
    /// When set, the wall clock starts here and follows the frames.
    std::optional<UtcTime> WallClockStart{};
};

/// One run of the game: owns the frame loop's order and ends every scene object and `AppState` with itself.
class Engine {
public:
    /// Raised first in every frame: the place to deliver what has arrived from the network.
    Event<> OnFrameBegin;
    /// Raised last in every frame, after destructions and scene changes.
    Event<> OnFrameEnd;
    /// Raised with false when the window goes to the background, and with true when it returns.
    Event<bool> OnFocusChanged;
    /// The player closes the window. A subscriber saves and then calls `Quit`; with none, the game quits at once.
    Event<> OnCloseRequested;
    /// Raised before anything is destroyed.
    Event<> OnQuitting;
    /// Asked before a still screen is left to sleep until its next idle tick: a handler that waits for an answer sets
    /// the flag, so that the answer is taken on the very next frame.
    Event<bool&> OnAskedIfWaiting;

    /// Without a display, views keep their values but load no QML, and every clip ends at once.
    explicit Engine(EngineOptions options, ui::Display* display = nullptr);
    Engine(const Engine&) = delete;
    ~Engine();

    static Engine& Current();
    /// Whether an engine runs now, so that `Current` may be asked.
    static bool IsRunning();

    const EngineOptions& Options() const { return m_Options; }
    ui::Display* Display() const { return m_Display; }

    /// Steps one frame. A frame that is `unseen` is followed at once by another, so its views need not catch up.
    void Step(bool unseen = false);
    /// Whether a frame is being stepped now.
    bool IsStepping() const { return m_IsStepping; }
    /// Whether the frame being stepped will be drawn: what only places views on screen may skip the others.
    bool IsFrameSeen() const { return !m_IsFrameUnseen; }
    /// For how many of the next frames, up to `most`, nothing the game waits for can happen: none while a job or a
    /// handler of `OnAskedIfWaiting` waits for something that arrives between frames or a scene is being built ahead,
    /// and never past the end of a routine's wait on a clock.
    int FramesWithoutEvents(int most);

    void RequestClose();
    void Quit() { m_HasQuit = true; }
    bool HasQuit() const { return m_HasQuit; }

private:
    void StepFrame();

    EngineOptions m_Options;
    ui::Display* m_Display;
    bool m_HasQuit = false;
    bool m_IsStepping = false;
    bool m_IsFrameUnseen = false;
};
