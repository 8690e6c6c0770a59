#include "core/config/app_config.h"
#include "core/network/chat_connection.h"
#include "shared/tribe_chat/tribe_message_model.h"
#include "support/socket_burst_server.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

using namespace tamsel;
using namespace std::chrono_literals;
using Clock = test::SocketBurstServer::Clock;

namespace {

constexpr int kEvents = 100000;

// Runs the event loop until `done`, as the application's runs: without the pauses between
// turns that QTest::qWaitFor makes, which would hold the frames back and slow their handling.
bool spinUntil(const std::function<bool()> &done, std::chrono::milliseconds timeout)
{
    QElapsedTimer clock;
    clock.start();
    QTimer wake; // the loop looks at `done` at least this often
    wake.start(5);
    QEventLoop loop;
    while (!done() && clock.elapsed() < timeout.count())
        loop.processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    return done();
}

// A room's message as the chat server pushes it, numbered by its id.
QByteArray messageEvent(int i)
{
    return R"(42["message",{"id":")" + QByteArray::number(i)
        + R"(","tribe_id":"12","user_id":"77","content":"Day 40 today, thank you all for the support",)"
          R"("created_at":"2025-01-01T10:00:00.000Z","sender":{"id":77,"first_name":"Ahmad","user_name":"ahmad_salem",)"
          R"("picture_url":"https://cdn.tamsel.test/u/77.jpg"},"converted_reactions":[{"reactionName":"👍","count":3}]}])";
}

class SocketBurstTest : public ::testing::Test {
protected:
    void SetUp() override { savedConfig = AppConfig::instance(); }
    void TearDown() override { AppConfig::setInstance(savedConfig); }

    void pointAt(const QUrl &server)
    {
        AppConfig config = AppConfig::instance();
        config.chatScheme = QStringLiteral("http");
        config.chatHost = server.host();
        config.chatPort = server.port();
        AppConfig::setInstance(config);
    }

    AppConfig savedConfig;
};

} // namespace

// Regression: a burst of events was handled as its frames were read, so a ping behind
// 100,000 of them waited for all of them (over a second). Now the pong goes out as soon as
// the ping is read, while the room is still taking its messages, every one of them and in
// the order sent. (The time from the ping's write to its pong is printed: it depends on the
// machine, which reads the frames ahead of the ping first.)
TEST_F(SocketBurstTest, RegressionABurstOfEventsKeepsThePingWaiting)
{
    const QList<int> pingsAfter{kEvents / 2, kEvents};
    test::SocketBurstServer server(kEvents, messageEvent, pingsAfter);
    pointAt(server.url());

    ChatConnection connection(QStringLiteral("12"));
    int handled = 0;
    int outOfOrder = -1;
    QList<Clock::time_point> handledAt; // when the event before each ping was handled
    ChatSubscription messages = connection.subscribe<TribeMessageModel>(
        QStringLiteral("message"), [&](const TribeMessageModel &message) {
            if (outOfOrder < 0 && message.id != QString::number(handled))
                outOfOrder = handled;
            ++handled;
            if (pingsAfter.contains(handled))
                handledAt << Clock::now();
        });
    connection.open();

    ASSERT_TRUE(spinUntil([&] { return handled >= kEvents; }, 120s)) << handled << " events handled";
    ASSERT_TRUE(spinUntil([&] { return server.pongTimes().size() == pingsAfter.size(); }, 10s));

    EXPECT_EQ(handled, kEvents);
    EXPECT_EQ(outOfOrder, -1) << "event " << outOfOrder << " came out of order";
    const QList<Clock::time_point> pongs = server.pongTimes();
    const QList<std::chrono::microseconds> delays = server.pongDelays();
    ASSERT_EQ(handledAt.size(), pingsAfter.size());
    for (qsizetype i = 0; i < pingsAfter.size(); ++i) {
        SCOPED_TRACE(pingsAfter.at(i));
        std::printf("ping after %d events: pong after %.1f ms\n", pingsAfter.at(i), double(delays.at(i).count()) / 1000);
        // Behind the burst, not behind its handling.
        EXPECT_LT(pongs.at(i), handledAt.at(i));
    }
}
