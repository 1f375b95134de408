/*
 * Runs one showing of a view as a routine, setting its properties before it appears so that it
 * does not show those of an earlier one.
 */
#include "foundation/popups/Splash.h"

#include "foundation/audio/GameAudio.h"

Splash::Splash(std::string file, std::string clip, std::string sound)
    : m_View(std::move(file), ui::Layer::Tooltip), m_Animation(m_View, std::move(clip)), m_Sound(std::move(sound)) {}

Routine Splash::Play(ui::Props properties, bool lingers) {
    m_View.Set(properties);
    m_View.Show();
    GameAudio::PlaySound(m_Sound);
    co_await m_Animation.PlayToEnd();
    if (lingers)
        co_await NextFrame();
    m_View.Hide();
}
