/*
 * Plays the clips that views name on the effects channel.
 */
#include "engine/quick/SoundPlayer.h"

#include "engine/audio/Audio.h"

void SoundPlayer::play(const QString& clip) const {
    Audio::Play(AudioChannel::Effects, clip.toStdString());
}
