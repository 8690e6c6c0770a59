// A voice message of the room: fetched through the file cache from web addresses only, one
// playing at a time, the position while playing and the length otherwise.
#include "core/di/injection.h"
#include "core/platform/file_cache/file_cache.h"
#include "core/utilities/toast_service.h"
#include "features/tribe_chat/presentation/voice_message/voice_message_controller.h"
#include "features/tribe_chat/presentation/voice_message/voice_message_playback.h"
#include "features/tribe_chat/presentation/voice_message/voice_messages.h"
#include "support/run_task.h"
#include "support/test_doubles.h"
#include "support/toast_texts.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace tamsel;

namespace {

class VoiceMessageControllerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        configureDependencies(PlatformEnvironment::Test);
        getIt().get<FileCache>()->putFile(first, "first recording");
        getIt().get<FileCache>()->putFile(second, "second recording");
    }

    // A voice message of the room, tapped once and ready.
    std::unique_ptr<VoiceMessageController> tapped(const QString &url, const QString &duration)
    {
        auto voice = std::make_unique<VoiceMessageController>();
        voice->wireByModule(); // as its view does
        voice->setUrl(url);
        voice->setDurationText(duration);
        test::runTask(voice->tapped());
        return voice;
    }
    static FakeAudioPlayer *playerOf(const VoiceMessageController &voice)
    {
        return dynamic_cast<FakeAudioPlayer *>(voice.player());
    }

    const QString first = QStringLiteral("https://chat.tamsel.test/voice/1.m4a");
    const QString second = QStringLiteral("https://chat.tamsel.test/voice/2.m4a");
};

TEST_F(VoiceMessageControllerTest, OneVoiceMessagePlaysAtATimeAndShowsItsPositionOnlyWhilePlaying)
{
    auto a = tapped(first, QStringLiteral("00:42"));
    ASSERT_TRUE(a->ready());
    FakeAudioPlayer *playerA = playerOf(*a);
    ASSERT_TRUE(playerA);
    EXPECT_TRUE(playerA->source().isLocalFile()); // the cached copy, not the address
    EXPECT_TRUE(a->playing());
    playerA->advanceTo(65400);
    EXPECT_EQ(a->timeText(), "01:05");

    // Any other player of the application (a recorded session) pauses too.
    FakeAudioPlayer session;
    session.play();
    auto b = tapped(second, QString());
    EXPECT_TRUE(b->playing());
    EXPECT_FALSE(a->playing());
    EXPECT_FALSE(session.playing());
    EXPECT_EQ(a->timeText(), "00:42");

    // A second tap pauses; the end of the audio leaves the playing state too.
    b->playOrPause();
    EXPECT_FALSE(b->playing());
    EXPECT_EQ(b->timeText(), "00:00"); // no length given
    b->playOrPause();
    playerOf(*b)->finish();
    EXPECT_FALSE(b->playing());
}

TEST_F(VoiceMessageControllerTest, OnlyWebAddressesAreFetchedAndAFailureCanBeTriedAgain)
{
    for (const char *url : {"file:///etc/passwd", "qrc:/assets/sounds/a.m4a", "/tmp/a.m4a", "", "https://"}) {
        SCOPED_TRACE(url);
        auto voice = tapped(QString::fromUtf8(url), QStringLiteral("00:10"));
        EXPECT_TRUE(voice->failed());
        EXPECT_FALSE(voice->ready());
        EXPECT_FALSE(voice->loading());
        EXPECT_EQ(voice->player(), nullptr);
        EXPECT_EQ(voice->timeText(), "00:10");
        // The next tap prepares again.
        voice->setUrl(first);
        test::runTask(voice->tapped());
        EXPECT_FALSE(voice->failed());
        EXPECT_TRUE(voice->playing());
        voice->playOrPause();
    }
}

TEST_F(VoiceMessageControllerTest, TheRateCyclesAndReachesThePlayerEvenWhenChosenBeforeTheFirstTap)
{
    VoiceMessageController voice;
    voice.wireByModule();
    voice.setUrl(first);
    EXPECT_EQ(voice.rateText(), "1.0x");
    voice.nextRate(); // nothing prepared yet: the player it gets starts at this rate
    EXPECT_EQ(voice.rateText(), "1.5x");
    test::runTask(voice.tapped());
    FakeAudioPlayer *player = playerOf(voice);
    ASSERT_TRUE(player);
    EXPECT_DOUBLE_EQ(player->playbackRate(), 1.5);

    const QList<QPair<QString, double>> cycle{{"2.0x", 2.0}, {"1.0x", 1.0}, {"1.5x", 1.5}};
    for (const auto &[text, rate] : cycle) {
        voice.nextRate();
        EXPECT_EQ(voice.rateText(), text);
        EXPECT_DOUBLE_EQ(player->rates.last(), rate);
    }
    EXPECT_TRUE(voice.playing()); // changing the rate does not stop the message
}

// The waveform stood in as a flat bar: the file's peaks are read once it is there, from
// the cached copy, and belong to that file only.
TEST_F(VoiceMessageControllerTest, TheWaveformIsReadFromTheCachedFileAndGoesWithAnotherMessage)
{
    auto &waveform = static_cast<FakeAudioWaveform &>(*getIt().get<AudioWaveform>());
    waveform.answer = {0.5, 1.0, 0.25};
    VoiceMessageController voice;
    voice.wireByModule();
    voice.setUrl(first);
    EXPECT_TRUE(voice.peaks().isEmpty());
    QSignalSpy peaks(&voice, &VoiceMessageController::peaksChanged);
    test::runTask(voice.tapped());
    ASSERT_TRUE(peaks.count() > 0 || peaks.wait(1000));
    EXPECT_EQ(voice.peaks(), waveform.answer);
    ASSERT_EQ(waveform.paths.size(), 1);
    EXPECT_EQ(QUrl::fromLocalFile(waveform.paths.first()), playerOf(voice)->source());

    voice.playOrPause(); // pausing and playing again reads nothing more
    voice.playOrPause();
    EXPECT_EQ(waveform.paths.size(), 1);

    voice.setUrl(second);
    EXPECT_TRUE(voice.peaks().isEmpty());
}

// Regression: a row of the room given to another message and back (the list takes rows back
// as the reader scrolls) dropped its prepared player, and a playing message stopped.
TEST_F(VoiceMessageControllerTest, ARowGivenToAnotherMessageAndBackFindsItsPlayerAsItLeftIt)
{
    VoiceMessages voices;
    VoiceMessageController row;
    row.wireByModule();
    row.setVoices(&voices);
    row.setUrl(first);
    row.nextRate();
    test::runTask(row.tapped());
    FakeAudioPlayer *player = playerOf(row);
    ASSERT_TRUE(player);
    player->advanceTo(3000);

    row.setUrl(second); // scrolled away: the row shows a message not played yet
    EXPECT_FALSE(row.ready());
    EXPECT_EQ(row.rateText(), "1.0x");
    EXPECT_TRUE(player->playing()); // the message plays on out of view

    row.setUrl(first); // and back
    EXPECT_TRUE(row.ready());
    EXPECT_TRUE(row.playing());
    EXPECT_EQ(playerOf(row), player);
    EXPECT_EQ(row.rateText(), "1.5x");
    EXPECT_EQ(row.timeText(), "00:03");

    // Without the list's keeping (a page of its own), the player goes with its view.
    VoiceMessageController single;
    single.wireByModule();
    single.setUrl(second);
    test::runTask(single.tapped());
    ASSERT_TRUE(single.playing());
    single.setUrl(first);
    single.setUrl(second);
    EXPECT_FALSE(single.ready());
}

// Only what was tapped is kept, and no more than the most recent few of those out of view;
// one still shown or playing stays.
TEST_F(VoiceMessageControllerTest, TheListKeepsOnlyTheRecentlyTappedVoiceMessages)
{
    VoiceMessages voices;
    VoiceMessageController row;
    row.wireByModule();
    row.setVoices(&voices);
    for (int i = 0; i < 3; ++i)
        row.setUrl(QStringLiteral("https://chat.tamsel.test/voice/untouched%1.m4a").arg(i));
    EXPECT_EQ(voices.size(), 0);

    auto playing = std::make_shared<VoiceMessagePlayback>(first);
    voices.keep(playing);
    for (int i = 0; i < VoiceMessages::kKept + 10; ++i)
        voices.keep(std::make_shared<VoiceMessagePlayback>(QStringLiteral("https://chat.tamsel.test/voice/%1.m4a").arg(i)));
    EXPECT_EQ(voices.size(), VoiceMessages::kKept);
    EXPECT_EQ(voices.find(first), playing); // still held elsewhere
    EXPECT_EQ(voices.find(QStringLiteral("https://chat.tamsel.test/voice/0.m4a")), nullptr);
}

} // namespace

// A voice message that cannot play (no audio output, or a download that failed) shows its
// failed mark, and nothing more.
TEST_F(VoiceMessageControllerTest, AVoiceMessageThatCannotPlayShowsItsFailedMark)
{
    const auto toasts = [] { return test::toastTexts(); };
    auto played = tapped(first, QStringLiteral("00:42"));
    ASSERT_TRUE(playerOf(*played));
    emit playerOf(*played)->errorOccurred(QStringLiteral("No audio output"));
    EXPECT_TRUE(played->failed());
    EXPECT_TRUE(toasts().isEmpty());

    auto unreachable = tapped(QStringLiteral("https://chat.tamsel.test/voice/missing.m4a"), QString());
    EXPECT_TRUE(unreachable->failed());
    EXPECT_TRUE(toasts().isEmpty());
}
