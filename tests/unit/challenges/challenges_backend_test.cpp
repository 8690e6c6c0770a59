// The challenges and promises against the local back end (backend/), when
// TAMSEL_BACKEND_ORIGIN names it: today's tasks, a completion and its cups, own tasks, the
// champions' pages, and the promises' feed with the moderators' right.
#include "shared/account/current_user.h"
#include "core/di/injection.h"
#include "core/helpers/secure_storage_helper.h"
#include "core/helpers/shared_pref_helper.h"
#include "core/network/dio_factory.h"
#include "core/utilities/app_session.h"
#include "features/challenges/presentation/champions/champions_cubit.h"
#include "features/challenges/presentation/challenges_cubit.h"
#include "features/promises/data/repo/admin_promises_repo.h"
#include "features/promises/data/repo/promises_repository.h"
#include "features/promises/presentation/admin_promises/admin_promises_cubit.h"
#include "features/promises/presentation/promises_cubit.h"
#include "support/local_backend.h"
#include "support/run_task.h"
#include "support/signed_in_user.h"
#include "support/doubles/network_access_manager_provider_double.h"

#include <QJsonObject>
#include <QTest>
#include <gtest/gtest.h>

using namespace tamsel;

namespace {

// Puts the server back to its starting data, then signs in and returns the session token. A
// refused login or an answer of another shape gives an empty text, since the JSON readers fall
// back to empty values, so the caller has to check it.
QString signIn(const QString &origin, const QString &email)
{
    // The reset comes before the login, so the token is issued by the server in its fresh state.
    test::runTask(DioFactory(test::network()).getDio()->post(origin + "/__test/reset", QJsonObject{}));
    const HttpResponse login = test::runTask(DioFactory(test::network()).getDio()->post(
        origin + "/api/v2/login",
        QJsonObject{{"email", email}, {"password", "Tamsel@123"}, {"FCM", ""}, {"device_id", "challenges-e2e-device"}}));
    return login.data.toObject().value("data").toObject().value("token").toString();
}

} // namespace

// The steps build on one another and on the freshly reset server: the standing begins at 7 cups
// and the completion raises it to 17. A step put between them that earns cups would change the
// later numbers.
TEST(ChallengesBackend, TasksCupsOwnTasksAndChampions)
{
    const QString origin = test::LocalBackend::origin();
    if (origin.isEmpty())
        GTEST_SKIP() << "TAMSEL_BACKEND_ORIGIN is not set";
    // Held in a named variable so that it lives until the test ends.
    const test::LocalBackend backend(origin);
    // The same device id that signIn sends with the login, so later requests agree with the
    // session they belong to.
    session().deviceId = QStringLiteral("challenges-e2e-device");
    session().sessionToken = signIn(origin, QStringLiteral("member@tamsel.test"));
    ASSERT_FALSE(session().sessionToken.isEmpty());
    // Opens the season for this account, so that it does not stand in the way of a completion.
    test::changeProfile([](ProfileModel &p) { p.challengesActivated = true; });

    auto cubit = getIt().get<ChallengesCubit>();
    test::runTask(cubit->getChallenges());
    ASSERT_EQ(cubit->status(), LoadStatus::Loaded) << cubit->errorMessage().toStdString();
    EXPECT_EQ(cubit->cups(), 7);
    ASSERT_GE(cubit->basicList().items().size(), 4);
    EXPECT_TRUE(cubit->roundEndAt().has_value());

    test::runTask(cubit->completeTask(104));
    ASSERT_NE(cubit->stateAs<challenges::CompleteTaskSuccess>(), nullptr) << cubit->stateName().toStdString();
    // The task is worth ten cups, and the page shows the server's new total: 7 + 10 = 17.
    EXPECT_EQ(cubit->cups(), 17);
    EXPECT_EQ(test::account().counters().cups, 0) << "only the page's copy of the standing changes";
    test::runTask(cubit->completeTask(104)); // done already: refused with the server's message
    ASSERT_NE(cubit->stateAs<challenges::CompleteTasksError>(), nullptr);
    EXPECT_FALSE(cubit->stateAs<challenges::CompleteTasksError>()->message.isEmpty());

    // Counted relative to what the server already holds, so its starting own tasks do not matter.
    const qsizetype own = cubit->additionalList().items().size();
    test::runTask(cubit->addChallenge(QStringLiteral("Walk after Maghrib")));
    ASSERT_EQ(cubit->additionalList().items().size(), own + 1);
    // A new task is appended at the end; its id is the server's and is needed for the deletion.
    const int added = cubit->additionalList().items().last().id;
    test::runTask(cubit->deleteChallenge(added));
    EXPECT_EQ(cubit->additionalList().items().size(), own);

    auto champions = getIt().get<ChampionsCubit>();
    // Walks to the last page. Each turn must reach that page or move on by exactly one, and the
    // fatal assertions leave the test otherwise, so the loop cannot spin on a page that never
    // advances.
    while (!champions->isLastPage()) {
        const int before = champions->page();
        test::runTask(champions->getChampions());
        ASSERT_NE(champions->status(), LoadStatus::Failed);
        ASSERT_TRUE(champions->isLastPage() || champions->page() == before + 1);
    }
    EXPECT_EQ(champions->podium().size(), 3);
    // The count leaves out the three on the podium, so they are added back to get the number of
    // champions.
    EXPECT_GE(champions->count() + 3, 60);
}

TEST(ChallengesBackend, PromisesFeedAndModerationByRight)
{
    const QString origin = test::LocalBackend::origin();
    if (origin.isEmpty())
        GTEST_SKIP() << "TAMSEL_BACKEND_ORIGIN is not set";
    const test::LocalBackend backend(origin);
    session().deviceId = QStringLiteral("challenges-e2e-device");
    session().sessionToken = signIn(origin, QStringLiteral("member@tamsel.test"));

    auto feed = std::make_shared<PromisesCubit>(getIt().get<PromisesRepository>(), getIt().get<CurrentUser>());
    test::runTask(feed->getPromises(PromisesCubit::Kind::Latest));
    ASSERT_EQ(feed->list(PromisesCubit::Kind::Latest).items().size(), 10);
    EXPECT_TRUE(feed->list(PromisesCubit::Kind::Latest).items().first().pinned);
    // An anonymous promise has to arrive without its author's name, so that there is none to show
    // by mistake.
    for (const PromiseModel &p : feed->list(PromisesCubit::Kind::Latest).items()) {
        if (p.anonymous) {
            EXPECT_TRUE(p.authorName().isEmpty());
        }
    }
    auto queue = std::make_shared<AdminPromisesCubit>(getIt().get<AdminPromisesRepo>(), getIt().get<PromisesRepository>(), nullptr);
    test::runTask(queue->getPromises(true));
    // The server's refusal does not come out of runTask as an exception; it is noted as a failed
    // list in the cubit.
    EXPECT_EQ(queue->failedLists().value(0).toBool(), true) << "a member has no moderation right";

    // Signing in resets the server once more and replaces the member's token; requests sent from
    // here on carry the moderator's.
    session().sessionToken = signIn(origin, QStringLiteral("admin@tamsel.test"));
    // A new cubit, so nothing from the member's refused load is carried into the moderator's
    // lists.
    auto admin = std::make_shared<AdminPromisesCubit>(getIt().get<AdminPromisesRepo>(), getIt().get<PromisesRepository>(), nullptr);
    test::runTask(admin->getPromises(false));
    ASSERT_FALSE(admin->list(false).items().isEmpty());
    const int first = admin->list(false).items().first().id;
    // A decided promise leaves the list it was waiting in.
    test::runTask(admin->decide(first, false, true));
    EXPECT_FALSE(admin->list(false).contains(first));
    // These cubits were made here and not by the registry, so the test closes them itself.
    feed->close();
    queue->close();
    admin->close();
}
