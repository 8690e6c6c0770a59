// The administration against the local back end (backend/), when TAMSEL_BACKEND_ORIGIN names
// it: announcements saved and read back, the reports and verification lists, and a refused
// right.
#include "core/di/injection.h"
#include "core/helpers/secure_storage_helper.h"
#include "core/helpers/shared_pref_helper.h"
#include "core/network/dio_factory.h"
#include "features/advertisements/presentation/admin_advertisements_cubit.h"
#include "features/announcements/presentation/admin_notifications_cubit.h"
#include "features/announcements/presentation/create_notification_cubit.h"
#include "features/reports/presentation/reports_cubit.h"
#include "features/verification_requests/presentation/admin_verification_requests_cubit.h"
#include "support/local_backend.h"
#include "support/run_task.h"
#include "support/state_recorder.h"
#include "support/doubles/network_access_manager_provider_double.h"

#include <QJsonObject>
#include <gtest/gtest.h>

using namespace tamsel;

namespace {

// Signs in with a plain post instead of the login cubit, so the session stays untouched and the
// caller decides which token to use. If a step of the path is missing from the answer, Qt's JSON
// calls yield an empty string, which is why the callers assert that a token came back before going
// on.
QString signIn(const QString &origin, const char *email)
{
    const HttpResponse login = test::runTask(DioFactory(test::network()).getDio()->post(
        origin + "/api/v2/login",
        QJsonObject{{"email", email}, {"password", "Tamsel@123"}, {"FCM", ""}, {"device_id", "admin-e2e-device"}}));
    return login.data.toObject().value("data").toObject().value("token").toString();
}

} // namespace

TEST(AdminBackend, AnAnnouncementIsSavedReadBackAndARefusedSendSaysWhy)
{
    const QString origin = test::LocalBackend::origin();
    // Without a back end the test is skipped, not failed, so the suite also runs on machines that
    // have none.
    if (origin.isEmpty())
        GTEST_SKIP() << "TAMSEL_BACKEND_ORIGIN is not set";
    const test::LocalBackend backend(origin);
    session().appLanguage = QStringLiteral("en");
    session().sessionToken = signIn(origin, "admin@tamsel.test");
    ASSERT_FALSE(session().sessionToken.isEmpty());

    auto composer = getIt().get<CreateNotificationCubit>();
    composer->setTitle(QStringLiteral("Sunday check-in"));
    composer->setScheduled(true);
    composer->setFrequency(int(NotificationFrequency::weekly));
    // Weekday 0 is Sunday here, unlike QDate, which numbers Sunday 7. The start date, 3 January
    // 2027, is itself a Sunday, and the range up to 3 February holds five of them.
    composer->setWeekDay(0);
    composer->changeStartDate(QDate(2027, 1, 3));
    composer->changeEndDate(QDate(2027, 2, 3));
    // The code is entered in lower case and must come back from the server as "SA", as checked
    // below.
    composer->addCountry(QStringLiteral("sa"));
    ASSERT_TRUE(test::runTask(composer->save()));
    ASSERT_TRUE(composer->isIn<announcements::CreateNotificationSuccess>()) << composer->stateName().toStdString();

    auto lists = getIt().get<AdminNotificationsCubit>();
    test::runTask(lists->getNotifications(AnnouncementList::scheduled));
    ASSERT_EQ(lists->tab(AnnouncementList::scheduled)->status(), LoadStatus::Loaded);
    // Takes the first row as the announcement just saved, so the list must put it on top. The
    // title check below shows whether that held.
    const AdminNotificationModel saved = lists->items(AnnouncementList::scheduled).at(0);
    EXPECT_EQ(saved.title, "Sunday check-in");
    EXPECT_EQ(saved.recurringWeekday, 0);
    EXPECT_EQ(saved.countries, QStringList{"SA"});

    // A second form is filled from the server by id, so its values can't be leftovers of the
    // composer above.
    auto editing = getIt().get<CreateNotificationCubit>();
    test::runTask(editing->initializeCreateModel(saved.id));
    EXPECT_TRUE(editing->weekly());
    // Comparing with QVariant(0) tells a chosen Sunday from no chosen day, which a plain
    // conversion to int would turn into 0 as well.
    EXPECT_EQ(editing->weekDay(), QVariant(0));

    // The announcer may not send: 403 with the server's message, and nothing changes.
    session().sessionToken = signIn(origin, "announcer@tamsel.test");
    // The list cubit is kept while the session's token has changed, so the same object now acts
    // with the announcer's rights. The id still belongs to the announcement the administrator
    // saved.
    test::StateRecorder states(*lists);
    test::runTask(lists->sendNotification(saved.id));
    ASSERT_TRUE(lists->isIn<announcements::SendNotificationError>());
    EXPECT_EQ(lists->stateAs<announcements::SendNotificationError>()->message,
              "You do not have the permission to take this action");
}

TEST(AdminBackend, ModerationListsPageAndSettleAgainstTheSeed)
{
    const QString origin = test::LocalBackend::origin();
    if (origin.isEmpty())
        GTEST_SKIP() << "TAMSEL_BACKEND_ORIGIN is not set";
    const test::LocalBackend backend(origin);
    session().sessionToken = signIn(origin, "admin@tamsel.test");
    ASSERT_FALSE(session().sessionToken.isEmpty());

    auto requests = getIt().get<AdminVerificationRequestsCubit>();
    // Four calls must be enough to reach the end of the seeded requests. A seed with more pages
    // than that would fail the isEnd() check, and the loop would have to grow with it.
    for (int page = 0; page < 4; ++page)
        test::runTask(requests->getVerificationRequests());
    EXPECT_TRUE(requests->isEnd());
    // Asserted, not just expected, because the lines below read row 0.
    ASSERT_GE(requests->items().rowCount(), 10);
    EXPECT_TRUE(requests->items().at(0).attachment.startsWith(origin + "/static/admin/"));
    // The id is copied before the decision, because the decided request leaves the list and row 0
    // is then another one. The decision is also saved in the back end, so a repeated run starts
    // from changed data unless the seed is restored.
    const QString first = requests->items().at(0).id;
    test::runTask(requests->decide(VerificationDecision::pend, first));
    EXPECT_FALSE(requests->items().contains(first));

    auto reports = getIt().get<ReportsCubit>();
    // The two report lists are loaded by separate calls and kept in separate tabs. The first must
    // hold exactly ten rows after one call, the second at least one.
    test::runTask(reports->getReports(false));
    test::runTask(reports->getReports(true));
    ASSERT_EQ(reports->tab(false)->status(), LoadStatus::Loaded);
    EXPECT_EQ(reports->items(false).rowCount(), 10);
    EXPECT_GT(reports->items(true).rowCount(), 0);

    auto ads = getIt().get<AdminAdvertisementsCubit>();
    test::runTask(ads->getAdvertisements());
    EXPECT_EQ(ads->status(), LoadStatus::Loaded);
    EXPECT_GE(ads->items().rowCount(), 2);
}
