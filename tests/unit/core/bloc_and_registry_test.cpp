/*
 * Exercises state emission, transition logging, object lifetimes and the wiring of objects that
 * QML makes, using small probe types. DemoCubit drives the first three tests: its methods emit
 * states, and a recorder or an observer callback collects what came out. The locator test uses a
 * local ServiceLocator and leaves the application's own registrations alone. The observer and the
 * view wirings are static state shared by the whole process, so the tests that set them also put
 * them back.
 */
#include "core/bloc/cubit.h"
#include "core/bloc/my_bloc_observer.h"
#include "core/di/injection.h"
#include "core/di/service_locator.h"
#include "core/di/view_wiring.h"
#include "support/state_recorder.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QThread>
#include <gtest/gtest.h>

using namespace tamsel;

namespace {

// The message kind is constructed from a QString, which stateData() then exposes under the key
// "message".
TAMSEL_SIMPLE_STATE(CounterInitial)
TAMSEL_SIMPLE_STATE(CountState)
TAMSEL_SIMPLE_STATE(SaveLoading)
TAMSEL_MESSAGE_STATE(SaveFailed)

class DemoCubit : public Cubit {
public:
    DemoCubit() : Cubit(std::make_shared<CounterInitial>()) {}
    void tick() { emitNew<CountState>(); }
    void load() { emitNew<SaveLoading>(); }
    void fail(const QString &m) { emitNew<SaveFailed>(m); }
};

} // namespace

TEST(Cubit, EmitsEveryStateEvenWhenEqualAndDropsAfterClose)
{
    DemoCubit cubit;
    test::StateRecorder rec(cubit);
    cubit.load();
    // The repeated load must be recorded too: an emission is not dropped for being equal to the
    // current state.
    cubit.load();
    cubit.fail(QStringLiteral("boom"));
    EXPECT_EQ(rec.names, (QStringList{"SaveLoading", "SaveLoading", "SaveFailed"}));
    EXPECT_EQ(cubit.stateData().value("message").toString(), "boom");
    ASSERT_NE(cubit.stateAs<SaveFailed>(), nullptr);

    // After closing, load() has no effect: the recorder stays at three names and the last state,
    // SaveFailed, remains current.
    cubit.close();
    cubit.load();
    EXPECT_EQ(rec.names.size(), 3);
    EXPECT_TRUE(cubit.isIn<SaveFailed>());
}

TEST(Cubit, StateFromAnotherThreadArrivesOnTheHolderThread)
{
    DemoCubit cubit;
    test::StateRecorder rec(cubit);
    QThread *seenOn = nullptr;
    // Connected without a context object, so the lambda runs on whichever thread emits the signal.
    // That makes seenOn evidence of where the emission itself took place.
    QObject::connect(&cubit, &Cubit::stateChanged, [&] { seenOn = QThread::currentThread(); });
    std::unique_ptr<QThread> worker(QThread::create([&] { cubit.load(); }));
    worker->start();
    // Once the worker has finished, load() has been called, but its state still waits for this
    // thread's event loop. The recorder is therefore empty until processEvents() runs.
    worker->wait();
    EXPECT_TRUE(rec.names.isEmpty());
    QCoreApplication::processEvents();
    EXPECT_EQ(rec.names, QStringList{"SaveLoading"});
    EXPECT_EQ(seenOn, QThread::currentThread());
}

TEST(MyBlocObserver, LogsFailuresAsErrorsAndSkipsTheCounterTick)
{
    struct Line { bool error; QString text; };
    std::vector<Line> lines;
    Cubit::setObserver(std::make_shared<MyBlocObserver>(
        [&](bool error, const QString &text) { lines.push_back({error, text}); }));
    DemoCubit cubit;
    cubit.load();
    cubit.fail("x");
    // This step is logged, as SaveFailed => CountState, and gives the third line. Only the next
    // step, which leaves CountState, is skipped, so four emissions produce three lines.
    cubit.tick();
    cubit.load(); // from CountState: not logged
    // The observer is static and its callback refers to the local lines, so it is removed before
    // the checks, where a failing ASSERT would leave the test early.
    Cubit::setObserver(nullptr);

    ASSERT_EQ(lines.size(), 3u);
    EXPECT_FALSE(lines[0].error);
    EXPECT_TRUE(lines[1].error);
    EXPECT_TRUE(lines[1].text.endsWith("  ( onChange ), SaveLoading => SaveFailed")) << lines[1].text.toStdString();
    EXPECT_FALSE(lines[2].error);
}

TEST(ServiceLocator, LifetimesAndReset)
{
    ServiceLocator locator;
    int built = 0;
    locator.registerFactory<std::string>([] { return std::make_shared<std::string>("f"); });
    locator.registerLazySingleton<int>([&] { ++built; return std::make_shared<int>(7); });
    locator.registerSingleton<double>([&] { ++built; return std::make_shared<double>(1.5); });
    EXPECT_EQ(built, 1); // the singleton is built at registration

    EXPECT_NE(locator.get<std::string>(), locator.get<std::string>());
    // The first request raises built from 1 to 2, and the second returns the stored object without
    // running the builder.
    auto lazy = locator.get<int>();
    EXPECT_EQ(lazy, locator.get<int>());
    EXPECT_EQ(built, 2);

    // Drops the stored object but keeps the registration, so the next request builds a new one.
    // Since lazy still holds the old object, the two addresses must differ.
    locator.resetLazySingleton<int>();
    EXPECT_NE(lazy, locator.get<int>());
    EXPECT_EQ(*lazy, 7); // a holder of the old object keeps it

    const auto c = locator.counts();
    EXPECT_EQ(c.factories, 1);
    EXPECT_EQ(c.lazySingletons, 1);
    EXPECT_EQ(c.singletons, 1);

    // Unlike resetLazySingleton, this removes the registrations themselves, so a request throws
    // instead of building again.
    locator.reset();
    EXPECT_THROW(locator.get<int>(), NotRegisteredError);
}

namespace {

// An object that a view makes, as a page state is.
class WiringProbe : public QObject, public WiredByModule {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString label MEMBER label)
public:
    QString label;
    int wirings = 0;
    // Starts with a text that label never has, so an empty value later proves that the wiring ran
    // and saw label still unset.
    QString labelWhenWired = QStringLiteral("not wired");
};

// Has no wiring added for it, which makes it the case that must reach the missing report.
class UnwiredProbe : public QObject, public WiredByModule {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
};

} // namespace

TEST(ViewWiring, AViewMadeObjectIsWiredOnceBeforeItsPropertiesAndAnUnwiredTypeIsReported)
{
    QStringList missing;
    // The report callback captures the local missing list, so the previous one is kept and
    // restored at the end.
    const ViewWiring::MissingReport previous =
        ViewWiring::setMissingReport([&](const char *typeName) { missing.append(QString::fromUtf8(typeName)); });
    ViewWiring::add<WiringProbe>([](WiringProbe &probe) {
        ++probe.wirings;
        probe.labelWhenWired = probe.label;
    });

    // The type must be registered before setData() compiles the QML text that imports it.
    qmlRegisterType<WiringProbe>("TamselWiringTest", 1, 0, "WiringProbe");
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import TamselWiringTest\nWiringProbe { label: \"set\" }", QUrl());
    std::unique_ptr<QObject> made(component.create());
    ASSERT_NE(made, nullptr) << component.errorString().toStdString();
    auto *probe = qobject_cast<WiringProbe *>(made.get());
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->wirings, 1);
    EXPECT_EQ(probe->labelWhenWired, QString()); // the wiring ran before the view set the label
    EXPECT_EQ(probe->label, "set");
    // A further call on a wired object does nothing, so wirings stays at 1.
    probe->wireByModule();
    EXPECT_EQ(probe->wirings, 1);
    EXPECT_TRUE(missing.isEmpty());

    UnwiredProbe unwired;
    unwired.wireByModule();
    ASSERT_EQ(missing.size(), 1);
    EXPECT_TRUE(missing[0].endsWith("UnwiredProbe")) << missing[0].toStdString();
    // Calling wire() directly returns false and reports the type again, taking missing from 1 to
    // 2.
    EXPECT_FALSE(ViewWiring::wire(unwired));
    EXPECT_EQ(missing.size(), 2);

    // Removes the wirings added here, so the probe's entry does not outlast the test.
    ViewWiring::clear();
    EXPECT_FALSE(ViewWiring::has(WiringProbe::staticMetaObject));
    ViewWiring::setMissingReport(previous);
}

#include "bloc_and_registry_test.moc"
