// The audio player layer on this machine (Qt Multimedia): from a play request on a short
// local WAV file to the playing state. Each iteration opens the file anew, asks to play at
// once and waits for the player to report playing; the counters give the slowest start and
// whether it stayed within 300 ms.

#include "core/platform/audio_player/audio_player.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <cmath>

using namespace tamsel;

namespace {

// A mono 16-bit WAV of `seconds` at 8 kHz: a soft tone.
QByteArray toneWav(int seconds)
{
    const int rate = 8000;
    const int samples = rate * seconds;
    QByteArray data(samples * 2, Qt::Uninitialized);
    for (int i = 0; i < samples; ++i) {
        const auto v = qint16(std::lround(std::sin(2 * M_PI * 220.0 * i / rate) * 12000));
        data[2 * i] = char(v & 0xff);
        data[2 * i + 1] = char((v >> 8) & 0xff);
    }
    QByteArray wav;
    const auto u32 = [&wav](quint32 v) { for (int i = 0; i < 4; ++i) wav.append(char((v >> (8 * i)) & 0xff)); };
    const auto u16 = [&wav](quint16 v) { wav.append(char(v & 0xff)); wav.append(char(v >> 8)); };
    wav.append("RIFF");
    u32(quint32(36 + data.size()));
    wav.append("WAVEfmt ");
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    wav.append("data");
    u32(quint32(data.size()));
    return wav + data;
}

void playToPlaying(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("session.wav");
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(toneWav(5));
    file.close();

    DesktopAudioPlayer player;
    player.setVolume(0);
    double slowestMs = 0;
    int missed = 0;
    for (auto _ : state) {
        player.stop();
        player.setSource(QUrl());
        QEventLoop loop;
        const auto reached = QObject::connect(&player, &AudioPlayer::playingChanged, &loop, [&loop](bool playing) {
            if (playing)
                loop.quit();
        });
        QTimer::singleShot(3000, &loop, &QEventLoop::quit);
        QElapsedTimer timer;
        timer.start();
        player.setSource(QUrl::fromLocalFile(path));
        player.play();
        if (!player.playing())
            loop.exec();
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        QObject::disconnect(reached);
        if (!player.playing()) {
            ++missed;
            state.SkipWithError("the player never reported playing");
            break;
        }
        state.SetIterationTime(ms / 1000.0);
        slowestMs = std::max(slowestMs, ms);
    }
    player.stop();
    state.counters["slowest_ms"] = slowestMs;
    state.counters["within_300ms"] = missed == 0 && slowestMs <= 300 ? 1 : 0;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    benchmark::RegisterBenchmark("audio_player/play_request_to_playing", playToPlaying)
        ->UseManualTime()
        ->Iterations(20)
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
