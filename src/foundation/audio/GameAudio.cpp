/*
 * Plays clips on three channels, effects, priority and music, and keeps the mute switches. A
 * channel's volume is the live mute state, while the preferences hold the copy that OnCreate
 * applies. New music goes through ChangeTrack, which stops the old track and starts the next after
 * a pause.
 */
#include "foundation/audio/GameAudio.h"

#include "engine/audio/Audio.h"
#include "engine/core/Enum.h"
#include "engine/core/Random.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Scenes.h"
#include "session/startup/SceneNames.h"

namespace {

constexpr float kVolume = 0.5f;
constexpr float kTrackPauseSeconds = 1;

} // namespace

void GameAudio::PlaySound(std::string_view clip, bool randomPitch) {
    // With an effect already sounding the pitch stays 1, even when a random one is asked for.
    Audio::Play(AudioChannel::Effects, clip, randomPitch && !IsPlayingSFX() ? Looks().Range(0.9f, 1.1f) : 1);
}

void GameAudio::PlayHighPrioSound(std::string_view clip) {
    Audio::Play(AudioChannel::Priority, clip);
}

void GameAudio::PlaySoundIfSilent(std::string_view clip) {
    if (!IsPlayingSFX())
        PlaySound(clip);
}

void GameAudio::StopSound() {
    Audio::Output().Stop(AudioChannel::Effects);
    Audio::Output().Stop(AudioChannel::Priority);
}

bool GameAudio::IsPlayingSFX() {
    return Audio::Output().IsPlaying(AudioChannel::Effects);
}

void GameAudio::PlayMusic(std::string clip, bool play) {
    if (clip.empty())
        return;
    // The clip is captured by value, since the lambda runs after this call has returned.
    if (play)
        ChangeTrack([clip] { Audio::PlayLoop(AudioChannel::Music, clip); });
    else
        StopMusic();
}

void GameAudio::StopMusic() {
    Audio::Output().Stop(AudioChannel::Music);
}

bool GameAudio::Mute(AudioType type) {
    const bool muted = !IsMuted(type);
    SaveAudioState(type, muted);
    type == AudioType::Music ? MuteMusic(muted) : MuteSound(muted);
    return muted;
}

void GameAudio::MuteSound(bool mute) {
    Audio::Output().SetVolume(AudioChannel::Effects, mute ? 0 : kVolume);
    Audio::Output().SetVolume(AudioChannel::Priority, mute ? 0 : kVolume);
}

void GameAudio::MuteMusic(bool mute) {
    Audio::Output().SetVolume(AudioChannel::Music, mute ? 0 : kVolume);
}

bool GameAudio::LoadAudioState(AudioType type) {
    return Prefs::GetInt(EnumName(type)) == 1;
}

void GameAudio::SaveAudioState(AudioType type, bool muted) {
    Prefs::SetInt(EnumName(type), muted ? 1 : 0);
}

bool GameAudio::IsMuted(AudioType type) {
    // Muted means volume 0. The effects channel answers for the priority channel too, as MuteSound
    // sets both alike.
    return Audio::Output().Volume(type == AudioType::Music ? AudioChannel::Music : AudioChannel::Effects) == 0;
}

void GameAudio::OnCreate() {
    // The stored switches are applied first, so that muted menu music starts silent.
    MuteSound(LoadAudioState(AudioType::Sound));
    MuteMusic(LoadAudioState(AudioType::Music));
    if (Scenes::ActiveName() == SceneNames::MainMenu)
        PlayMusic("music-menu");
}

void GameAudio::OnDestroy() {
    StopMusic();
}

void GameAudio::ChangeTrack(std::function<void()> play) {
    StopMusic();
    // The pause runs on the scene's own component; without one the music stops and nothing
    // follows.
    if (const Ref<GameAudio> audio = Find<GameAudio>())
        audio->After(kTrackPauseSeconds, std::move(play));
}
