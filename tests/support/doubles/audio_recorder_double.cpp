/*
 * Imitates recording with flags and a path; the file is written only in stop(), so nothing exists
 * at the path while recording runs.
 */
#include "support/doubles/audio_recorder_double.h"

#include <QAudioDevice>
#include <QAudioInput>
#include <QAudioSource>
#include <QCoroSignal>
#include <QFile>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QMediaFormat>
#include <QMediaRecorder>
#include <QUrl>
#include <algorithm>
#include <chrono>
#include <cstdlib>

namespace tamsel {

QCoro::Task<void> FakeAudioRecorder::start(QString path)
{
    ++startCount;
    // A failed start is counted but leaves the path and flags as they were.
    if (failStart)
        throw AudioRecorderError("no microphone");
    filePath = path;
    m_recording = true;
    m_paused = false;
    co_return;
}

QCoro::Task<QString> FakeAudioRecorder::stop()
{
    ++stopCount;
    if (!m_recording)
        co_return QString();
    m_recording = false;
    m_paused = false;
    QFile file(filePath);
    if (file.open(QIODevice::WriteOnly))
        file.write("fake m4a recording");
    // The copy keeps filePath intact where a compiler moves a member named in co_return.
    const QString recorded = filePath;
    co_return recorded;
}

} // namespace tamsel
