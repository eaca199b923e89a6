/*
 * play() loads a numbered wave resource, parseWave() accepts only RIFF/WAVE files with 16-bit PCM
 * in one or two channels, and playWave() opens the ALSA device, writes every frame and drains
 * before closing, so a call returns only once the sound has ended. Every call while enabled is
 * recorded in history, even when nothing is played.
 */
#include "common/SoundPlayer.h"

#include <QFile>
#include <QtEndian>

#include <alsa/asoundlib.h>

namespace tallyvane {

namespace {

// Matches ALSA's error handler signature and ignores every argument.
void quietAlsa(const char*, int, const char*, int, const char*, ...) {}

} // namespace

SoundPlayer::SoundPlayer()
{
    // ALSA prints to stderr when there is no device; the program stays silent instead.
    snd_lib_error_set_handler(quietAlsa);
}

bool SoundPlayer::parseWave(const QByteArray& bytes, Wave& out)
{
    // The 12-byte header is "RIFF", a size that is not checked, and "WAVE".
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return false;
    qsizetype at = 12;
    bool haveFormat = false;
    // Each chunk is a 4-byte id and a little-endian 32-bit size, then the body; chunks other than
    // "fmt " and "data" are skipped.
    while (at + 8 <= bytes.size()) {
        const QByteArray id = bytes.mid(at, 4);
        const quint32 size = qFromLittleEndian<quint32>(bytes.constData() + at + 4);
        const qsizetype body = at + 8;
        // Rejects a chunk whose size runs past the end; comparing against the bytes left, in
        // unsigned, avoids overflowing at + size.
        if (size > static_cast<quint32>(bytes.size() - body))
            return false;
        if (id == "fmt ") {
            if (size < 16)
                return false;
            const auto format = qFromLittleEndian<quint16>(bytes.constData() + body);
            out.channels = qFromLittleEndian<quint16>(bytes.constData() + body + 2);
            out.rate = static_cast<int>(qFromLittleEndian<quint32>(bytes.constData() + body + 4));
            // Format 1 is PCM; the bits per sample sit at offset 14 of the fmt body.
            const auto bits = qFromLittleEndian<quint16>(bytes.constData() + body + 14);
            if (format != 1 || bits != 16 || out.channels < 1 || out.channels > 2 || out.rate <= 0)
                return false;
            haveFormat = true;
        } else if (id == "data") {
            // A data chunk before any fmt chunk is refused, since its samples could not be
            // interpreted.
            if (!haveFormat)
                return false;
            out.frames = bytes.mid(body, size);
            return true;
        }
        // Chunk bodies are padded to even length: a 7-byte chunk at 12 puts the next at 12 + 8 + 7
        // + 1 = 28.
        at = body + size + (size & 1);
    }
    return false;
}

bool SoundPlayer::play(int soundId)
{
    if (!m_enabled)
        return false;
    // Recorded before the file is opened, so a missing sound still shows in history.
    m_history.push_back(soundId);
    QFile file(QStringLiteral(":/sounds/%1.wav").arg(soundId));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    Wave wave;
    if (!parseWave(file.readAll(), wave))
        return false;
    return playWave(wave);
}

bool SoundPlayer::playWave(const Wave& wave)
{
    // Without a device the open fails within milliseconds.
    snd_pcm_t* pcm = nullptr;
    if (snd_pcm_open(&pcm, m_device.c_str(), SND_PCM_STREAM_PLAYBACK, 0) < 0)
        return false;
    bool ok =
        snd_pcm_set_params(pcm, SND_PCM_FORMAT_S16_LE, SND_PCM_ACCESS_RW_INTERLEAVED,
                           static_cast<unsigned>(wave.channels), static_cast<unsigned>(wave.rate), 1, 100000) >= 0;
    const auto frameBytes = static_cast<qsizetype>(2 * wave.channels);
    const char* data = wave.frames.constData();
    // A frame is 2 bytes per channel, so stereo has 4; a trailing partial frame is dropped, e.g.
    // 10 bytes of stereo give 2 frames.
    snd_pcm_uframes_t left = static_cast<snd_pcm_uframes_t>(wave.frames.size() / frameBytes);
    while (ok && left > 0) {
        const snd_pcm_sframes_t written = snd_pcm_writei(pcm, data, left);
        if (written < 0) {
            // After an underrun or similar error the stream is recovered quietly and the remaining
            // frames retried; only a failed recovery ends playback.
            if (snd_pcm_recover(pcm, static_cast<int>(written), 1) < 0)
                ok = false;
            continue;
        }
        data += written * frameBytes;
        left -= static_cast<snd_pcm_uframes_t>(written);
    }
    if (ok)
        snd_pcm_drain(pcm);
    snd_pcm_close(pcm);
    if (ok)
        ++m_played;
    return ok;
}

} // namespace tallyvane
