#pragma once

#include <future>
#include <memory>

struct AudioConnection;

/// The system's sound output, opened in the background so that start-up does not wait for it.
class AudioDevice {
public:
    AudioDevice();
    ~AudioDevice();

    /// Waits for the opening to finish; false on a machine with no sound output.
    bool IsAvailable();

private:
    std::future<std::unique_ptr<AudioConnection>> m_Opening;
    std::unique_ptr<AudioConnection> m_Connection;
};
