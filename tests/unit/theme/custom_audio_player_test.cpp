/*
 * Drives the audio player controller against a fake player instead of real playback. The fixture
 * configures the test dependencies, wires a controller and keeps a typed pointer to the fake.
 * Tests then act on the controller and read the outcome from the fake (source, seeks, volume), or
 * move the fake and read the controller's texts and flags. Wiring must come before the player is
 * used, and the last test covers what happens when it comes late.
 */
#include "core/di/injection.h"
#include "core/platform/audio_player/audio_player.h"
#include "core/widget/audio_player/custom_audio_player_controller.h"
#include "support/test_doubles.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace tamsel;

namespace {

class CustomAudioPlayerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        configureDependencies(PlatformEnvironment::Test);
        controller = std::make_unique<CustomAudioPlayerController>();
        // Wiring gives the controller its player, so the cast below has to come after it.
        controller->wireByModule();
        player = dynamic_cast<FakeAudioPlayer *>(controller->player());
        // The cast yields null if the container supplied another kind of player; a fatal failure
        // in SetUp keeps the test body from running on that null.
        ASSERT_TRUE(player);
    }

    std::unique_ptr<CustomAudioPlayerController> controller;
    // Borrowed from the controller and never deleted by the fixture.
    FakeAudioPlayer *player = nullptr;
};

} // namespace

TEST_F(CustomAudioPlayerTest, ARecordingOfTheDeviceOpensAsAFile)
{
    // The space in the name shows that the path goes through a file URL conversion and isn't
    // parsed as an address.
    controller->setLocalFile(QStringLiteral("/data/documents/a b.m4a"));
    EXPECT_EQ(player->source(), QUrl::fromLocalFile(QStringLiteral("/data/documents/a b.m4a")));
    EXPECT_TRUE(player->source().isLocalFile());
}

// A comment's or a report's recording is an address from the server: a local file, a
// resource or a relative path there played whatever the device held under that name.
TEST_F(CustomAudioPlayerTest, RegressionAServersRecordingPlaysOnlyFromTheWeb)
{
    const std::pair<const char *, const char *> cases[] = {
        {"https://cdn.tamsel.test/voice/1.m4a", "https://cdn.tamsel.test/voice/1.m4a"},
        {"http://127.0.0.1:3000/uploads/2.m4a", "http://127.0.0.1:3000/uploads/2.m4a"},
        {"file:///etc/passwd", ""},
        {"/data/documents/a b.m4a", ""},
        {"qrc:/assets/sounds/x.mp3", ""},
        {"data:audio/mp4;base64,AAAA", ""},
        {"uploads/3.m4a", ""},
    };
    for (const auto &[address, played] : cases) {
        // A playable address goes in first, so a refused one must clear the source; had the old
        // one stayed, the comparison with the empty URL would fail.
        controller->setSource(QStringLiteral("https://cdn.tamsel.test/before.m4a"));
        controller->setSource(QString::fromUtf8(address));
        EXPECT_EQ(player->source(), QUrl(QString::fromUtf8(played))) << address;
    }
    // The last case was the refused relative path, so the controller has no duration left to show.
    EXPECT_EQ(controller->durationText(), "00:00"); // nothing loaded, as Qt's player loads nothing
    controller->setSource(QStringLiteral("https://cdn.tamsel.test/after.m4a"));
    EXPECT_EQ(controller->durationText(), "01:05"); // the double reports 65 s
}

TEST_F(CustomAudioPlayerTest, TimesReadMinutesAndSecondsWithoutWrappingAtAnHour)
{
    // Milliseconds are cut to whole seconds (999 gives 00:00), minutes run on past 59 (3665000 ms
    // is 3665 s, 61 minutes and 5 seconds), and a negative time reads as zero.
    const std::pair<qint64, const char *> cases[] = {
        {0, "00:00"}, {999, "00:00"}, {65000, "01:05"}, {3665000, "61:05"}, {6000000, "100:00"}, {-5, "00:00"}};
    for (const auto &[ms, text] : cases)
        EXPECT_EQ(CustomAudioPlayerController::formatTime(ms), text) << ms;
}

TEST_F(CustomAudioPlayerTest, CompletionGoesBackToTheStartPaused)
{
    controller->setLocalFile(QStringLiteral("/tmp/r.m4a"));
    QSignalSpy position(controller.get(), &CustomAudioPlayerController::positionChanged);
    controller->togglePlay();
    EXPECT_TRUE(controller->playing());
    player->advanceTo(30500);
    EXPECT_EQ(controller->positionText(), "00:30");

    player->finish();
    EXPECT_EQ(controller->position(), 0);
    EXPECT_FALSE(controller->playing());
    // The rewind must reach the player itself, not just the position the controller shows.
    EXPECT_EQ(player->seeks.last(), 0);
    // A lower bound, so additional position signals don't break the test.
    EXPECT_GE(position.size(), 3);

    controller->togglePlay();
    EXPECT_TRUE(controller->playing());
    controller->togglePlay();
    EXPECT_FALSE(controller->playing());
}

TEST_F(CustomAudioPlayerTest, TheSliderSeeksInWholeMillisecondsAndMuteToggles)
{
    controller->setLocalFile(QStringLiteral("/tmp/r.m4a"));
    controller->seek(1234.9);
    // The fraction is dropped; rounding would give 1235.
    EXPECT_EQ(player->seeks.last(), 1234);

    EXPECT_FALSE(controller->muted());
    controller->toggleMute();
    EXPECT_TRUE(controller->muted());
    // Muting is carried out as volume 0 on the player, and unmuting brings back the full 1.0.
    EXPECT_EQ(player->volume(), 0.0);
    controller->toggleMute();
    EXPECT_EQ(player->volume(), 1.0);
}

// What code makes without QML has no player until it is wired: it reads as stopped, its buttons
// do nothing, and a source given meanwhile is loaded once the player comes.
TEST(CustomAudioPlayerWiringTest, AnUnwiredControllerIsStoppedAndLoadsItsSourceOnceWired)
{
    // A plain TEST has no fixture, so it configures the dependencies itself.
    configureDependencies(PlatformEnvironment::Test);
    CustomAudioPlayerController controller;
    controller.setLocalFile(QStringLiteral("/tmp/early.m4a"));
    controller.togglePlay();
    controller.toggleMute();
    controller.seek(1000);
    EXPECT_FALSE(controller.playing());
    EXPECT_FALSE(controller.muted());
    EXPECT_EQ(controller.durationText(), "00:00");

    controller.wireByModule();
    const auto *player = dynamic_cast<FakeAudioPlayer *>(controller.player());
    ASSERT_TRUE(player);
    // The path set before wiring was kept and handed over, while the early toggles and the seek
    // left no trace in the state read above.
    EXPECT_EQ(player->source(), QUrl::fromLocalFile(QStringLiteral("/tmp/early.m4a")));
    EXPECT_EQ(controller.durationText(), "01:05");
}
