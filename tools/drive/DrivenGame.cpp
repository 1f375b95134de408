/*
 * Builds a stepped game that needs no screen: first the Qt application, which a window can't do
 * without, then the display, the engine and the driver.
 */
#include "drive/DrivenGame.h"

#include "engine/quick/Application.h"
#include "engine/quick/QuickDisplay.h"

#include <QGuiApplication>

namespace {

std::unique_ptr<QuickDisplay> MakeDisplay(const LaunchOptions& options) {
    EnsureApplication();
    return std::make_unique<QuickDisplay>(QSize(options.Width, options.Height));
}

} // namespace

void EnsureApplication() {
    // Never destroyed: Qt's own statics are gone before ours would be.
    if (!QCoreApplication::instance())
        (void)MakeApplication(Screen::None).release();
}

// The order in which the members are declared matters: the engine takes the display's pointer, and
// the driver refers to both.
DrivenGame::DrivenGame(const LaunchOptions& options, UtcTime wallClockStart)
    : m_Display(MakeDisplay(options)),
      m_Engine({options.DataFolder, options.Seed, true, wallClockStart}, m_Display.get()),
      m_Driver(m_Engine, *m_Display) {}

DrivenGame::~DrivenGame() = default;
