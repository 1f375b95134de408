#pragma once

#include "engine/ui/Widgets.h"
#include "foundation/audio/GameAudio.h"

/// A `Toggle` that mutes the sounds or the music.
class AudioButtonUI : public ui::Toggle {
public:
    AudioButtonUI(ui::View& view, std::string name, AudioType type) : Toggle(view, std::move(name)), m_AudioType(type) {
        OnToggled.Subscribe(this, [this] { SetOn(!GameAudio::Mute(m_AudioType)); });
    }

    /// Call it when the screen opens.
    void Refresh() { SetOn(!GameAudio::IsMuted(m_AudioType)); }

private:
    AudioType m_AudioType;
};
