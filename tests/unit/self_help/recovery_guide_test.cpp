// The recovery guide: its client on the wire, the holder's load and the like toggle.
#include "core/di/service_locator.h"
#include "core/platform/url_launcher/url_launcher.h"
#include "core/utilities/toast_service.h"
#include "features/recovery_guide/presentation/recovery_guide_cubit.h"
#include "features/recovery_guide/presentation/recovery_videos_model.h"
#include "support/network_test.h"
#include "support/run_task.h"
#include "support/state_recorder.h"
#include "support/test_doubles.h"

#include <QJsonArray>

using namespace tamsel;
using namespace tamsel::test;
using namespace tamsel::recovery_guide;

namespace {

const QString kGuide = QStringLiteral("/api/v2/recovery_guide");

// The two counters differ in type on purpose: views is a number and likes_count the string "4",
// which the load test expects to read back as the number 4. The id also goes into youtube_id and
// title, so video 901 carries "yt901" and "Video 901".
QJsonObject video(int id, bool liked, const QString &link = QStringLiteral("https://www.youtube.com/watch?v=abc"))
{
    return QJsonObject{{"id", id}, {"link", link}, {"youtube_id", QStringLiteral("yt%1").arg(id)},
                       {"title", QStringLiteral("Video %1").arg(id)}, {"views", 10}, {"likes_count", "4"},
                       {"is_liked", liked}};
}

// Wraps the items in the envelope the load expects. The category id 900 appears here and in none
// of the videos, so a video that reports categoryId 900 must have taken it from the playlist.
QJsonObject guide(const QJsonArray &items)
{
    return QJsonObject{{"success", true},
                       {"message", "ok"},
                       {"data", QJsonObject{{"paginate", QJsonObject{{"hasMore", false}, {"current", 1}}},
                                            {"category", QJsonObject{{"id", 900}, {"title", "Guide"}}},
                                            {"items", items}}}};
}

// Joins the id as it stands, without escaping, and keeps the double slash: "901" gives
// /api/v2/videos/901//like. That suits the plain numeric ids used with it; an id with reserved
// characters has to be compared in its encoded form instead.
QString likePath(const QString &id)
{
    return QStringLiteral("/api/v2/videos/") + id + QStringLiteral("//like");
}

// Gives each test its own cubit, taken from the locator once the base set-up has run. The launcher
// is the registered UrlLauncher seen as its fake, so the tests can read which addresses were
// opened; set-up stops if another kind is registered.
class RecoveryGuideTest : public NetworkTest {
protected:
    void SetUp() override
    {
        NetworkTest::SetUp();
        cubit = getIt().get<RecoveryGuideCubit>();
        launcher = std::dynamic_pointer_cast<FakeUrlLauncher>(getIt().get<UrlLauncher>());
        ASSERT_TRUE(launcher);
    }

    // The guide loaded with three videos: 901 (not liked), 902 (liked), 903 (flag absent).
    void loadThree()
    {
        // The key is taken out rather than set to false, so the parser meets a missing field.
        QJsonObject third = video(903, false);
        third.remove("is_liked");
        network().on("GET", kGuide).reply(200, guide({video(901, false), video(902, true), third}));
        runTask(cubit->getRecoveryGuide());
        // A fatal assertion leaves this helper and not the test that called it, so with a wrong
        // count the later checks of that test still run.
        ASSERT_EQ(cubit->count(), 3);
    }
    // Reads the "liked" role of the list model row by row instead of looking at videos(), so the
    // checks see what the model hands to a view.
    QList<bool> hearts() const
    {
        QList<bool> out;
        for (int row = 0; row < cubit->count(); ++row)
            out << cubit->videosModel()->value(row, "liked").toBool();
        return out;
    }
    static QList<Toast> toasts() { return getIt().get<ToastService>()->pending(); }

    std::shared_ptr<RecoveryGuideCubit> cubit;
    std::shared_ptr<FakeUrlLauncher> launcher;
};

TEST_F(RecoveryGuideTest, LoadAsksWithoutQueryAndShowsTheVideos)
{
    // Attached before the load, so the loading state is caught as well as the final one.
    StateRecorder states(*cubit);
    loadThree();

    const RecordedRequest &request = network().last();
    EXPECT_EQ(request.method, "GET");
    EXPECT_EQ(request.url.path(), kGuide);
    EXPECT_FALSE(request.url.hasQuery()) << "per_page and page are left out";
    EXPECT_EQ(states.names, (QStringList{"GetRecoveryGuideLoading", "GetRecoveryGuideSuccess"}));
    EXPECT_EQ(cubit->status(), LoadStatus::Loaded);
    const RecoveryVideosModel *model = cubit->videosModel();
    EXPECT_EQ(model->value(0, "videoId"), "901");
    EXPECT_EQ(model->value(0, "title"), "Video 901");
    // The picture address is built from youtube_id, not from the link: the link of this video ends
    // in "abc", the thumbnail has "yt901".
    EXPECT_EQ(model->value(0, "thumbnail"), "https://img.youtube.com/vi/yt901/0.jpg");
    EXPECT_EQ(hearts(), (QList<bool>{false, true, false})) << "an absent flag reads as not liked";
    EXPECT_EQ(cubit->videos().at(0).categoryId, 900) << "videos take the playlist's id";
    EXPECT_EQ(cubit->videos().at(0).likesCount, 4);
}

// What each answer leaves on the page: an answer that is not a success is an empty list,
// not an error; only a failed call is an error.
TEST_F(RecoveryGuideTest, AnswersAndFailures)
{
    // An empty message means that the text is not compared. The "success false" row carries a
    // complete video in its data, so a count of 0 there shows that the flag decides, not a lack of
    // items.
    const struct {
        const char *name;
        int status;
        QJsonValue body;
        LoadStatus expected;
        QString lastState;
        QString message;
    } cases[] = {
        {"success false", 200, QJsonObject{{"success", false}, {"message", "closed"}, {"data", guide({video(1, false)}).value("data")}},
         LoadStatus::Loaded, "GetRecoveryGuideSuccess", ""},
        {"no data", 200, QJsonObject{{"success", true}, {"message", "ok"}, {"data", QJsonValue()}}, LoadStatus::Loaded,
         "GetRecoveryGuideSuccess", ""},
        {"no items", 200, QJsonObject{{"success", true}, {"data", QJsonObject{{"items", QJsonValue()}}}},
         LoadStatus::Loaded, "GetRecoveryGuideSuccess", ""},
        {"server error", 500, QJsonObject{{"success", false}, {"message", "down"}}, LoadStatus::Failed,
         "GetRecoveryGuideFailure", "down"},
        {"items of the wrong type", 200, QJsonObject{{"success", true}, {"data", QJsonObject{{"items", "x"}}}},
         LoadStatus::Failed, "GetRecoveryGuideFailure", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Sets a new answer for the same path in each round; the load that follows has to meet
        // this one and not that of the round before.
        network().on("GET", kGuide).reply(c.status, c.body);
        // A fresh cubit starts without the status, error text or videos of the previous round, so
        // each row is judged alone.
        auto fresh = getIt().get<RecoveryGuideCubit>();
        ASSERT_NE(fresh.get(), cubit.get()) << "a new holder for every page";
        runTask(fresh->getRecoveryGuide());
        EXPECT_EQ(fresh->status(), c.expected);
        EXPECT_EQ(fresh->stateName(), c.lastState);
        EXPECT_EQ(fresh->count(), 0);
        if (!c.message.isEmpty()) {
            EXPECT_EQ(fresh->errorMessage(), c.message);
        }
    }
}

TEST_F(RecoveryGuideTest, ASecondLoadWhileLoadingDoesNothing)
{
    // The delay keeps the first load waiting for its answer while the second is asked for.
    network().on("GET", kGuide).reply(200, guide({video(901, false)})).after(std::chrono::milliseconds(40));
    // The task is kept, not awaited, and the test relies on it having started already. If it began
    // only when awaited, the second call would load first and there would be no overlap to check.
    auto first = cubit->getRecoveryGuide();
    runTask(cubit->getRecoveryGuide());
    runTask(std::move(first));
    EXPECT_EQ(network().requestsTo("GET", kGuide).size(), 1);
    EXPECT_EQ(cubit->count(), 1);
}

TEST_F(RecoveryGuideTest, TwoQuickTapsOnOneHeartSendOnePost)
{
    loadThree();
    network().on("POST", likePath("901")).reply(200, QJsonObject{{"success", true}, {"message", "liked"}})
        .after(std::chrono::milliseconds(40));
    // Attached after the guide has loaded, so the list below holds like states alone.
    StateRecorder states(*cubit);

    auto first = cubit->likeVideo("901", 0);
    // The second tap comes back without waiting for the 40 ms answer, which is why the hearts can
    // be checked here while the first call is still open.
    runTask(cubit->likeVideo("901", 0));
    EXPECT_EQ(hearts(), (QList<bool>{false, true, false})) << "nothing changes before the answer";
    runTask(std::move(first));

    const auto posts = network().requestsTo("POST", likePath("901"));
    ASSERT_EQ(posts.size(), 1);
    EXPECT_TRUE(posts[0].body.isEmpty()) << "no body";
    EXPECT_TRUE(posts[0].url.toString(QUrl::FullyEncoded).endsWith("/videos/901//like")) << "two slashes kept";
    EXPECT_EQ(hearts(), (QList<bool>{true, true, false}));
    // One loading and one success for two taps: the ignored tap emits no state of its own.
    EXPECT_EQ(states.names, (QStringList{"LikeVideoLoading", "LikeVideoSuccess"}));
    // The position is the row given to likeVideo, so a listener knows which card changed.
    EXPECT_EQ(cubit->stateAs<LikeVideoSuccess>()->position, 0);

    // Once the call is over, the next tap is a new call: the back end toggles back.
    runTask(cubit->likeVideo("901", 0));
    // The same prepared answer serves this call too, and its message still says "liked" although
    // the heart goes off. The new value is therefore the opposite of the current one and is not
    // read from the answer.
    EXPECT_EQ(network().requestsTo("POST", likePath("901")).size(), 2);
    EXPECT_EQ(hearts(), (QList<bool>{false, true, false}));
}

TEST_F(RecoveryGuideTest, TapsOnTwoHeartsSendTwoPosts)
{
    loadThree();
    // 902 is tapped first but answered last, after 40 ms against 20 ms for 903. The answers arrive
    // in the opposite order to the taps, and each has to reach its own row.
    network().on("POST", likePath("902")).reply(200, QJsonObject{{"success", true}}).after(std::chrono::milliseconds(40));
    network().on("POST", likePath("903")).reply(200, QJsonObject{{"success", true}}).after(std::chrono::milliseconds(20));
    auto first = cubit->likeVideo("902", 1);
    auto second = cubit->likeVideo("903", 2);
    // A third tap on the first heart while both run: still ignored (not only the latest one).
    runTask(cubit->likeVideo("902", 1));
    runTask(std::move(first));
    runTask(std::move(second));
    EXPECT_EQ(network().requestsTo("POST", likePath("902")).size(), 1);
    EXPECT_EQ(network().requestsTo("POST", likePath("903")).size(), 1);
    // 902 started liked and 903 not, so one toggle each turns {false, true, false} into {false,
    // false, true}. Had the third tap been sent, 902 would have been toggled twice and be liked
    // again.
    EXPECT_EQ(hearts(), (QList<bool>{false, false, true}));
}

TEST_F(RecoveryGuideTest, AFailedLikeLeavesTheHeartAndShowsNothing)
{
    loadThree();
    // All rounds share one cubit, unlike the load cases above. A video still marked as being liked
    // after one failure would make the next tap do nothing, and that round would record no states.
    const struct {
        const char *name;
        int status;
        QJsonObject body;
    } cases[] = {
        {"server error", 500, {{"success", false}, {"message", "down"}}},
        {"not found", 404, {{"success", false}, {"message", "gone"}}},
        // An answer that says it failed toggled nothing on the server either.
        {"refused with 200", 200, {{"success", false}, {"message", "try later"}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        network().on("POST", likePath("902")).reply(c.status, c.body);
        StateRecorder states(*cubit);
        runTask(cubit->likeVideo("902", 1));
        EXPECT_EQ(states.names, (QStringList{"LikeVideoLoading", "LikeVideoError"}));
        EXPECT_EQ(hearts(), (QList<bool>{false, true, false}));
        EXPECT_TRUE(toasts().isEmpty());
        EXPECT_FALSE(cubit->isLiking("902")) << "the next tap may try again";
    }
    // Here no answer comes at all, so the text cannot be the server's: the cubit reports its own
    // wording for a lost connection.
    network().on("POST", likePath("901")).fail(QNetworkReply::ConnectionRefusedError);
    runTask(cubit->likeVideo("901", 0));
    EXPECT_EQ(cubit->stateAs<LikeVideoError>()->message, "No internet connection");
    EXPECT_EQ(hearts(), (QList<bool>{false, true, false}));
}

TEST_F(RecoveryGuideTest, AnIdIsOnePathSegment)
{
    // The id is text here, while video() sends a number; idText() gives a string for both.
    network().on("GET", kGuide).reply(200, guide({QJsonObject{{"id", "a/b c?d"}, {"title", "odd"}}}));
    runTask(cubit->getRecoveryGuide());
    ASSERT_EQ(cubit->videos().at(0).idText(), "a/b c?d");
    // No answer is prepared for this POST, since the address as sent is what counts and not how
    // the like ends.
    runTask(cubit->likeVideo(cubit->videos().at(0).idText(), 0));
    ASSERT_TRUE(network().waitUntilIdle());
    QStringList likes;
    for (const RecordedRequest &r : network().requests())
        if (r.method == "POST" && r.url.toString(QUrl::FullyEncoded).contains("/videos/"))
            likes << r.url.toString(QUrl::FullyEncoded);
    ASSERT_EQ(likes.size(), 1);
    // The slash becomes %2F, the space %20 and the question mark %3F. Left as they are, "a/b c?d"
    // would split into two path segments and turn "d//like" into a query. The fully encoded form
    // is compared because the default text form of QUrl decodes some of these characters.
    EXPECT_TRUE(likes[0].endsWith("/api/v2/videos/a%2Fb%20c%3Fd//like")) << likes[0].toStdString();
}

TEST_F(RecoveryGuideTest, ACardOpensOnlyWebLinks)
{
    const struct {
        QString link;
        bool opens;
    } cases[] = {
        {"https://www.youtube.com/watch?v=abc", true}, {"http://youtu.be/abc", true},
        {"javascript:alert(1)", false}, {"file:///etc/passwd", false}, {"", false},
    };
    QJsonArray items;
    // Items are added in table order, so row i of the list is case i. This also needs the load to
    // keep videos whose link will not open; dropping them would shift the rows after them.
    for (int i = 0; i < int(std::size(cases)); ++i)
        items.append(video(i + 1, false, cases[i].link));
    network().on("GET", kGuide).reply(200, guide(items));
    runTask(cubit->getRecoveryGuide());
    for (int i = 0; i < int(std::size(cases)); ++i) {
        SCOPED_TRACE(cases[i].link.toStdString());
        // Cleared in each round, so the count below is 0 or 1 for this card alone.
        launcher->openedUrls.clear();
        cubit->openVideo(i);
        EXPECT_EQ(launcher->openedUrls.size(), cases[i].opens ? 1 : 0);
        // The list is empty for a refused link, so its first entry may be read only when an
        // opening is expected.
        if (cases[i].opens) {
            EXPECT_EQ(launcher->openedUrls[0], QUrl(cases[i].link));
        }
    }
}

} // namespace
