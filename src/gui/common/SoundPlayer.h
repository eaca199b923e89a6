#pragma once

// Plays the program's short wave sounds through ALSA and returns when a sound has finished. Without a sound
// device every call returns at once and silently.

#include <QByteArray>

#include <map>
#include <string>
#include <vector>

namespace tallyvane {

class SoundPlayer
{
public:
    SoundPlayer();

    // "default" unless told otherwise; tests use ALSA's "null" device, which plays instantly.
    void setDevice(std::string device) { m_device = std::move(device); }
    void setEnabled(bool on) { m_enabled = on; }
    bool enabled() const { return m_enabled; }

    // Plays sound resource soundId (500 to 512) when enabled. False when nothing was played: disabled, no such
    // sound, no device.
    bool play(int soundId);

    int playedCount() const { return m_played; }
    // Sound numbers asked for while enabled, in order (what a listener would have heard).
    const std::vector<int>& history() const { return m_history; }

    // A wave file's 16-bit PCM samples and format; false for anything else.
    struct Wave
    {
        int channels = 0;
        int rate = 0;
        QByteArray frames;
    };
    static bool parseWave(const QByteArray& bytes, Wave& out);

private:
    bool playWave(const Wave& wave);

    std::string m_device = "default";
    bool m_enabled = true;
    int m_played = 0;
    std::vector<int> m_history;
};

} // namespace tallyvane
