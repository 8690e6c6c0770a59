/*
 * Starts coroutine tasks that no one awaits and checks where their outcome goes: an exception to
 * the warning log under the task's name, a value to a callback tied to a context object. The tasks
 * sleep first, so each test must run the event loop before it can see a result. Warnings are
 * caught by a temporary message handler that writes through a global pointer.
 */
#include "core/bloc/run_detached.h"

#include <QCoroTimer>
#include <QObject>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <stdexcept>

using namespace tamsel;
using namespace std::chrono_literals;

namespace {

// A Qt message handler is a plain function without state of its own, so it reaches the current log
// through this pointer, which is null when no log lives.
QStringList *g_warnings = nullptr;

// While installed, it drops other kinds of message instead of passing them to the previous
// handler.
void keepWarnings(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtWarningMsg && g_warnings)
        g_warnings->append(message);
}

// Collects the warnings logged while it lives.
struct WarningLog {
    // Only one may live at a time, since the end of any log clears the shared pointer.
    QStringList lines;
    QtMessageHandler previous;
    WarningLog() : previous(qInstallMessageHandler(keepWarnings)) { g_warnings = &lines; }
    ~WarningLog()
    {
        // The old handler comes back first, so no message is sent to the list once it is being
        // destroyed.
        qInstallMessageHandler(previous);
        g_warnings = nullptr;
    }
};

QCoro::Task<int> answerLater(int value, bool fail)
{
    co_await QCoro::sleepFor(5ms);
    if (fail)
        throw std::runtime_error("the server went away");
    co_return value;
}

// The flag is written after the sleep, so the caller's variable must outlive the task.
QCoro::Task<void> failLater(bool *reached)
{
    co_await QCoro::sleepFor(5ms);
    *reached = true;
    throw std::runtime_error("the server went away");
}

} // namespace

// A task started without anyone awaiting it used to end in silence when it threw.
TEST(RunDetached, AFailureAfterTheFirstSuspensionIsLoggedWithItsName)
{
    WarningLog log;
    bool reached = false;
    runDetached(failLater(&reached), "inbox page");
    EXPECT_FALSE(reached) << "the caller does not wait";
    ASSERT_TRUE(QTest::qWaitFor([&] { return !log.lines.isEmpty(); }, 2000));
    EXPECT_TRUE(reached);
    EXPECT_TRUE(log.lines.first().contains("inbox page")) << log.lines.first().toStdString();
    EXPECT_TRUE(log.lines.first().contains("the server went away"));
}

TEST(RunDetached, TheValueReachesTheCallbackOnlyWhileTheContextLivesAndWithoutAFailure)
{
    struct Case {
        const char *name;
        bool fail;
        bool dropContext;
        bool handed;
    };
    // A failure leaves handed at 0 and logs one line; a lost context leaves it at 0 and logs none.
    for (const Case &c : {Case{"answered", false, false, true}, Case{"failed", true, false, false},
                          Case{"context gone first", false, true, false}}) {
        SCOPED_TRACE(c.name);
        WarningLog log;
        auto context = std::make_unique<QObject>();
        int handed = 0;
        runDetached(answerLater(7, c.fail), "check", context.get(), [&](int value) { handed = value; });
        if (c.dropContext)
            context.reset();
        // A callback that must not come cannot be waited for, so a fixed 40 ms covers the 5 ms
        // sleep. It also lets the task finish before the locals captured by reference go.
        QTest::qWait(40);
        EXPECT_EQ(handed, c.handed ? 7 : 0);
        EXPECT_EQ(log.lines.size(), c.fail ? 1 : 0);
    }
}
