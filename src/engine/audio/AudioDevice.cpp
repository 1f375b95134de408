#include "engine/audio/AudioDevice.h"

#include <AL/alc.h>
#include <dlfcn.h>

#include <cstdlib>

namespace {

/// Releases OpenAL's handles.
struct Release {
    void operator()(ALCdevice* device) const { alcCloseDevice(device); }

    void operator()(ALCcontext* context) const {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
    }
};

} // namespace

/// An open device with its context.
struct AudioConnection {
    std::unique_ptr<ALCdevice, Release> Device;
    std::unique_ptr<ALCcontext, Release> Context;
};

namespace {

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// ALSA prints a page of errors when there is no sound card. OpenAL loads it at run time, so we do the same.
void QuietenAlsa() {
    using SetHandler = int (*)(decltype(&IgnoreAlsaError));
    void* const alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_NODELETE);
    if (!alsa) {
        return;
    }
    if (const auto setHandler = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) {
        setHandler(&IgnoreAlsaError);
    }
    dlclose(alsa);
}

std::unique_ptr<AudioConnection> Connect() {
    QuietenAlsa();
    auto connection = std::make_unique<AudioConnection>();
    connection->Device.reset(alcOpenDevice(nullptr));
    if (!connection->Device) {
        return nullptr;
    }
    connection->Context.reset(alcCreateContext(connection->Device.get(), nullptr));
    if (!connection->Context || !alcMakeContextCurrent(connection->Context.get())) {
        return nullptr;
    }
    return connection;
}

} // namespace

AudioDevice::AudioDevice() {
    // A level that the user has set is kept, so that a sound problem can still be traced.
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    m_Opening = std::async(std::launch::async, Connect);
}

AudioDevice::~AudioDevice() = default;

bool AudioDevice::IsAvailable() {
    if (m_Opening.valid()) {
        m_Connection = m_Opening.get();
    }
    return m_Connection != nullptr;
}
