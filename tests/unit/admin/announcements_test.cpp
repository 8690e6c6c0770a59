/*
 * Checks announcements from the request body up to the cubits that the screens use. The model
 * tests build a value, turn it to or from JSON and compare, with no network. The cubit tests
 * follow one path: register a reply for a method and path, run one cubit task to its end with
 * runTask, then read the recorded request, the cubit's rows and the names of the states it passed
 * through. A reply has to be registered before the task that needs it, and the paging tests count
 * on a newer reply for the same path taking the place of the older one.
 */
#include "core/utilities/toast_service.h"
#include "features/announcements/data/models/announcement_models.h"
#include "features/announcements/presentation/admin_notifications_cubit.h"
#include "features/announcements/presentation/create_notification_cubit.h"
#include "support/network_test.h"
#include "support/state_recorder.h"

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QJsonDocument>
#include <QUrlQuery>

using namespace tamsel;
using namespace tamsel::announcements;
using namespace tamsel::test;

namespace {

// Text that does not parse gives an empty object instead of an error, so a typing mistake in a
// literal shows up as a missing id, not as bad JSON.
QJsonObject object(const char *json)
{
    return QJsonDocument::fromJson(QByteArray(json)).object();
}

// Fills the weekday, the month day, the range and the single date together, whatever the
// frequency, so that toJson has surplus values to drop. The send time is not set here: it comes
// from createNew.
CreateNotificationModel scheduledBody(NotificationFrequency frequency)
{
    CreateNotificationModel m = CreateNotificationModel::createNew(QDateTime(QDate(2025, 3, 4), QTime(9, 5)));
    m.isScheduled = 1;
    m.frequency = frequency;
    m.weekDay = 3;
    m.day = 12;
    m.startAt = QStringLiteral("2025-03-05");
    m.endAt = QStringLiteral("2025-06-05");
    m.sendAtDate = QStringLiteral("2025-03-09");
    return m;
}

// The flag that ends a list sits in data.paginate.hasMore, next to the items and not at the top of
// the answer.
QJsonObject page(const QJsonArray &items, bool hasMore)
{
    return {{"success", true},
            {"message", ""},
            {"data", QJsonObject{{"items", items}, {"paginate", QJsonObject{{"hasMore", hasMore}}}}}};
}

// Ids run on from first, so (11, 3) gives 11, 12 and 13 with titles A11 to A13. Calls with
// separate ranges give pages that share no id.
QJsonArray announcementItems(int first, int count)
{
    QJsonArray items;
    for (int i = 0; i < count; ++i)
        items.append(QJsonObject{{"id", first + i}, {"title", QString("A%1").arg(first + i)}, {"created_at", "2025-01-01"}});
    return items;
}

} // namespace

// The body keeps only the values of its schedule; every other one is null.
TEST(AnnouncementBody, CarriesOnlyTheValuesOfItsSchedule)
{
    // The "now" row keeps a weekly frequency with scheduled 0: the flag must win over a frequency
    // that is still set, so its list of present keys is empty.
    struct Case {
        const char *name;
        int scheduled;
        NotificationFrequency frequency;
        QStringList present;
    } cases[] = {
        {"now", 0, NotificationFrequency::weekly, {}},
        {"once", 1, NotificationFrequency::once, {"frequency", "send_at_time", "send_at_date"}},
        {"daily", 1, NotificationFrequency::daily, {"frequency", "send_at_time", "start_at", "end_at"}},
        {"weekly", 1, NotificationFrequency::weekly, {"frequency", "send_at_time", "recurring_weekday", "start_at", "end_at"}},
        {"monthly", 1, NotificationFrequency::monthly, {"frequency", "send_at_time", "recurring_day", "start_at", "end_at"}},
    };
    // A key left out of this list would go unchecked, even if a row names it as present.
    const QStringList scheduleKeys{"frequency", "send_at_time", "send_at_date", "recurring_weekday",
                                   "recurring_day", "start_at", "end_at"};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        CreateNotificationModel m = scheduledBody(c.frequency);
        m.isScheduled = c.scheduled;
        const QJsonObject body = m.toJson();
        EXPECT_EQ(body.value("is_scheduled"), c.scheduled);
        for (const QString &key : scheduleKeys) {
            // The key must be there even when its value is null. A missing key reads as undefined,
            // for which isNull() is false, so without this check a value dropped by mistake would
            // pass as present.
            ASSERT_TRUE(body.contains(key)) << key.toStdString();
            EXPECT_EQ(body.value(key).isNull(), !c.present.contains(key)) << key.toStdString();
        }
    }
    // The table tells only null from not null; these lines pin the values themselves.
    const QJsonObject weekly = scheduledBody(NotificationFrequency::weekly).toJson();
    EXPECT_EQ(weekly.value("recurring_weekday"), 3);
    EXPECT_EQ(weekly.value("frequency"), "weekly");
    EXPECT_EQ(scheduledBody(NotificationFrequency::monthly).toJson().value("recurring_day"), 12);
    EXPECT_EQ(scheduledBody(NotificationFrequency::once).toJson().value("send_at_date"), "2025-03-09");
}

TEST(AnnouncementBody, TimesAreSentWithoutLeadingZeros)
{
    // Hour and minute go out unpadded while the seconds are a fixed "00": 9:05 becomes "9:5:00"
    // and midnight "0:0:00".
    struct Case {
        QTime time;
        const char *wire;
    } cases[] = {{QTime(9, 5), "9:5:00"}, {QTime(17, 30), "17:30:00"}, {QTime(0, 0), "0:0:00"}, {QTime(23, 59), "23:59:00"}};
    for (const Case &c : cases) {
        CreateNotificationModel m = scheduledBody(NotificationFrequency::daily);
        m.sendAtTime = c.time;
        EXPECT_EQ(m.toJson().value("send_at_time"), c.wire);
    }
}

// One model is changed step by step, so each check builds on the assignments above it and their
// order matters.
TEST(AnnouncementBody, AudienceAndFiltersFollowTheirRules)
{
    CreateNotificationModel m = CreateNotificationModel::createNew(QDateTime(QDate(2025, 3, 4), QTime(9, 5)));
    EXPECT_EQ(m.toJson().value("notify_via"), "DB,FCM");
    EXPECT_EQ(m.toJson().value("select_users"), "all");
    EXPECT_EQ(m.toJson().value("gender"), "all");
    // An e-mail typed before going back to "all" is not sent.
    m.email = QStringLiteral("one@tamsel.test");
    EXPECT_TRUE(m.toJson().value("email").isNull());
    // The e-mail stored above now goes out unchanged: the audience decides at the time of writing,
    // and the model itself never lost the address.
    m.selectedUsers = QStringLiteral("one");
    EXPECT_EQ(m.toJson().value("email"), "one@tamsel.test");
    // No country: no filter (null, not an empty list).
    EXPECT_TRUE(m.toJson().value("countries").isNull());
    m.countries = {"SA", "JO"};
    EXPECT_EQ(m.toJson().value("countries"), QJsonArray({"SA", "JO"}));
    EXPECT_TRUE(m.toJson().value("buttons").isNull());
    // The third field is left unset, yet the body carries action "1", so toJson supplies it.
    m.actionButton = NotificationActionButtonModel{QStringLiteral("Open"), QStringLiteral("https://tamsel.app"), std::nullopt};
    EXPECT_EQ(m.toJson().value("buttons"), QJsonArray({QJsonObject{{"text", "Open"}, {"url", "https://tamsel.app"}, {"action", "1"}}}));
    m.gender = NotificationsGender::approvedFemales;
    EXPECT_EQ(m.toJson().value("gender"), "approved_females");
}

TEST(AnnouncementModel, LoadsForEditingWithItsDefaults)
{
    // An id alone is enough for reading; the values checked below are what the form falls back to
    // when the answer leaves a field out.
    const AdminNotificationModel bare = AdminNotificationModel::fromJson(object(R"({"id": 5})"));
    const CreateNotificationModel edit = CreateNotificationModel::fromNotificationModel(bare);
    EXPECT_EQ(edit.frequency, NotificationFrequency::once);
    EXPECT_EQ(edit.day, 1);
    EXPECT_EQ(edit.weekDay, 0);
    // Differs from a new announcement, which starts with "DB,FCM": an answer that does not name
    // its channel loads as DB alone.
    EXPECT_EQ(edit.notifyVia, NotifyTypes::db);
    EXPECT_EQ(edit.gender, NotificationsGender::all);
    EXPECT_EQ(edit.isScheduled, 0);

    // Holds the forms that need converting: a boolean for is_scheduled that becomes 1, a time with
    // seconds, a full timestamp beside a plain date, and a country listed twice.
    const AdminNotificationModel full = AdminNotificationModel::fromJson(object(R"({
        "id": 7, "title": "T", "notify_via": "FCM", "select_users": "one", "selected_user": "a@b.c",
        "is_scheduled": true, "frequency": "weekly", "recurring_weekday": 6, "send_at_time": "18:30:00",
        "start_at": "2025-03-05T00:00:00.000000Z", "end_at": "2025-04-05", "gender": "females",
        "countries": ["SA", "SA", "EG"], "targeted_users_count": 40,
        "buttons": [{"text": "Go", "url": "https://x.test", "action": "1"}]})"));
    const CreateNotificationModel loaded = CreateNotificationModel::fromNotificationModel(full);
    EXPECT_EQ(loaded.notifyVia, NotifyTypes::fcm);
    EXPECT_EQ(loaded.email, QString("a@b.c"));
    EXPECT_EQ(loaded.isScheduled, 1);
    EXPECT_EQ(loaded.frequency, NotificationFrequency::weekly);
    EXPECT_EQ(loaded.weekDay, 6);
    EXPECT_EQ(loaded.sendAtTime, QTime(18, 30));
    // The timestamp is cut to its day, the same form that end_at already has.
    EXPECT_EQ(loaded.startAt, QString("2025-03-05"));
    EXPECT_EQ(loaded.endAt, QString("2025-04-05"));
    EXPECT_EQ(loaded.gender, NotificationsGender::females);
    // The repeated SA is dropped and the first-seen order kept.
    EXPECT_EQ(loaded.countries, (QStringList{"SA", "EG"}));
    EXPECT_EQ(loaded.targetUsersCount, 40);
    // Stops the test here when no button was read, since the next line looks inside it.
    ASSERT_TRUE(loaded.actionButton);
    EXPECT_EQ(loaded.actionButton->text, QString("Go"));
}

TEST(AnnouncementModel, RefusesAnAnswerWithoutIdOrWithWrongTypes)
{
    // Apart from the first, each literal has an id and a single wrong field, so the exception can
    // come from that field alone. A number written as text is refused too, not converted.
    for (const char *json : {R"({"title": "no id"})", R"({"id": "7"})", R"({"id": 7, "countries": "SA"})",
                             R"({"id": 7, "is_scheduled": "yes"})", R"({"id": 7, "buttons": {"text": "x"}})"}) {
        SCOPED_TRACE(json);
        EXPECT_THROW(AdminNotificationModel::fromJson(object(json)), JsonTypeError);
    }
}

// Adds nothing to NetworkTest; it gives these tests a suite name of their own.
class AnnouncementsCubitTest : public NetworkTest {};

TEST_F(AnnouncementsCubitTest, EachListPagesOnItsOwnAndStopsAtItsEnd)
{
    // The path is registered without its query, so this reply serves whichever list or page is
    // asked for; the tests tell them apart by the recorded query.
    network().on("GET", "/api/v2/announcement").reply(200, page(announcementItems(1, 10), true));
    auto cubit = std::make_shared<AdminNotificationsCubit>(getIt().get<AdminNotificationsRepo>(), getIt().get<ToastService>());
    // Watches the rows while pages are added and aborts at the first broken model rule, such as a
    // wrong insert range. The cast is needed because items() gives a const reference. Being
    // declared after the cubit, the tester is destroyed before it.
    QAbstractItemModelTester tester(const_cast<AdminNotificationsListModel *>(&cubit->items(AnnouncementList::all)),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Has to exist before the first load, or the Loading state checked at the end would be missed.
    StateRecorder states(*cubit);

    runTask(cubit->getNotifications(AnnouncementList::all));
    const QUrlQuery first = network().last().query();
    // Comparing the whole query also proves that no filter parameter is sent for this list.
    EXPECT_EQ(first.toString(), "page=1") << "the first page of all is only page=1";

    // Ten rows from the first page and three from this one make the 13 below; hasMore false then
    // ends the list.
    network().on("GET", "/api/v2/announcement").reply(200, page(announcementItems(11, 3), false));
    runTask(cubit->getNotifications(AnnouncementList::all));
    EXPECT_EQ(network().last().query().queryItemValue("page"), "2");
    EXPECT_EQ(cubit->items(AnnouncementList::all).rowCount(), 13);
    runTask(cubit->getNotifications(AnnouncementList::all));
    EXPECT_EQ(network().requests().size(), 2) << "nothing after the last page";

    // The list of all has ended by now, so a request for the other two shows that each keeps its
    // own end and page number.
    network().on("GET", "/api/v2/announcement").reply(200, page(announcementItems(40, 2), false));
    runTask(cubit->getNotifications(AnnouncementList::scheduled));
    runTask(cubit->getNotifications(AnnouncementList::sent));
    const QList<RecordedRequest> requests = network().requests();
    // Requests 0 and 1 were the two pages of the first list, so 2 is the scheduled list and 3 the
    // sent one.
    EXPECT_EQ(requests[2].query().queryItemValue("scheduled"), "1");
    EXPECT_FALSE(requests[2].query().hasQueryItem("sent_announcements"));
    EXPECT_EQ(requests[3].query().queryItemValue("sent_announcements"), "1");
    EXPECT_EQ(cubit->tab(AnnouncementList::sent)->status(), LoadStatus::Loaded);
    EXPECT_EQ(states.names.first(), "GetAllNotificationsLoading");
    EXPECT_TRUE(states.names.contains("GetScheduledNotificationsSuccess"));
}

TEST_F(AnnouncementsCubitTest, AFailedPageKeepsTheListAndAsksForTheSamePageAgain)
{
    network().on("GET", "/api/v2/announcement").reply(200, page(announcementItems(1, 10), true));
    auto cubit = std::make_shared<AdminNotificationsCubit>(getIt().get<AdminNotificationsRepo>(), getIt().get<ToastService>());
    runTask(cubit->getNotifications(AnnouncementList::all));
    // The refusal comes with status 200: success false in the body is enough to make the load
    // fail.
    network().on("GET", "/api/v2/announcement").reply(200, QJsonObject{{"success", false}, {"message", "Refused"}});
    runTask(cubit->getNotifications(AnnouncementList::all));
    EXPECT_EQ(cubit->tab(AnnouncementList::all)->status(), LoadStatus::Failed);
    EXPECT_EQ(cubit->tab(AnnouncementList::all)->errorMessage(), "Refused");
    EXPECT_EQ(cubit->items(AnnouncementList::all).rowCount(), 10);
    network().on("GET", "/api/v2/announcement").reply(200, page(announcementItems(11, 1), false));
    runTask(cubit->getNotifications(AnnouncementList::all));
    // The page number moves on only after a success: page 1 loaded, page 2 failed, so 2 is asked
    // again. Counting at the time of asking would give 3 and leave a gap in the list.
    EXPECT_EQ(network().last().query().queryItemValue("page"), "2");
}

TEST_F(AnnouncementsCubitTest, SendingLeavesTheListsAsTheyAre)
{
    network().on("POST", "/api/v2/announcement/send/7").reply(200, QJsonObject{{"success", true}, {"message", "Sent"}});
    auto cubit = std::make_shared<AdminNotificationsCubit>(getIt().get<AdminNotificationsRepo>(), getIt().get<ToastService>());
    StateRecorder states(*cubit);
    runTask(cubit->sendNotification(7));
    EXPECT_EQ(states.names, (QStringList{"SendNotificationLoading", "SendNotificationSuccess"}));
    // The one request is the send itself; a success does not fetch the lists again.
    EXPECT_EQ(network().requests().size(), 1);
    network().on("POST", "/api/v2/announcement/send/8").reply(403, QJsonObject{{"success", false}, {"message", "No right"}});
    runTask(cubit->sendNotification(8));
    // The recorder still holds the states of the first send, so only the last name belongs to this
    // one.
    EXPECT_EQ(states.names.last(), "SendNotificationError");
}

TEST_F(AnnouncementsCubitTest, TheComposerChecksTheButtonAndASaveReloadsTheLists)
{
    // The error texts below are compared in English, so the language is set before the form is
    // checked.
    session().appLanguage = QStringLiteral("en");
    // Shared between the composer and this test: a save is announced through its saved signal,
    // which the counter below listens to.
    auto changed = std::make_shared<AnnouncementsChanged>();
    auto composer = std::make_shared<CreateNotificationCubit>(getIt().get<AdminNotificationsRepo>(), getIt().get<ToastService>(), changed);
    int reloads = 0;
    QObject::connect(changed.get(), &AnnouncementsChanged::saved, [&reloads] { ++reloads; });

    // Once a button is added, its text and link are both checked. The text is never filled in
    // here, so one save reports two errors.
    composer->addNewActionButton();
    composer->setButtonUrl(QStringLiteral("not a link"));
    EXPECT_TRUE(runTask(composer->save()) == false);
    EXPECT_EQ(composer->buttonTextError(), "field required");
    EXPECT_EQ(composer->buttonUrlError(), "Enter a valid url");
    EXPECT_TRUE(network().requests().isEmpty()) << "an invalid form sends nothing";

    composer->setButtonText(QStringLiteral("Open"));
    composer->setButtonUrl(QStringLiteral("https://tamsel.app"));
    network().on("POST", "/api/v2/announcement").reply(200, QJsonObject{{"success", true}, {"message", "Saved"}});
    // Created after the refused save, so it holds the states of the second save alone.
    StateRecorder states(*composer);
    EXPECT_TRUE(runTask(composer->save()));
    EXPECT_EQ(states.names, (QStringList{"CreateNotificationLoading", "CreateNotificationSuccess"}));
    // One signal over both saves: the form that failed its checks must not make the lists reload.
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(composer->buttonTextError(), QString());
}

TEST_F(AnnouncementsCubitTest, EditingLoadsTheAnnouncementAndUpdatesIt)
{
    network().on("GET", "/api/v2/announcement/9").reply(200, QJsonObject{
        {"success", true}, {"data", QJsonObject{{"id", 9}, {"title", "Old"}, {"is_scheduled", true}, {"frequency", "monthly"}, {"recurring_day", 14}}}});
    // The third argument is left out here, so a composer also works without an
    // AnnouncementsChanged.
    auto composer = std::make_shared<CreateNotificationCubit>(getIt().get<AdminNotificationsRepo>(), getIt().get<ToastService>());
    runTask(composer->initializeCreateModel(9));
    EXPECT_EQ(composer->status(), LoadStatus::Loaded);
    EXPECT_EQ(composer->title(), "Old");
    EXPECT_TRUE(composer->monthly());
    EXPECT_EQ(composer->monthDay(), QVariant(14));
    composer->setTitle(QStringLiteral("New"));
    // An update is a POST to the path with the id, while a new announcement goes to the path
    // without it. The answer refuses, so the test sees both the body sent and the error state.
    network().on("POST", "/api/v2/announcement/9").reply(200, QJsonObject{{"success", false}, {"message", "Refused"}});
    StateRecorder states(*composer);
    runTask(composer->save());
    EXPECT_EQ(network().last().json().value("title"), "New");
    EXPECT_EQ(states.names.last(), "CreateNotificationError");

    // A second composer is used so that its Failed status cannot be mixed up with what the first
    // one loaded.
    network().on("GET", "/api/v2/announcement/10").reply(404, QJsonObject{{"success", false}, {"message", "Not found"}});
    auto missing = std::make_shared<CreateNotificationCubit>(getIt().get<AdminNotificationsRepo>(), getIt().get<ToastService>());
    runTask(missing->initializeCreateModel(10));
    EXPECT_EQ(missing->status(), LoadStatus::Failed);
    EXPECT_FALSE(missing->errorMessage().isEmpty());
}

TEST(AnnouncementComposer, DropdownsOfferTheDocumentedChoices)
{
    session().appLanguage = QStringLiteral("en");
    const QVariantList days = CreateNotificationCubit::weekDayChoices();
    ASSERT_EQ(days.size(), 7);
    // The list starts on Saturday while the values count from Sunday as 0, so a position in the
    // list is not the value to send.
    EXPECT_EQ(days.first().toMap().value("label"), "Saturday");
    EXPECT_EQ(days.first().toMap().value("value"), 6);
    EXPECT_EQ(days.at(1).toMap().value("value"), 0) << "Sunday is 0 on the wire";
    const QVariantList monthDays = CreateNotificationCubit::monthDayChoices();
    // 28 is the last day that exists in every month.
    EXPECT_EQ(monthDays.size(), 28);
    EXPECT_EQ(monthDays.last().toMap().value("value"), 28);
}

TEST(AnnouncementComposer, RemovingTheLastCountrySendsNoCountryFilter)
{
    session().appLanguage = QStringLiteral("en");
    // The repository may be null here because the test neither loads nor saves; it touches just
    // the composer's own values.
    auto composer = std::make_shared<CreateNotificationCubit>(nullptr, getIt().get<ToastService>());
    composer->addCountry(QStringLiteral("sa"));
    composer->addCountry(QStringLiteral("SA"));
    composer->addCountry(QStringLiteral("JO"));
    // Codes are stored in upper case, so "sa" and "SA" are one country, and the order of adding is
    // kept.
    EXPECT_EQ(composer->countries(), (QStringList{"SA", "JO"}));
    EXPECT_EQ(CreateNotificationCubit::countryName(QStringLiteral("SA")), "Saudi Arabia");
    composer->removeCountry(QStringLiteral("SA"));
    composer->removeCountry(QStringLiteral("JO"));
    // With the last country gone the body holds null, not an empty list.
    EXPECT_TRUE(composer->body().toJson().value("countries").isNull());
}
