/*
 * Covers both ends of an advertisement: the cubit that fetches and shows one to a signed-in user,
 * and the form with which an administrator writes one. On the showing side a prompt reaches the
 * cubit attached for the current layout, which fetches the list, picks an unseen entry, asks the
 * view to show it and reports it as seen. On the writing side the form checks its fields, posts a
 * body built from its model and, after an edit, signals that the list should reload. The network
 * is faked, so the tests can count requests and read their paths.
 */
#include "features/advertisements/presentation/admin_advertisements_cubit.h"
#include "features/advertisements/presentation/advertisement_cubit.h"
#include "core/platform/url_launcher/outside_links.h"
#include "core/controllers/advertisement_prompt.h"
#include "core/network/http_exception.h"
#include "core/utilities/toast_service.h"
#include "features/advertisements/data/repo/advertisements_repository.h"
#include "support/network_test.h"
#include "support/state_recorder.h"

#include <QJsonArray>
#include <QSignalSpy>

using namespace tamsel;
using namespace tamsel::test;

namespace {

// Builds one entry of the server's list. Without a btn argument the key is left out altogether,
// which is not the same as sending null, and the cubit must then supply its own caption.
QJsonObject ad(const char *id, bool seen, const QJsonValue &btn = QJsonValue::Undefined)
{
    QJsonObject a{{"id", id}, {"title", "<b>T</b>"}, {"content", "<p>C</p>"}, {"url", "https://x.test"},
                  {"seen_by_current_user", seen}};
    if (!btn.isUndefined())
        a.insert("btn", btn);
    return a;
}

class AdvertisementTest : public NetworkTest {
protected:
    void SetUp() override
    {
        NetworkTest::SetUp();
        // Advertisements are shown just while a session token is present, so the fixture signs in
        // before a test begins.
        session().sessionToken = QStringLiteral("tok");
        cubit = std::make_shared<AdvertisementCubit>(getIt().get<AdvertisementRepository>(), getIt().get<OutsideLinks>());
    }
    std::shared_ptr<AdvertisementCubit> cubit;
};

} // namespace

TEST_F(AdvertisementTest, EachLayoutHasANewHolderWhichTheHomePagesPromptReaches)
{
    // Both temporaries live until the comparison ends, so one can't reuse the other's address.
    // Different pointers therefore prove that the injector makes a new cubit for each call.
    EXPECT_NE(getIt().get<AdvertisementCubit>(), getIt().get<AdvertisementCubit>());
    network().on("GET", "/api/v2/ads").reply(200, QJsonObject{{"success", true}, {"data", QJsonArray{ad("a1", false)}}});
    const std::shared_ptr<AdvertisementPrompt> prompt = getIt().get<AdvertisementPrompt>();

    prompt->getAdvertisement(); // no layout yet: nobody asks
    network().waitUntilIdle();
    EXPECT_TRUE(network().requestsTo("GET", "/api/v2/ads").isEmpty());

    auto first = getIt().get<AdvertisementCubit>();
    getIt().get<LayoutAdvertisements>()->attach(first);
    // The spy is set up before the prompt is called, so a quick answer can't slip past it. The
    // prompt returns no task to await here, hence the wait for the signal.
    QSignalSpy shownByFirst(first.get(), &AdvertisementCubit::showRequested);
    prompt->getAdvertisement();
    ASSERT_TRUE(shownByFirst.wait(5000));

    // The next layout's holder starts afresh; the first one, closed, hears nothing more.
    first->close();
    auto second = getIt().get<AdvertisementCubit>();
    EXPECT_TRUE(second->advertisement().isEmpty());
    getIt().get<LayoutAdvertisements>()->attach(second);
    QSignalSpy shownBySecond(second.get(), &AdvertisementCubit::showRequested);
    // The prompt is the one obtained at the start. It must look up the attached cubit at the time
    // of the call, as a holder remembered from earlier would be the closed one.
    prompt->getAdvertisement();
    ASSERT_TRUE(shownBySecond.wait(5000));
    EXPECT_EQ(shownByFirst.count(), 1);
}

// Of two unseen entries the later one, "a/2", is chosen. Its slash makes it a good test of the
// path: written as it is, it would split the id into two segments.
TEST_F(AdvertisementTest, TheLastUnseenAdvertisementShowsOnceAndIsMarkedSeen)
{
    network().on("GET", "/api/v2/ads").reply(200, QJsonObject{{"success", true}, {"data", QJsonArray{ad("a1", false), ad("a/2", false)}}});
    QSignalSpy shown(cubit.get(), &AdvertisementCubit::showRequested);
    runTask(cubit->fetchAdvertisement());
    ASSERT_EQ(shown.count(), 1);
    EXPECT_EQ(cubit->advertisement().value("id"), "a/2");
    EXPECT_EQ(cubit->advertisement().value("btn"), QString::fromUtf8("الذهاب")) << "the default caption";
    // The report that the advertisement was seen may still be under way when the fetch task ends,
    // so the requests are counted once the network is idle.
    network().waitUntilIdle();
    int marks = 0;
    // The URL is compared in its fully encoded form, where the slash of the id must appear as %2F.
    for (const RecordedRequest &request : network().requests())
        marks += request.url.toString(QUrl::FullyEncoded).endsWith("/api/v2/ads/a%2F2") ? 1 : 0;
    EXPECT_EQ(marks, 1) << "the id is one percent-encoded segment";

    // The read mark did not reach the server (404 here): the server still counts it unseen,
    // so the next answer shows it again.
    runTask(cubit->fetchAdvertisement());
    EXPECT_EQ(shown.count(), 2);
}

TEST_F(AdvertisementTest, NothingShowsForASeenAdvertisementAnEmptyOrFailedAnswerOrAfterLogout)
{
    QSignalSpy shown(cubit.get(), &AdvertisementCubit::showRequested);
    StateRecorder states(*cubit);
    // The three answers are a seen entry, an empty list, and a refusal that still carries an
    // unseen entry. The last one shows that the data of a refused answer is not used.
    const QJsonObject answers[] = {
        QJsonObject{{"success", true}, {"data", QJsonArray{ad("s", true)}}},
        QJsonObject{{"success", true}, {"data", QJsonArray{}}},
        QJsonObject{{"success", false}, {"message", "off"}, {"data", QJsonArray{ad("x", false)}}},
    };
    for (const QJsonObject &answer : answers) {
        network().on("GET", "/api/v2/ads").reply(200, answer);
        runTask(cubit->fetchAdvertisement());
    }
    network().on("GET", "/api/v2/ads").fail(QNetworkReply::ConnectionRefusedError);
    runTask(cubit->fetchAdvertisement());
    // The entry in the next answer is unseen, so the missing token is the one thing that keeps it
    // from showing.
    session().sessionToken.clear();
    network().on("GET", "/api/v2/ads").reply(200, QJsonObject{{"success", true}, {"data", QJsonArray{ad("late", false)}}});
    runTask(cubit->fetchAdvertisement());
    EXPECT_EQ(shown.count(), 0);
    EXPECT_TRUE(network().requestsTo("GET", "/api/v2/ads/s").isEmpty()) << "a seen advertisement is not marked again";
    // In order: the seen entry, the empty list, the refusal, the failed connection, and the answer
    // after logout. An empty list counts as an error here, while an advertisement held back
    // because it was seen or the user left still ends in success.
    EXPECT_EQ(states.names, (QStringList{"GetAdvertisementSuccess", "GetAdvertisementError", "GetAdvertisementError",
                                         "GetAdvertisementError", "GetAdvertisementSuccess"}));
}

// Follows an advertisement from the administrator's list into the body the edit form sends.
// Languages arrive under "ad_content" with the key "locale" and leave under "content" with the key
// "lang". The id arrives as text and is kept as a number.
TEST(AdvertisementModels, TheFormsBodyAndTheAdministratorsList)
{
    const AdminAdvertisementModel model = AdminAdvertisementModel::fromJson(QJsonObject{
        {"id", "61"}, {"url", "https://x.test"}, {"from_date", "2025-01-01"}, {"from_time", "8:5:00"},
        {"ad_content", QJsonArray{QJsonObject{{"locale", "en"}, {"title", "E"}}, QJsonObject{{"locale", "ar"}, {"title", "ع"}, {"btn", "انضم"}}}}});
    EXPECT_EQ(model.id, 61);
    CreateAdvertisementModel body = CreateAdvertisementModel::fromAdvertisementModel(model);
    // Midnight shows the time format best: hours and minutes are written without padding and the
    // seconds as "00", which gives "0:0:00". The start time "8:5:00" comes back unchanged for the
    // same reason.
    body.endTime = QTime(0, 0);
    const QJsonObject json = body.toJson();
    EXPECT_EQ(json.value("from_time"), "8:5:00");
    EXPECT_EQ(json.value("to_time"), "0:0:00");
    const QJsonArray content = json.value("content").toArray();
    ASSERT_EQ(content.size(), 2);
    EXPECT_EQ(content[0].toObject().value("lang"), "en");
    EXPECT_TRUE(content[0].toObject().value("title").isNull()) << "an edited advertisement gets an empty English entry";
    EXPECT_EQ(content[1].toObject().value("lang"), "ar");
    EXPECT_EQ(content[1].toObject().value("btn"), QString::fromUtf8("انضم"));

    // Each object lacks one required part: the id, the url, and an Arabic entry. Parsing throws
    // for all three instead of filling in a default.
    for (const QJsonObject &broken : {QJsonObject{{"url", "u"}, {"ad_content", QJsonArray{QJsonObject{{"locale", "ar"}}}}},
                                      QJsonObject{{"id", 1}, {"ad_content", QJsonArray{QJsonObject{{"locale", "ar"}}}}},
                                      QJsonObject{{"id", 1}, {"url", "u"}, {"ad_content", QJsonArray{QJsonObject{{"locale", "en"}}}}}})
        EXPECT_THROW(AdminAdvertisementModel::fromJson(broken), JsonTypeError);
}

// Markup alone is not content. Empty paragraphs and non-breaking spaces count as blank, and so
// does an image without text.
TEST(AdvertisementForm, ContentCountsAsWrittenOnlyWithText)
{
    struct Case {
        const char *html;
        bool written;
    } cases[] = {{"", false}, {"<p></p>", false}, {"<p> &nbsp; </p>", false}, {"<p>نص</p>", true}, {"<img src=x>", false}};
    for (const Case &c : cases)
        EXPECT_EQ(CreateAdvertisementCubit::hasContent(QString::fromUtf8(c.html)), c.written) << c.html;
}

TEST(AdvertisementForm, ANewFormStartsAndEndsTodayAtTheCurrentMinute)
{
    // The current time is passed in, so the result doesn't depend on the clock. The 17 seconds are
    // dropped, leaving 23:40:00 for both start and end.
    const CreateAdvertisementModel fresh = CreateAdvertisementModel::createNew(QDateTime(QDate(2025, 12, 31), QTime(23, 40, 17)));
    EXPECT_EQ(fresh.startDate, "2025-12-31");
    EXPECT_EQ(fresh.endDate, "2025-12-31");
    EXPECT_EQ(fresh.startTime, QTime(23, 40));
    EXPECT_EQ(fresh.endTime, QTime(23, 40));
}

TEST_F(AdvertisementTest, AFormSavesOnceAndRefusesWhatItMustNotSend)
{
    session().appLanguage = QStringLiteral("en");
    auto form = std::make_shared<CreateAdvertisementCubit>(getIt().get<AdminAdvertisementsRepo>(), getIt().get<ToastService>());
    // One save reports both faults together: the missing caption and a link whose scheme is not
    // accepted. Content is tried separately below, once these two fields are valid.
    form->setUrl(QStringLiteral("javascript:alert(1)"));
    EXPECT_FALSE(runTask(form->save()));
    EXPECT_EQ(form->btnError(), "Required Field");
    EXPECT_EQ(form->urlError(), "Enter a valid url");
    form->setBtn(QStringLiteral("Join"));
    form->setUrl(QStringLiteral("https://tamsel.app"));
    EXPECT_FALSE(runTask(form->save())) << "no content written";
    EXPECT_TRUE(network().requests().isEmpty());

    form->setContent(QStringLiteral("<p>Hello</p>"));
    network().on("POST", "/api/v2/ads").reply(200, QJsonObject{{"success", true}, {"message", "Saved"}}).after(std::chrono::milliseconds(50));
    // A QCoro task starts running when it is called, so the first save is already waiting for its
    // delayed answer when the second one begins. The second is awaited first and must give false
    // without sending a request.
    QCoro::Task<bool> first = form->save();
    QCoro::Task<bool> second = form->save();
    EXPECT_FALSE(runTask(std::move(second))) << "a second press while saving does nothing";
    EXPECT_TRUE(runTask(std::move(first)));
    EXPECT_EQ(network().requestsTo("POST", "/api/v2/ads").size(), 1);
}

// Created from the round button the list stays as it is; an edit, opened from the list,
// reloads it.
TEST_F(AdvertisementTest, OnlyASavedEditReloadsTheList)
{
    session().appLanguage = QStringLiteral("en");
    // One signal object is handed to both forms, so a single spy counts the reloads caused by
    // either.
    auto changed = std::make_shared<AdvertisementsChanged>();
    QSignalSpy reloads(changed.get(), &AdvertisementsChanged::saved);
    network().on("POST", "/api/v2/ads").reply(200, QJsonObject{{"success", true}, {"message", "Saved"}});
    network().on("POST", "/api/v2/ads/61").reply(200, QJsonObject{{"success", true}, {"message", "Saved"}});
    // Fills the three fields that save() insists on, so both forms pass the checks and differ just
    // in how they were opened.
    auto fill = [](CreateAdvertisementCubit &form) {
        form.setBtn(QStringLiteral("Join"));
        form.setUrl(QStringLiteral("https://tamsel.app"));
        form.setContent(QStringLiteral("<p>Hello</p>"));
    };

    auto created = std::make_shared<CreateAdvertisementCubit>(getIt().get<AdminAdvertisementsRepo>(), getIt().get<ToastService>(), changed);
    // No model means a new advertisement, which is posted to the plain path. The zero count below
    // must be read before the edit, as the spy goes on counting.
    created->initializeCreationModel(std::nullopt);
    fill(*created);
    EXPECT_TRUE(runTask(created->save()));
    EXPECT_EQ(reloads.count(), 0);

    AdminAdvertisementModel existing;
    existing.id = 61;
    existing.url = QStringLiteral("https://tamsel.app");
    auto edited = std::make_shared<CreateAdvertisementCubit>(getIt().get<AdminAdvertisementsRepo>(), getIt().get<ToastService>(), changed);
    // Opening the form with an existing model makes it an edit: the request goes to the path
    // ending in the id, 61, and a successful save emits the signal once.
    edited->initializeCreationModel(existing);
    fill(*edited);
    EXPECT_TRUE(runTask(edited->save()));
    EXPECT_EQ(reloads.count(), 1);
    EXPECT_EQ(network().requestsTo("POST", "/api/v2/ads/61").size(), 1);
}
