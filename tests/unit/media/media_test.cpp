// The media section: the sessions' list holder (likes, watched marks, the move to the end),
// the one player (playlist walk, throttled progress, stop), the video playlists (paging,
// refusals, orders, the single playlists and their fallback) and the wire models.
#include "core/config/app_config.h"
#include "core/di/injection.h"
#include "core/platform/audio_player/audio_player.h"
#include "core/utilities/toast_service.h"
#include "features/media/data/models/media_category_model.h"
#include "features/media/data/models/session_model.h"
#include "features/media/presentation/media_cubit.h"
#include "features/media/presentation/record_player/record_player_cubit.h"
#include "features/media/presentation/records/records_cubit.h"
#include "features/media/presentation/videos/videos_cubit.h"
#include "support/doubles/audio_player_double.h"
#include "support/doubles/url_launcher_double.h"
#include "features/media/presentation/favourites/favourites_cubit.h"
#include "support/network_test.h"
#include "support/state_recorder.h"

#include <QJsonArray>
#include <functional>
#include <QSignalSpy>
#include <QTest>

using namespace tamsel;
using namespace tamsel::test;
using namespace tamsel::media;

namespace {

const QString kSessions = QStringLiteral("/api/v2/sessions");
const QString kVideos = QStringLiteral("/api/v2/videos");

// The id is a JSON value, not an int, so that a test can send a number, numeric text or plain
// text. Title and address are built from its text form and work for all of these.
QJsonObject session(const QJsonValue &id, int category, bool watched = false, bool liked = false)
{
    return {{"id", id}, {"category_id", category}, {"title", QStringLiteral("Session %1").arg(id.toVariant().toString())},
            {"url", QStringLiteral("https://media.test/%1.wav").arg(id.toVariant().toString())},
            {"is_watched", watched}, {"is_liked", liked}};
}

// With success false the message turns to "Refused", the text a test then expects as the cubit's
// error.
QJsonObject sessionsAnswer(const QJsonArray &categories, bool success = true)
{
    return {{"success", success}, {"message", success ? "ok" : "Refused"}, {"data", categories}};
}

QJsonObject category(int id, const QJsonArray &sessions)
{
    return {{"id", id}, {"title", QStringLiteral("Category %1").arg(id)}, {"sessions", sessions}};
}

// The ids come in the order the list shows them, which makes a move within a category visible as a
// plain list comparison.
QList<int> sessionIds(const RecordsCubit &cubit, int categoryIndex)
{
    QList<int> ids;
    for (const SessionModel &s : cubit.categories().at(categoryIndex).sessions)
        ids << s.id;
    return ids;
}

class MediaTest : public NetworkTest {
protected:
    // Returns a holder that has finished loading one category with sessions 1, 2 and 3, none of
    // them watched or liked. The tests of moves and marks start from that order.
    std::shared_ptr<RecordsCubit> loadedRecords()
    {
        network().on("GET", kSessions).reply(200, sessionsAnswer({category(1, {session(1, 1), session(2, 1), session(3, 1)})}));
        auto cubit = getIt().get<RecordsCubit>();
        runTask(cubit->getSessionsCategories());
        return cubit;
    }
    // The tests rely on the container handing out the same player at each call: audio() looks it
    // up again and has to reach the one the test already holds.
    std::shared_ptr<RecordPlayerCubit> player() { return getIt().get<RecordPlayerCubit>(); }
    // The cast is unchecked, so the player registered for these tests has to be the fake one.
    FakeAudioPlayer &audio() { return static_cast<FakeAudioPlayer &>(player()->player()); }
};

// Builds a session without any network answer. Its address has the share-link form with a /d/ part
// because playableSource() gives nothing for an address without one, and the player would then
// have no source.
SessionModel made(int id)
{
    SessionModel s;
    s.id = id;
    s.categoryId = 1;
    s.url = QStringLiteral("https://drive.test/file/d/session-%1/view").arg(id);
    return s;
}

} // namespace

TEST(MediaModels, SessionIdsAreWholeNumbersOrTheirTextAndACategoryIdIsANumber)
{
    // An empty id means that reading the JSON has to throw, so one table covers both the accepted
    // and the refused forms.
    struct Case {
        const char *name;
        QJsonObject json;
        std::optional<int> id; // nothing: the read fails
    };
    // Text is accepted when it is a whole number: "12" gives 12 and "twelve" throws, as does a
    // missing id. A category id sent as text does not make the session unreadable.
    const QList<Case> cases{
        {"number", session(7, 1), 7},
        {"numeric text", session("12", 1), 12},
        {"text that is no number", session("twelve", 1), std::nullopt},
        {"missing id", QJsonObject{{"category_id", 1}}, std::nullopt},
        {"category id as text", QJsonObject{{"id", 3}, {"category_id", "4"}}, 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        if (c.id) {
            EXPECT_EQ(SessionModel::fromJson(c.json).id, *c.id);
        } else {
            EXPECT_ANY_THROW(SessionModel::fromJson(c.json));
        }
    }
    // A category is stricter than a session: its id as text throws, even when the text is a
    // number. Missing sessions are no error and give an empty list.
    EXPECT_ANY_THROW(SessionsCategoryModel::fromJson(QJsonObject{{"id", "5"}}));
    EXPECT_TRUE(SessionsCategoryModel::fromJson(QJsonObject{{"id", 5}}).sessions.isEmpty());
    // A video of a playlist takes the playlist's id.
    const MediaCategoryModel playlist = MediaCategoryModel::fromJson(
        QJsonObject{{"id", 9}, {"videos", QJsonArray{QJsonObject{{"id", 1}}}}});
    // The video in the JSON has no category id of its own, so the 9 can only come from the
    // playlist around it.
    EXPECT_EQ(playlist.videos->first().categoryId, 9);
    EXPECT_EQ(playlist.countText(), "1");
}

TEST_F(MediaTest, ANonNumericSessionIdFailsTheWholeLoadAndARefusalEndsIt)
{
    auto cubit = getIt().get<RecordsCubit>();
    // Session 1 is readable, but the unreadable "x" beside it fails the answer as a whole. No
    // partial list is kept.
    network().on("GET", kSessions).reply(200, sessionsAnswer({category(1, {session(1, 1), session("x", 1)})}));
    runTask(cubit->getSessionsCategories());
    EXPECT_EQ(cubit->status(), LoadStatus::Failed);
    EXPECT_TRUE(cubit->categories().isEmpty());

    // The same holder asks again after its failure. This time the answer is well formed but
    // refused, and the error is the server's message.
    network().on("GET", kSessions).reply(200, sessionsAnswer({}, false));
    runTask(cubit->getSessionsCategories());
    EXPECT_EQ(cubit->status(), LoadStatus::Failed);
    EXPECT_EQ(cubit->errorMessage(), "Refused");
    EXPECT_TRUE(cubit->isIn<GetSessionsCategoriesError>());
}

TEST_F(MediaTest, TheSessionsLoadOncePerHolder)
{
    auto cubit = loadedRecords();
    ASSERT_EQ(cubit->categories().size(), 1);
    // The first load is taken out of the record, so a request found below can only come from
    // load().
    network().clearRequests();
    cubit->load();
    network().waitUntilIdle();
    EXPECT_TRUE(network().requestsTo("GET", kSessions).isEmpty());
}

TEST_F(MediaTest, FinishingMovesTheSessionToTheEndEvenWhenTheCallFailsButMarksItOnlyOnSuccess)
{
    auto cubit = loadedRecords();
    // The status 500 fails the call, yet 1, 2, 3 becomes 2, 3, 1. The move does not depend on the
    // answer; the watched mark does.
    network().on("GET", "/api/v2/finished-session/1").reply(500, QJsonObject{{"success", false}});
    runTask(cubit->completeSession(1, 1));
    EXPECT_EQ(sessionIds(*cubit, 0), (QList<int>{2, 3, 1}));
    EXPECT_FALSE(cubit->findSession(1)->isWatched);

    network().on("GET", "/api/v2/finished-session/2").reply(200, QJsonObject{{"success", true}});
    // The move starts from the order left by the first call: 2, 3, 1 becomes 3, 1, 2, this time
    // with the mark set.
    runTask(cubit->completeSession(2, 1));
    EXPECT_EQ(sessionIds(*cubit, 0), (QList<int>{3, 1, 2}));
    EXPECT_TRUE(cubit->findSession(2)->isWatched);

    // Un-finishing leaves it where it is.
    network().on("GET", "/api/v2/unfinished-session/2").reply(200, QJsonObject{{"success", true}});
    // Session 2 is already last here and has to stay there while its mark is taken off.
    runTask(cubit->unCompleteSession(2));
    EXPECT_EQ(sessionIds(*cubit, 0), (QList<int>{3, 1, 2}));
    EXPECT_FALSE(cubit->findSession(2)->isWatched);

    // A like turns the flag only when the call went through.
    network().on("GET", "/api/v2/like-session/3").fail(QNetworkReply::ConnectionRefusedError);
    // With the connection refused no answer arrives, and the flag has to be the same as before the
    // call.
    runTask(cubit->likeSession(3));
    EXPECT_FALSE(cubit->findSession(3)->isLiked);
    network().on("GET", "/api/v2/like-session/3").reply(200, QJsonObject{{"success", true}});
    runTask(cubit->likeSession(3));
    EXPECT_TRUE(cubit->findSession(3)->isLiked);
}

TEST_F(MediaTest, NextAndPreviousWrapAroundThePlaylist)
{
    auto p = player();
    const QList<SessionModel> list{made(1), made(2), made(3)};
    struct Case {
        const char *name;
        int current;
        bool next;
        int expected;
    };
    // A session outside the playlist has no place to step from: next then takes the first entry
    // and previous the last, so 9 leads to 1 or to 3.
    const QList<Case> cases{
        {"next in the middle", 2, true, 3},  {"next on the last", 3, true, 1},
        {"previous on the first", 1, false, 3}, {"previous in the middle", 2, false, 1},
        {"next when not listed", 9, true, 1}, {"previous when not listed", 9, false, 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The list goes in with each start, so a case does not depend on where the one before it
        // ended.
        p->startRecord(made(c.current), list);
        c.next ? p->nextRecord() : p->previousRecord();
        EXPECT_EQ(p->currentRecord()->id, c.expected);
    }
    // One session: both load it again.
    p->startRecord(made(5), QList<SessionModel>{made(5)});
    // With a single entry the next session is the same one. The source is kept for comparison, and
    // playback starts before the end is reported so that the restart can be seen.
    const QUrl first = audio().source();
    audio().play();
    audio().finish();
    EXPECT_EQ(p->currentRecord()->id, 5);
    EXPECT_EQ(audio().source(), first);
    EXPECT_TRUE(audio().playing()) << "its end starts it again";
}

TEST_F(MediaTest, StartingTheCurrentSessionAgainNeitherReloadsNorRestartsIt)
{
    auto p = player();
    p->startRecord(made(1), QList<SessionModel>{made(1), made(2)});
    audio().play();
    // A position well past the beginning makes a reload or restart visible, since either would put
    // it back.
    audio().advanceTo(20000);
    // The recorder is attached after the first start; whatever it holds comes from the second one.
    StateRecorder states(*p);
    // The session is already current, so the call changes nothing. Leaving out the playlist keeps
    // the held one, which is different from passing an empty list.
    p->startRecord(made(1));
    EXPECT_TRUE(states.names.isEmpty());
    EXPECT_TRUE(audio().playing());
    EXPECT_EQ(audio().position(), 20000);
    EXPECT_EQ(p->playlistItems().size(), 2) << "no playlist given: the held one stays";
}

TEST_F(MediaTest, TheEndOfASessionPlaysTheNextAndWithoutAPlaylistStops)
{
    auto p = player();
    p->startRecord(made(1), QList<SessionModel>{made(1), made(2)});
    p->togglePlayPause();
    // Reporting the end moves on to session 2 and plays it without another call of
    // togglePlayPause().
    audio().finish();
    EXPECT_EQ(p->currentRecord()->id, 2);
    EXPECT_TRUE(audio().playing());

    // An empty list, unlike a missing one, replaces the held playlist. With nothing to step to,
    // the end leaves session 7 current and the player stopped.
    p->startRecord(made(7), QList<SessionModel>{});
    audio().finish();
    EXPECT_EQ(p->currentRecord()->id, 7);
    EXPECT_FALSE(audio().playing());
}

TEST_F(MediaTest, PlayPauseDoesNothingUntilLoadedAndStopClearsTheMiniPlayer)
{
    auto p = player();
    StateRecorder states(*p);
    // Before any session is started, the toggle neither emits a state nor reaches the audio
    // player.
    p->togglePlayPause();
    EXPECT_FALSE(states.names.contains("PlayPauseState"));
    EXPECT_EQ(audio().playCount, 0);

    p->startRecord(made(1), QList<SessionModel>{made(1)});
    p->showCircularRecordIndicator();
    EXPECT_TRUE(p->miniPlayerShown());
    p->togglePlayPause();
    EXPECT_TRUE(audio().playing());
    // Stopping clears the mini-player, the playing state and the duration, but not the playlist.
    p->stopRecord();
    EXPECT_FALSE(p->miniPlayerShown());
    EXPECT_FALSE(audio().playing());
    EXPECT_EQ(p->durationMs(), 0);
    EXPECT_EQ(p->playlistItems().size(), 1) << "the playlist stays";
    // After a stop the player counts as not loaded again: the toggle is ignored and the play count
    // stays at the 1 from before.
    p->togglePlayPause();
    EXPECT_EQ(audio().playCount, 1);
}

TEST_F(MediaTest, ProgressPassesAtMostOnceASecondAndSeeksToWholeSeconds)
{
    auto p = player();
    p->startRecord(made(1));
    StateRecorder states(*p);
    QTest::qWait(1100); // the load's own position opened a window
    // These four positions arrive without a pause, inside one window of real time. The first,
    // 1000, passes and opens the window; 1200 to 1600 are dropped, so positionMs() stays at 1000.
    for (int ms : {1000, 1200, 1400, 1600})
        audio().advanceTo(ms);
    EXPECT_EQ(states.names.count("ChangeRecordProgress"), 1);
    EXPECT_EQ(p->positionMs(), 1000);
    // Waiting longer than a second closes the window, and the next position goes through at once.
    QTest::qWait(1100);
    audio().advanceTo(2500);
    EXPECT_EQ(p->positionMs(), 2500);

    // seek() takes seconds and the audio player milliseconds. The fraction is cut, not rounded:
    // 12.7 becomes 12000, not 13000.
    p->seek(12.7);
    EXPECT_EQ(audio().seeks.last(), 12000);
}

// Only a cloud-drive share link plays, from the drive's direct download; every other address,
// a web one included, gives nothing.
TEST_F(MediaTest, OnlyDriveShareLinksPlayFromTheDrivesDirectDownload)
{
    // The drive host is read from the process-wide configuration, so it is replaced for this test
    // and put back at the end.
    const AppConfig saved = AppConfig::instance();
    AppConfig config = saved;
    config.driveHost = QStringLiteral("https://drive.test/");
    AppConfig::setInstance(config);
    // The id is the text after /d/, and it ends at a slash or a dot: "abc_1-2", "X9", and "x" from
    // "x.wav". The beginning of the link does not decide, as the file address with a /d/ part
    // shows. Without that part, or with nothing after it, the result is an empty address.
    const struct {
        const char *link;
        const char *source;
    } cases[] = {
        {"https://drive.google.com/file/d/abc_1-2/view?usp=sharing", "https://drive.test/uc?export=download&id=abc_1-2"},
        {"https://drive.google.com/open/d/X9/", "https://drive.test/uc?export=download&id=X9"},
        {"https://media.test/a.wav", ""},
        {"file:///tmp/d/x.wav", "https://drive.test/uc?export=download&id=x"},
        {"file:///tmp/a.wav", ""},
        {"https://drive.google.com/d/", ""},
        {"", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(RecordPlayerCubit::playableSource(QString::fromLatin1(c.link)), QUrl(QString::fromLatin1(c.source))) << c.link;
    AppConfig::setInstance(saved);
}

// A session whose address cannot be loaded says nothing: the spinner stops, no StartRecord
// follows, the total duration stays and the session stays current (with its mini-player).
TEST_F(MediaTest, ASessionThatCannotBeLoadedSaysNothingAndStaysCurrent)
{
    struct Case {
        const char *name;
        const char *url;
        bool opened; // the player tried the source and reported an error
    };
    const Case cases[] = {
        {"an address the player cannot open", "https://drive.test/file/d/missing/view", true},
        {"no drive share link", "https://media.test/1.wav", false},
        {"no address", "", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case builds its own audio player and record player instead of taking the
        // container's, so a source or session left by one case cannot affect the next.
        auto audio = std::make_shared<FakeAudioPlayer>();
        // The audio player is given the direct download, not the share link, so the address it
        // must fail on has to be converted in the same way.
        audio->unplayable << QUrl(RecordPlayerCubit::playableSource(QStringLiteral("https://drive.test/file/d/missing/view")));
        auto &toasts = *getIt().get<ToastService>();
        // Toasts may already be waiting in the shared service. The test compares with this count
        // instead of expecting none.
        const int told = toasts.pendingCount();
        RecordPlayerCubit player(audio, [] { return getIt().get<RecordsCubit>(); }, getIt().get<SessionStore>());
        // A session that does load comes first. It gives a known duration, and the failed start
        // has to leave that duration as it is.
        player.startRecord(made(2));
        const qint64 before = player.durationMs();
        ASSERT_GT(before, 0);
        // Attached after the good start, whose own states would otherwise hide whether the failed
        // one emits StartRecord.
        StateRecorder states(player);
        SessionModel broken = made(1);
        broken.url = QString::fromUtf8(c.url);
        player.startRecord(broken, QList<SessionModel>{broken, made(2)});
        player.showCircularRecordIndicator(); // the person leaves the player page

        EXPECT_FALSE(player.loading());
        EXPECT_FALSE(states.names.contains("StartRecord"));
        EXPECT_EQ(player.durationMs(), before);
        ASSERT_TRUE(player.hasRecord());
        EXPECT_EQ(player.currentRecord()->id, 1);
        EXPECT_TRUE(player.miniPlayerShown());
        EXPECT_EQ(toasts.pendingCount(), told) << "nothing is said";
        // The source stays set only when the player was given an address to try. For a link that
        // converts to nothing it has to be empty, so session 2's source does not stay behind the
        // new current session.
        EXPECT_EQ(audio->source().isEmpty(), !c.opened);
    }
}

// The player outlives a session: its like goes through the records holder of the session
// asked at the moment, which writes it into the session store the player reads.
TEST_F(MediaTest, ThePlayersLikeGoesThroughTheSessionsRecordsHolder)
{
    const std::shared_ptr<RecordsCubit> records = loadedRecords();
    // Counts how often the player calls the function that hands it the records holder: not on
    // construction or start, and once for a like.
    int asked = 0;
    RecordPlayerCubit player(std::make_shared<FakeAudioPlayer>(), [&] {
        ++asked;
        return records;
    }, getIt().get<SessionStore>());
    player.startRecord(made(3));
    EXPECT_EQ(asked, 0) << "the records holder is asked for only when it is used";
    network().on("GET", "/api/v2/like-session/3").reply(200, QJsonObject{{"success", true}});
    // The like runs on after this call returns, so the check below keeps the event loop turning
    // for up to five seconds until the flag arrives.
    player.likeCurrent();
    QTRY_VERIFY_WITH_TIMEOUT(player.currentRecord()->isLiked, 5000);
    EXPECT_EQ(asked, 1);
    // The player and the records holder are built apart but share the session store, so one like
    // has to show in both.
    EXPECT_TRUE(records->findSession(3)->isLiked);
}

// Regression: a list whose first answer is a refusal stayed "loading". Regression: the
// videos section never loaded: it asked `GET /videos?page=1`, and the server takes no paging
// key there; it sends every playlist in one answer.
TEST_F(MediaTest, TheVideosSectionAsksWithoutAPageKeyAndTakesTheWholeList)
{
    auto cubit = getIt().get<VideosCubit>();
    // A refusal with status 200 has to end the load as a failure and also release the list model
    // from its loading state.
    network().on("GET", kVideos).reply(200, QJsonObject{{"success", false}, {"message", "Busy"}});
    runTask(cubit->getAllMedia());
    EXPECT_EQ(cubit->status(), LoadStatus::Failed);
    EXPECT_FALSE(cubit->categoriesModel()->loading());
    EXPECT_EQ(cubit->errorMessage(), "Busy");

    const auto playlist = [](int id) { return QJsonObject{{"id", id}, {"videos", QJsonArray{}}}; };
    // Even an answer that says more would follow is the whole list: nothing is asked after it.
    network().on("GET", kVideos).reply(200, QJsonObject{
        {"success", true},
        {"data", QJsonObject{{"paginate", QJsonObject{{"hasMore", true}}},
                             {"items", QJsonArray{playlist(1), playlist(2), playlist(3)}}}}});
    runTask(cubit->getAllMedia());
    EXPECT_EQ(cubit->categories().size(), 3);
    // Scrolling past the end three times gives the model every chance to ask for more, as the
    // hasMore true in the answer would suggest.
    for (int i = 0; i < 3; ++i) {
        cubit->categoriesModel()->viewedAt(100, 100);
        network().waitUntilIdle();
        QTest::qWait(10);
    }
    // Two requests are right here: the refused load and the one that succeeded.
    const auto asked = network().requestsTo("GET", kVideos);
    ASSERT_EQ(asked.size(), 2) << "one request per load, none on scrolling";
    for (const auto &request : asked)
        EXPECT_TRUE(request.query().isEmpty()) << request.url.toString().toStdString();

    // Opening the page again starts over: a failure then leaves no stale list behind the error.
    network().on("GET", kVideos).reply(500, QJsonObject{{"success", false}});
    // The three playlists from the load before are still held when this request fails; both the
    // cubit and its list model have to be empty afterwards.
    runTask(cubit->getAllMedia());
    EXPECT_TRUE(cubit->categories().isEmpty());
    EXPECT_EQ(cubit->categoriesModel()->count(), 0);

    // One playlist is asked by its id alone.
    auto playlists = getIt().get<CategoryVideosCubit>();
    network().on("GET", kVideos).reply(200, QJsonObject{
        {"success", true},
        {"data", QJsonObject{{"paginate", QJsonObject{{"hasMore", true}}},
                             {"items", QJsonArray{QJsonObject{{"id", 71}}, QJsonObject{{"id", 72}}}}}}});
    // The answer again says that more follows, yet the query holds the category and nothing else.
    // The videos are kept under the playlist id they were asked for, 7.
    runTask(playlists->getCategoryMedia(7));
    EXPECT_EQ(playlists->videosOf(7).size(), 2);
    EXPECT_EQ(network().requestsTo("GET", kVideos).last().query().query(), "category=7");
}

// The playlists come whole in one answer: reopening the page while that answer is on its way
// asks nothing more, and the answer lands once; a later reopening that fails leaves no stale
// list behind the error.
TEST_F(MediaTest, AReopeningWhileTheAnswerIsOnItsWayAsksNothingMore)
{
    auto cubit = getIt().get<VideosCubit>();
    const auto page = [](int id) {
        return QJsonObject{{"success", true}, {"data", QJsonObject{{"items", QJsonArray{QJsonObject{{"id", id}}}}}}};
    };
    // The delay keeps the first answer on its way long enough for the second call to meet a load
    // in progress.
    network().on("GET", kVideos).reply(200, page(1)).after(std::chrono::milliseconds(300));
    // load() is started without waiting for its end, so the model is still loading when
    // getAllMedia() is called below.
    cubit->load();
    ASSERT_TRUE(cubit->categoriesModel()->loading());
    QTest::qWait(10);
    runTask(cubit->getAllMedia());
    // The second call may return before the delayed answer has come, so the test waits for the
    // status itself.
    ASSERT_TRUE(QTest::qWaitFor([&] { return cubit->status() == LoadStatus::Loaded; }, 5000));
    EXPECT_EQ(cubit->categories().size(), 1);
    EXPECT_EQ(network().requestsTo("GET", kVideos).size(), 1) << "one request for the one answer";

    // With no load under way, the same call does send a new request, and its failure clears the
    // playlist shown until then.
    network().on("GET", kVideos).reply(500, QJsonObject{{"success", false}});
    runTask(cubit->getAllMedia());
    EXPECT_EQ(cubit->status(), LoadStatus::Failed);
    EXPECT_TRUE(cubit->categories().isEmpty());
}

TEST_F(MediaTest, WatchingMovesTheVideoEvenWhenTheCallFailsAndTheOrdersSort)
{
    auto cubit = getIt().get<VideosCubit>();
    // These videos carry neither a watched nor a liked flag, so the checks also cover how a
    // missing flag is read.
    const auto video = [](int id) { return QJsonObject{{"id", id}, {"title", "v"}}; };
    // The playlists are sent as 2, 1, 3 so that sorting has something to change, and playlist 3
    // comes without any videos.
    network().on("GET", kVideos).reply(200, QJsonObject{
        {"success", true},
        {"data", QJsonObject{{"items", QJsonArray{QJsonObject{{"id", 2}, {"videos", QJsonArray{video(5), video(6)}}},
                                                  QJsonObject{{"id", 1}, {"videos", QJsonArray{video(9)}}},
                                                  QJsonObject{{"id", 3}}}}}}});
    runTask(cubit->getAllMedia());
    network().on("GET", "/api/v2/watch-video/5").reply(500, QJsonObject{});
    // The failed call still moves video 5 behind 6 in playlist 2, but leaves it unwatched. This is
    // the rule the sessions follow too.
    runTask(cubit->setWatched("5", true));
    EXPECT_EQ(cubit->categories().first().videos->last().idText(), "5");
    EXPECT_FALSE(cubit->findVideo("5")->isWatched.value_or(false));

    cubit->sortByLastAddedVideo();
    QList<int> order;
    for (const auto &c : cubit->categories())
        order << *c.id;
    EXPECT_EQ(order, (QList<int>{1, 2, 3}));
    // The second order is applied to the list the first one left, and 1, 2, 3 has to hold there as
    // well.
    cubit->sortMediaByDate();
    order.clear();
    for (const auto &c : cubit->categories())
        order << *c.id;
    EXPECT_EQ(order, (QList<int>{1, 2, 3}));

    // A like of a video sent without a flag makes it liked.
    network().on("POST", "/api/v2/videos/9//like").reply(200, QJsonObject{{"success", true}});
    runTask(cubit->likeVideo("9"));
    EXPECT_TRUE(cubit->findVideo("9")->liked());

    // Watched and back: each its own address; taking the mark off leaves the video in place.
    network().on("GET", "/api/v2/watch-video/6").reply(200, QJsonObject{{"success", true}});
    network().on("GET", "/api/v2/unwatch-video/6").reply(200, QJsonObject{{"success", true}});
    // Playlist 2 holds 6, 5 after the first move. Marking 6 as watched makes that 5, 6, and taking
    // the mark off leaves 6 last.
    runTask(cubit->setWatched("6", true));
    EXPECT_TRUE(cubit->findVideo("6")->isWatched.value_or(false));
    runTask(cubit->setWatched("6", false));
    EXPECT_FALSE(cubit->findVideo("6")->isWatched.value_or(false));
    // Sorting has put playlist 2 at index 1, behind playlist 1.
    EXPECT_EQ(cubit->categories().at(1).videos->last().idText(), "6");
    EXPECT_EQ(network().requestsTo("GET", "/api/v2/unwatch-video/6").size(), 1);
}

TEST_F(MediaTest, APlaylistRefusalEndsItsLoadAndAFailureFallsBackToTheFullList)
{
    auto videos = getIt().get<VideosCubit>();
    network().on("GET", kVideos).reply(200, QJsonObject{
        {"success", true},
        {"data", QJsonObject{{"items", QJsonArray{QJsonObject{{"id", 4}, {"videos", QJsonArray{QJsonObject{{"id", 41}}}}}}}}}});
    // The full list is loaded first because the single playlists fall back on it: it knows video
    // 41 in playlist 4.
    runTask(videos->getAllMedia());
    auto playlists = getIt().get<CategoryVideosCubit>();
    StateRecorder states(*playlists);

    // A refusal counts as an answer. It ends in the success state with an empty playlist, and
    // video 41 from the full list is not used.
    network().on("GET", kVideos).reply(200, QJsonObject{{"success", false}});
    runTask(playlists->getCategoryMedia(4));
    EXPECT_TRUE(states.names.endsWith("GetCategoryMediaSuccess"));
    EXPECT_TRUE(playlists->videosOf(4).isEmpty());
    EXPECT_FALSE(playlists->isLoading(4));

    // Here no answer comes at all. The state is the error, but videosOf(4) now gives the full
    // list's copy of the playlist.
    network().on("GET", kVideos).fail(QNetworkReply::ConnectionRefusedError);
    runTask(playlists->getCategoryMedia(4));
    EXPECT_TRUE(states.names.endsWith("GetCategoryMediaError"));
    ASSERT_EQ(playlists->videosOf(4).size(), 1);
    EXPECT_EQ(playlists->videosOf(4).first().idText(), "41");
}

// A like or a watch given in the full list shows in the single playlist of the same video,
// through the marks both holders are given; a video just watched goes to the playlist's end.
TEST_F(MediaTest, AMarkSetInTheFullListShowsInThePlaylist)
{
    auto videos = getIt().get<VideosCubit>();
    const auto video = [](int id) { return QJsonObject{{"id", id}, {"category_id", 4}}; };
    network().on("GET", kVideos).reply(200, QJsonObject{
        {"success", true},
        {"data", QJsonObject{{"items", QJsonArray{QJsonObject{{"id", 4}, {"videos", QJsonArray{video(41), video(42)}}}}}}}});
    runTask(videos->getAllMedia());
    auto playlists = getIt().get<CategoryVideosCubit>();
    // The playlist is loaded through its own request, so from here on the two holders have
    // separate copies of videos 41 and 42.
    network().on("GET", kVideos).reply(200, QJsonObject{{"success", true}, {"data", QJsonObject{{"items", QJsonArray{video(41), video(42)}}}}});
    runTask(playlists->getCategoryMedia(4));
    // The spy starts after the load and so counts the repaints caused by the marks: at least one
    // for the like and one for the watch.
    QSignalSpy repaints(playlists.get(), &CategoryVideosCubit::videosChanged);

    network().on("POST", "/api/v2/videos/41//like").reply(200, QJsonObject{{"success", true}});
    runTask(videos->likeVideo("41"));
    EXPECT_TRUE(playlists->videosOf(4).first().liked());
    network().on("GET", "/api/v2/watch-video/41").reply(200, QJsonObject{{"success", true}});
    runTask(videos->setWatched("41", true));
    // The list is read again after both marks. Video 41 was first before and now stands behind 42,
    // carrying both flags.
    const QList<VideoModel> shown = playlists->videosOf(4);
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown.last().idText(), "41") << "watched: at the end";
    EXPECT_TRUE(shown.last().isWatched.value_or(false));
    EXPECT_TRUE(shown.last().liked()) << "the like stays";
    EXPECT_GE(repaints.size(), 2);
}

TEST_F(MediaTest, ChoosingTheShownSectionStillTellsSo)
{
    auto cubit = std::make_shared<MediaCubit>();
    StateRecorder states(*cubit);
    // Section 0 is already the shown one, and choosing it still emits a state. Section 5 is out of
    // range and emits nothing, so three calls give two states and the index stays at 1.
    cubit->changeViewIndex(0);
    cubit->changeViewIndex(1);
    cubit->changeViewIndex(5);
    EXPECT_EQ(states.names, (QStringList{"MediaViewChanged", "MediaViewChanged"}));
    EXPECT_EQ(cubit->currentViewIndex(), 1);
}

// A video opens only from a web address; one that nothing could open says nothing.
TEST_F(MediaTest, AVideoOpensOnlyFromAWebAddressAndAFailureSaysNothing)
{
    // The cast gives null when the container holds another launcher, and the check below then ends
    // the test before the pointer is used.
    auto launcher = std::dynamic_pointer_cast<FakeUrlLauncher>(getIt().get<UrlLauncher>());
    ASSERT_TRUE(launcher);
    launcher->openedUrls.clear();
    auto &toasts = *getIt().get<ToastService>();
    // Toasts left waiting from earlier are taken out, so that a count of zero below means that
    // this test caused none.
    while (toasts.takeNext()) {
    }
    auto videos = getIt().get<VideosCubit>();
    const QString link = QStringLiteral("https://www.youtube.com/watch?v=tmslv1102bb");

    launcher->succeeds = true;
    EXPECT_TRUE(videos->openVideo(link));
    EXPECT_EQ(toasts.pendingCount(), 0);
    // The script address is turned down before it reaches the launcher, which is why openedUrls
    // holds the web link alone.
    EXPECT_FALSE(videos->openVideo(QStringLiteral("javascript:alert(1)")));
    EXPECT_EQ(launcher->openedUrls, QList<QUrl>{QUrl(link)});
    EXPECT_EQ(toasts.pendingCount(), 0);

    // Now the launcher itself reports failure: openVideo() passes that on as false, and still no
    // toast appears.
    launcher->succeeds = false;
    EXPECT_FALSE(videos->openVideo(link));
    EXPECT_EQ(toasts.pendingCount(), 0);
    // The launcher comes from the container, so it is set back to succeeding for whoever uses it
    // next.
    launcher->succeeds = true;
}
