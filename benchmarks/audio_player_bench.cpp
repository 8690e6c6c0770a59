// The audio player layer on this machine (Qt Multimedia): from a play request on a short
// local WAV file to the first position change, when sound is coming out. Each iteration opens
// the file anew, asks to play at once and waits for the player to report a position past
// zero; the counters give the slowest start and whether it stayed within 300 ms. The raw
// baseline does the same with Qt's own QMediaPlayer and QAudioOutput (the same backend).

#include "bench_pairs.h"

#include "core/platform/audio_player/audio_player.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QTemporaryDir>
#include <QTimer>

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

QString writeTone(const QTemporaryDir &dir)
{
    const QString path = dir.filePath("session.wav");
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(toneWav(5));
    file.close();
    return path;
}

// Times each iteration from the play request to the first position past zero. `restart`
// stops the player and asks for the file again; `moved` is the player's position signal.
template<typename Player, typename Restart>
void timeToFirstPosition(benchmark::State &state, Player *player, void (Player::*moved)(qint64), Restart restart)
{
    if (QMediaDevices::audioOutputs().isEmpty()) {
        // Without an audio output nothing plays (and FFmpeg's backend would crash).
        state.SkipWithError("no audio output on this machine");
        return;
    }
    double slowestMs = 0;
    int missed = 0;
    for (auto _ : state) {
        QEventLoop loop;
        bool started = false;
        const auto reached = QObject::connect(player, moved, &loop, [&loop, &started](qint64 position) {
            if (position > 0) {
                started = true;
                loop.quit();
            }
        });
        QTimer::singleShot(3000, &loop, &QEventLoop::quit);
        QElapsedTimer timer;
        timer.start();
        restart();
        if (!started)
            loop.exec();
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        QObject::disconnect(reached);
        if (!started) {
            ++missed;
            state.SkipWithError("the player's position never moved");
            break;
        }
        state.SetIterationTime(ms / 1000.0);
        slowestMs = std::max(slowestMs, ms);
    }
    state.counters["slowest_ms"] = slowestMs;
    state.counters["within_300ms"] = missed == 0 && slowestMs <= 300 ? 1 : 0;
}

void raw(benchmark::State &state)
{
    QTemporaryDir dir;
    const QUrl source = QUrl::fromLocalFile(writeTone(dir));
    useMediaBackend();
    QMediaPlayer player;
    QAudioOutput output;
    output.setVolume(0);
    player.setAudioOutput(&output);
    timeToFirstPosition(state, &player, &QMediaPlayer::positionChanged, [&player, &source] {
        player.stop();
        player.setSource(QUrl());
        player.setSource(source);
        player.play();
    });
    player.stop();
}

void ours(benchmark::State &state)
{
    QTemporaryDir dir;
    const QUrl source = QUrl::fromLocalFile(writeTone(dir));
    DesktopAudioPlayer player;
    player.setVolume(0);
    timeToFirstPosition(state, static_cast<AudioPlayer *>(&player), &AudioPlayer::positionChanged,
                        [&player, &source] {
                            player.stop();
                            player.setSource(QUrl());
                            player.setSource(source);
                            player.play();
                        });
    player.stop();
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    for (const auto &[name, function] : {std::pair{"audio_player/play_request_to_sound/raw", &raw},
                                         std::pair{"audio_player/play_request_to_sound/ours", &ours}}) {
        benchmark::RegisterBenchmark(name, function)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);
    }
    return bench::runBenchmarks(argc, argv);
}
