/*
 * Exercises the router on a small route table of its own: matching, query text, results of popped
 * pages, stack changes, holder lifetimes and page arguments. The fixture registers one cubit made
 * anew per page and one shared cubit, builds the table and opens "/", so each GoRouterTest starts
 * with a stack of one page. A location is matched to a route, its builder turns the state into a
 * RoutePage, and the router keeps the result as a RouteEntry that makes its holders when they are
 * first read. The plain tests at the end check slide transitions, the tablet width and the
 * application's real route list.
 */
#include "core/di/injection.h"
#include "support/run_task.h"
#include "core/extension/build_context_extension.h"
#include "core/bloc/page_state_wiring.h"
#include "core/router/app_transition_page.h"
#include "core/router/go_router_config.h"
#include "core/router/page_arguments.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <gtest/gtest.h>

#include <memory>

using namespace tamsel;

namespace {

// One state serves both cubits below, because the tests tell them apart by type and never by
// state.
TAMSEL_SIMPLE_STATE(HolderInitial)

class PageOwnCubit : public Cubit {
public:
    PageOwnCubit() : Cubit(std::make_shared<HolderInitial>()) {}
};
class LongLivedCubit : public Cubit {
public:
    LongLivedCubit() : Cubit(std::make_shared<HolderInitial>()) {}
};

QUrl viewOf(const QString &name)
{
    return QUrl(QStringLiteral("qrc:/test/") + name);
}

// The name is captured by value because the builder is stored in the table and runs long after
// this call has returned.
RouteTable::Builder plain(const QString &name)
{
    return [name](const GoRouterState &) { return RoutePage{viewOf(name), {}, {}}; };
}

class GoRouterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        configureDependencies(PlatformEnvironment::Test);
        // The factory makes a new cubit for each get(), while the lazy singleton makes one at the
        // first get() and hands it out again. The /holders page uses one of each, so both
        // lifetimes can be compared on one page.
        getIt().registerFactory<PageOwnCubit>([] { return std::make_shared<PageOwnCubit>(); });
        getIt().registerLazySingleton<LongLivedCubit>([] { return std::make_shared<LongLivedCubit>(); });

        RouteTable table;
        table.add("/", plain("splash"));
        table.add("/login", plain("login"));
        table.add("/counterInfo", plain("counterInfo"));
        table.add("/register", plain("register"));
        table.add("/holders", [](const GoRouterState &) {
            return RoutePage{viewOf("holders"), {},
                             {GoRouterConfig::newHolder<PageOwnCubit>("PageOwnCubit"),
                              GoRouterConfig::sharedHolder<LongLivedCubit>("LongLivedCubit")}};
        });
        // A missing argument gives an empty email; an argument of the wrong shape leads to the
        // error page instead.
        table.add("/otp", [](const GoRouterState &state) {
            const auto args = optionalArgument<OtpArguments>(state);
            return RoutePage{viewOf("otp"), {{"email", args ? args->email : QString()}}, {}};
        });
        table.add("/single-post", [](const GoRouterState &state) {
            return RoutePage{viewOf("post"), {{"postId", requiredArgument<int>(state)}}, {}};
        });
        router = std::make_unique<GoRouter>(table.routes());
        router->go("/");
    }
    // The router goes first, then the events still queued are delivered, so they do not run into
    // the next test.
    void TearDown() override { router.reset(); QCoreApplication::processEvents(); }

    // A location that cannot be shown still gets an entry on the stack, with the error view, so
    // top() can be asked either way.
    bool showsError() const { return router->top()->view() == GoRouter::errorPageView(); }

    std::unique_ptr<GoRouter> router;
};

} // namespace

TEST_F(GoRouterTest, PathsMatchExactlyAndCaseSensitively)
{
    struct Case {
        const char *location;
        bool found;
    };
    // A trailing slash or another letter case makes a different path, and an empty location is not
    // "/". The query is cut off before matching, so "/login?from=deep" finds "/login".
    const Case cases[] = {
        {"/counterInfo", true},   {"/counterinfo", false}, {"/counterInfo/", false},
        {"/login", true},         {"/Login", false},       {"/login/", false},
        {"/nowhere", false},      {"", false},             {"/login?from=deep", true},
    };
    for (const Case &c : cases) {
        router->go(c.location);
        EXPECT_EQ(!showsError(), c.found) << c.location;
        // The location is kept as it was asked for, even when the error page is shown.
        EXPECT_EQ(router->currentLocation(), QString::fromUtf8(c.location)) << c.location;
    }
}

TEST_F(GoRouterTest, QueryTextBecomesParametersAndStaysInTheLocation)
{
    router->push("/login?user=YWJj+/w==&device=a%20b");
    RouteEntry *top = router->top();
    EXPECT_EQ(top->path(), "/login");
    EXPECT_EQ(top->location(), "/login?user=YWJj+/w==&device=a%20b");
    // The value ends in "==", so the pair is split at its first "=" only, and "+" is not read as a
    // space. Base64 text in a link depends on both.
    EXPECT_EQ(top->queryParameters().value("user").toString(), "YWJj+/w==");
    // Percent escapes are decoded in the parameter, while location() above keeps them.
    EXPECT_EQ(top->queryParameters().value("device").toString(), "a b");
}

TEST_F(GoRouterTest, PopCompletesThePushOfThePageBelow)
{
    QVariant got;
    int calls = 0;
    router->push("/login", {}, [&](const QVariant &result) {
        got = result;
        ++calls;
    });
    EXPECT_EQ(router->depth(), 2);
    EXPECT_TRUE(router->pop(42));
    // The callback has already run when pop() returns, and only once.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(got.toInt(), 42);
    EXPECT_EQ(router->currentLocation(), "/");

    // The last page is never popped.
    EXPECT_FALSE(router->pop());
    EXPECT_EQ(router->depth(), 1);

    // A coroutine waits for the result; a page removed otherwise completes it with null.
    auto task = router->pushForResult("/register");
    // The page is popped before anyone waits for the task, so the result has to be kept until
    // runTask() asks for it.
    router->pop(QStringLiteral("done"));
    EXPECT_EQ(tamsel::test::runTask(std::move(task)).toString(), "done");

    auto dropped = router->pushForResult("/register");
    router->go("/login");
    EXPECT_FALSE(tamsel::test::runTask(std::move(dropped)).isValid());
}

TEST_F(GoRouterTest, ReplaceAndRemoveUntil)
{
    router->push("/login");
    router->push("/register");
    // The stack goes from "/", "/login", "/register" to "/", "/login", "/counterInfo": only the
    // top changes and the depth stays 3.
    router->pushReplacement("/counterInfo");
    ASSERT_EQ(router->depth(), 3);
    EXPECT_EQ(router->currentLocation(), "/counterInfo");
    EXPECT_EQ(router->entries().at(1)->path(), "/login");

    // Without a condition nothing is spared, not even "/", so the new page is alone and cannot be
    // popped.
    router->pushAndRemoveUntil("/login");
    EXPECT_EQ(router->depth(), 1);
    EXPECT_EQ(router->currentLocation(), "/login");
    EXPECT_FALSE(router->canPop());
}

// A view that asked for a misspelt holder used to read null without a word from the view:
// the page showed nothing and every view test passed. Now the view's binding fails there.
TEST_F(GoRouterTest, AMisspeltHolderNameIsAnErrorInTheViewThatAskedForIt)
{
    router->push("/holders");
    QQmlEngine engine;
    QList<QQmlError> warnings;
    // Connected before the view is created, because the bindings run during creation and their
    // warnings would be missed afterwards.
    QObject::connect(&engine, &QQmlEngine::warnings, [&warnings](const QList<QQmlError> &list) { warnings += list; });
    QQmlComponent component(&engine);
    component.setData("import QtQml\n"
                      "QtObject {\n"
                      "    property QtObject route\n"
                      "    property QtObject own: route ? route.holder(\"PageOwnCubit\") : null\n"
                      "    property QtObject misspelt: route ? route.holder(\"pageOwnCubit\") : null\n"
                      "}\n",
                      QUrl(QStringLiteral("qrc:/test/holders_view.qml")));
    // The route is passed as an initial property so that it is set when the bindings first run;
    // with a null route they would give null without asking for a holder.
    const std::unique_ptr<QObject> view(
        component.createWithInitialProperties({{"route", QVariant::fromValue<QObject *>(router->top())}}));
    ASSERT_NE(view, nullptr) << component.errorString().toStdString();

    EXPECT_NE(view->property("own").value<QObject *>(), nullptr);
    EXPECT_EQ(view->property("misspelt").value<QObject *>(), nullptr);
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_EQ(warnings.first().line(), 5);
    EXPECT_TRUE(warnings.first().description().contains("asked for a holder it is not given: pageOwnCubit"))
        << warnings.first().toString().toStdString();
}

TEST_F(GoRouterTest, PageOwnHoldersCloseWithThePageSharedOnesStay)
{
    router->push("/holders");
    RouteEntry *page = router->top();
    // Both holders are read before the pop, since reading is what builds them. The shared pointers
    // keep the cubits alive afterwards, so that isClosed() can still be asked.
    auto own = std::dynamic_pointer_cast<PageOwnCubit>(page->holderPtr("PageOwnCubit"));
    auto shared = std::dynamic_pointer_cast<LongLivedCubit>(page->holderPtr("LongLivedCubit"));
    ASSERT_TRUE(own && shared);
    // The container would make a new cubit for each get(), so the entry itself must keep the one
    // it made.
    EXPECT_EQ(page->holderPtr("PageOwnCubit"), own) << "one holder per page";
    EXPECT_EQ(shared, getIt().get<LongLivedCubit>());

    router->pop();
    EXPECT_TRUE(own->isClosed());
    EXPECT_FALSE(shared->isClosed());

    // A holder the page never read is never built.
    router->push("/holders");
    EXPECT_FALSE(router->top()->holderBuilt("PageOwnCubit"));
}

// The registration page's link goes back to the login page under it, or replaces itself by
// one when there is none.
TEST_F(GoRouterTest, BackToPopsToThePageBelowOrReplacesTheTop)
{
    const struct {
        QStringList stack;
        QStringList after;
    } cases[] = {
        {{"/login", "/register"}, {"/", "/login"}},
        {{"/login", "/counterInfo", "/register"}, {"/", "/login"}},
        {{"/register"}, {"/", "/login"}},
        {{"/counterInfo", "/login"}, {"/", "/counterInfo", "/login"}}, // the top is no page below: a fresh one
    };
    for (const auto &c : cases) {
        // Drops the stack of the preceding case, so each case starts from "/" alone.
        router->go("/");
        for (const QString &path : c.stack)
            router->push(path);
        // With "/", "/login", "/counterInfo", "/register" two pages are popped to reach "/login".
        // With "/", "/register" there is none below, so the top is replaced. The last case has
        // "/login" on top, which does not count as below, so it is replaced by a new "/login" and
        // the paths look unchanged.
        router->backTo("/login");
        QStringList paths;
        for (const RouteEntry *e : router->entries())
            paths << e->path();
        EXPECT_EQ(paths, c.after) << c.stack.join(' ').toStdString();
    }
}

TEST_F(GoRouterTest, PageBelowAndHoldersInUse)
{
    router->push("/login");
    router->push("/holders");
    RouteEntry *holders = router->top();
    // The stack is now "/", "/login", "/holders", "/login". Only the "/login" at index 1 lies
    // below the holders page; the one on top must not count for it.
    router->push("/login");
    EXPECT_TRUE(router->hasPageBelow(holders, "/login"));
    EXPECT_FALSE(router->hasPageBelow(holders, "/register"));
    EXPECT_FALSE(router->hasPageBelow(router->entries().at(1), "/login")) << "not the page itself";
    EXPECT_FALSE(router->hasPageBelow(nullptr, "/login"));

    const auto shared = getIt().get<LongLivedCubit>();
    // Fetching the cubit from the container does not count. It is held by the stack only after a
    // page has read it through holderPtr(), as the next lines show.
    EXPECT_FALSE(router->stackHolds(shared.get())) << "not read yet";
    ASSERT_EQ(holders->holderPtr("LongLivedCubit"), shared);
    EXPECT_TRUE(router->stackHolds(shared.get()));
    router->go("/");
    EXPECT_FALSE(router->stackHolds(shared.get()));
}

TEST_F(GoRouterTest, APageEndsASharedHolderOnlyOnceNoPageOnTheStackHoldsIt)
{
    // The release function is given only the container, so the router whose stack it asks must be
    // known as the root navigator.
    setRootNavigator(router.get());
    const auto release = sharedHolderRelease<LongLivedCubit>(getIt());
    router->push("/holders");
    const auto first = getIt().get<LongLivedCubit>();
    ASSERT_EQ(router->top()->holderPtr("LongLivedCubit"), first);
    router->push("/holders");
    // The upper page must read the holder too, or it would not count as one of its users.
    router->top()->holderPtr("LongLivedCubit");

    router->pop(); // the upper page goes: the one below still reads the holder
    // Called after the pop: a page still on the stack would count as a user of the holder and keep
    // it open.
    release(first.get());
    EXPECT_FALSE(first->isClosed());
    EXPECT_EQ(getIt().get<LongLivedCubit>(), first);

    router->pop();
    release(first.get());
    EXPECT_TRUE(first->isClosed());
    // The release also took the closed cubit out of the container, so this get() makes a new one.
    // Since first is still held here, the new cubit cannot reuse its address and the comparison is
    // sound.
    const auto next = getIt().get<LongLivedCubit>();
    EXPECT_NE(next, first) << "the next visit starts afresh";

    release(first.get()); // a late page of the old instance leaves the fresh one alone
    EXPECT_FALSE(next->isClosed());
    EXPECT_EQ(getIt().get<LongLivedCubit>(), next);
}

TEST_F(GoRouterTest, WithAViewHoldersWaitUntilThePageItemIsGone)
{
    // From here on a popped page is not cleaned up at once; its holders stay open until
    // releaseEntry() is called for it. Without a view, pop() closes them straight away, as the
    // earlier holder test shows.
    router->attachView();
    router->push("/holders");
    // A QPointer, because the router owns the entry and may delete it; the pointer then turns null
    // instead of dangling.
    QPointer<RouteEntry> page = router->top();
    auto own = page->holderPtr("PageOwnCubit");
    router->pop();
    EXPECT_FALSE(own->isClosed()) << "the page is still animating away";
    router->releaseEntry(page);
    EXPECT_TRUE(own->isClosed());
}

TEST_F(GoRouterTest, WrongOrMissingArgumentsShowTheErrorPage)
{
    router->push("/otp");
    EXPECT_FALSE(showsError()) << "optional argument may be absent";
    EXPECT_EQ(router->top()->properties().value("email").toString(), "");

    router->push("/otp", QVariant::fromValue(OtpArguments{"a@b.c"}));
    EXPECT_FALSE(showsError());
    EXPECT_EQ(router->top()->properties().value("email").toString(), "a@b.c");

    router->push("/otp", QVariantMap{{"email", "x@y.z"}}); // as QML hands it
    EXPECT_EQ(router->top()->properties().value("email").toString(), "x@y.z");

    // Optional means that the argument may be absent, not that it may be wrong. A bare string, a
    // number as email and a misnamed key each give the error page.
    for (const QVariant &wrong : {QVariant(QStringLiteral("a@b.c")), QVariant(QVariantMap{{"email", 5}}),
                                  QVariant(QVariantMap{{"mail", "a@b.c"}})}) {
        router->push("/otp", wrong);
        EXPECT_TRUE(showsError()) << wrong.typeName();
    }

    router->push("/single-post", 7);
    EXPECT_EQ(router->top()->properties().value("postId").toInt(), 7);
    router->push("/single-post", 7.0); // numbers from QML
    EXPECT_FALSE(showsError());
    // 7.0 is a whole number and passes as 7, but 7.5 is refused instead of being cut down to 7.
    router->push("/single-post", 7.5);
    EXPECT_TRUE(showsError());
    router->push("/single-post");
    EXPECT_TRUE(showsError()) << "required argument missing";
}

TEST(AppTransitionPage, SlideRoutesAreChosenByExactPath)
{
    EXPECT_TRUE(AppTransitionPage::usedBy("/invite"));
    EXPECT_TRUE(AppTransitionPage::usedBy("/find-Vs-tribe"));
    EXPECT_FALSE(AppTransitionPage::usedBy("/find-vs-tribe"));
    EXPECT_FALSE(AppTransitionPage::usedBy("/register"));

    RouteTable table;
    table.add("/universalChat", plain("chat"));
    table.add("/login", plain("login"));
    // add() was given no transition, so the table picks it from the path itself.
    EXPECT_EQ(table.routes().at(0).transition, TransitionKind::Slide);
    EXPECT_EQ(table.routes().at(1).transition, TransitionKind::Default);
}

TEST(BuildContextExtension, TabletIsWiderThan800)
{
    EXPECT_FALSE(BuildContextExtension::isTabletWidth(800.0));
    EXPECT_TRUE(BuildContextExtension::isTabletWidth(800.5));
}

// Only the paths are read and no builder is run, so the test needs no container setup.
TEST(GoRouterConfig, ShellRoutesAreRegistered)
{
    const QList<GoRoute> routes = GoRouterConfig::routes();
    QStringList paths;
    for (const GoRoute &r : routes)
        paths << r.path;
    EXPECT_TRUE(paths.contains("/"));
    EXPECT_TRUE(paths.contains("/biometric-auth"));
}
