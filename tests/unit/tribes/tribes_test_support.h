#pragma once

#include "core/config/app_config.h"
#include "core/di/injection.h"
#include "core/utilities/app_session.h"
#include "shared/account/current_user.h"
#include "support/chat_server_process.h"
#include "support/network_test.h"
#include "support/signed_in_user.h"
#include "support/stub_current_user.h"

#include <QDir>

namespace tamsel::test {

// The signed-in user as a test sets it.
class FakeCurrentUser final : public StubCurrentUser {
public:
    QString userId = QStringLiteral("7");
    bool isMuted = false;
    bool anyTribe = false;
    int cups = 0;

    QString id() const override { return userId; }
    QString userName() const override { return QStringLiteral("member"); }
    bool canViewAnyTribe() const override { return anyTribe; }
    bool muted() const override { return isMuted; }
    int challengeCups() const override { return cups; }
};

inline QString backendDir()
{
    return QDir::cleanPath(QStringLiteral(TAMSEL_TEST_DATA_DIR "/../../backend"));
}

// The fake network, a fake signed-in user and the chat server at an address nothing
// listens on (tests that need a live one point at it).
class TribesTest : public NetworkTest {
protected:
    void SetUp() override
    {
        saved = AppConfig::instance();
        AppConfig config = saved;
        config.chatScheme = QStringLiteral("http");
        config.chatHost = QStringLiteral("127.0.0.1");
        config.chatPort = 9; // discard: refused at once
        AppConfig::setInstance(config);
        NetworkTest::SetUp();
        user = std::make_shared<FakeCurrentUser>();
        getIt().registerSingletonInstance<CurrentUser>(user);
        session().sessionToken = QStringLiteral("tok-7");
        test::signInAs(7);
    }
    void TearDown() override
    {
        NetworkTest::TearDown();
        AppConfig::setInstance(saved);
    }
    void pointChatAt(int port)
    {
        AppConfig config = AppConfig::instance();
        config.chatPort = port;
        AppConfig::setInstance(config);
    }

    AppConfig saved;
    std::shared_ptr<FakeCurrentUser> user;
};

} // namespace tamsel::test
