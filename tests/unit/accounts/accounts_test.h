#pragma once

#include "core/di/injection.h"
#include "core/helpers/secure_storage_helper.h"
#include "core/router/root_navigator.h"
#include "core/utilities/app_session.h"
#include "core/utilities/toast_service.h"
#include "support/network_test.h"
#include "support/toast_texts.h"

#include <QStringList>
#include <QVariant>

namespace tamsel::test {

// Records every navigation with its argument.
class RecordingNavigator final : public RootNavigator {
public:
    struct Call {
        QString op;
        QString location;
        QVariant extra;
    };
    QList<Call> calls;

    bool hasContext() const override { return true; }
    QString currentLocation() const override { return calls.isEmpty() ? QStringLiteral("/") : calls.last().location; }
    void go(const QString &l, const QVariant &e = {}) override { calls.append({QStringLiteral("go"), l, e}); }
    void push(const QString &l, const QVariant &e = {}) override { calls.append({QStringLiteral("push"), l, e}); }
    void pushReplacement(const QString &l, const QVariant &e = {}) override { calls.append({QStringLiteral("replace"), l, e}); }
    void pushAndRemoveUntil(const QString &l, const QVariant &e = {}) override
    {
        calls.append({QStringLiteral("pushAndRemoveUntil"), l, e});
    }
};

// The registry of the test environment, an opened secure store, a known device, English
// texts, a fake network and a recording root navigator.
class AccountsTest : public NetworkTest {
protected:
    void SetUp() override
    {
        NetworkTest::SetUp();
        session().deviceId = QStringLiteral("device-1");
        session().appLanguage = QStringLiteral("en");
        setRootNavigator(&navigator);
    }
    void TearDown() override
    {
        setRootNavigator(nullptr);
        NetworkTest::TearDown();
    }

    static void clearToasts()
    {
        while (getIt().get<ToastService>()->takeNext()) {
        }
    }
    // Between the cases of one table: no toasts, no session, no navigation, no requests.
    void startCase()
    {
        clearToasts();
        session().sessionToken.clear();
        getIt().get<SecureStorageHelper>()->removeData(QString::fromLatin1(SecureStorageKeys::token));
        navigator.calls.clear();
        network().clearRequests();
    }
    static QList<Toast> toasts() { return getIt().get<ToastService>()->pending(); }
    static std::optional<QString> stored(const char *key) { return getIt().get<SecureStorageHelper>()->getData(QString::fromLatin1(key)); }

    RecordingNavigator navigator;
};

} // namespace tamsel::test
