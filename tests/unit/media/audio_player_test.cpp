// The desktop audio player builds Qt's player, and with it the media backend, only when it is
// first given something to play: the layout's now-playing bar holds one from the start.
#include "core/platform/audio_player/audio_player.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace tamsel;

// Regression: the media backend (FFmpeg with its codec libraries) was loaded at start-up by the
// idle player behind the now-playing bar, about 10 MB resident for nothing played.
TEST(DesktopAudioPlayerTest, MediaBackendLoadedAtStartUpByAnIdlePlayer)
{
    DesktopAudioPlayer player;
    QSignalSpy volumes(&player, &AudioPlayer::volumeChanged);

    player.pause();
    player.stop();
    player.setVolume(0.4);
    player.setVolume(0.4);

    EXPECT_TRUE(player.findChildren<QMediaPlayer *>().isEmpty());
    EXPECT_TRUE(player.findChildren<QAudioOutput *>().isEmpty());
    EXPECT_EQ(player.source(), QUrl());
    EXPECT_EQ(player.position(), 0);
    EXPECT_EQ(player.duration(), 0);
    EXPECT_FALSE(player.playing());
    EXPECT_DOUBLE_EQ(player.volume(), 0.4);
    EXPECT_EQ(volumes.count(), 1) << "a volume set once is announced once";

    // The first source builds the player; the volume chosen before goes to its output.
    const QUrl source = QUrl::fromLocalFile(QStringLiteral("/nonexistent/tamsel-test.wav"));
    player.setSource(source);
    ASSERT_EQ(player.findChildren<QAudioOutput *>().size(), 1);
    EXPECT_NEAR(player.findChildren<QAudioOutput *>().first()->volume(), 0.4, 1e-6);
    EXPECT_EQ(player.source(), source);
}

// Regression: a voice message in a tribe room sets its rate before its first source, and the
// desktop player set it on the Qt player it had not built yet (a segmentation fault on every
// play). The rate is kept and goes to the player when it is built.
TEST(DesktopAudioPlayerTest, PlaybackRateSetBeforeThePlayerExistsCrashed)
{
    DesktopAudioPlayer player;
    EXPECT_DOUBLE_EQ(player.playbackRate(), 1.0);

    player.setPlaybackRate(1.5);
    EXPECT_DOUBLE_EQ(player.playbackRate(), 1.5);
    EXPECT_TRUE(player.findChildren<QMediaPlayer *>().isEmpty());

    player.seek(0); // builds the Qt player
    const auto players = player.findChildren<QMediaPlayer *>();
    ASSERT_EQ(players.size(), 1);
    EXPECT_DOUBLE_EQ(players.first()->playbackRate(), 1.5) << "the rate chosen before reaches the player";

    player.setPlaybackRate(2.0);
    EXPECT_DOUBLE_EQ(players.first()->playbackRate(), 2.0);
    player.setSource(QUrl::fromLocalFile(QStringLiteral("/nonexistent/tamsel-test.wav")));
    EXPECT_DOUBLE_EQ(player.playbackRate(), 2.0) << "kept across sources";
}
