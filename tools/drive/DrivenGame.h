#pragma once

#include "app/LaunchOptions.h"
#include "drive/Driver.h"
#include "engine/Engine.h"

/// Noon on a Wednesday, where the wall clock of every stepped run starts.
inline constexpr UtcTime kSteppedWallClockStart =
    std::chrono::sys_days(std::chrono::January / 6 / 2027) + std::chrono::hours(12);

/// A stepped engine with an unseen window, and the driver that plays it. It starts with no scene.
class DrivenGame {
public:
    explicit DrivenGame(const LaunchOptions& options, UtcTime wallClockStart = kSteppedWallClockStart);
    ~DrivenGame();

    Driver& GetDriver() { return m_Driver; }

private:
    std::unique_ptr<QuickDisplay> m_Display;
    Engine m_Engine;
    Driver m_Driver;
};

/// Starts Qt without a screen, once for the process.
void EnsureApplication();
