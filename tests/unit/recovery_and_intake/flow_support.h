#pragma once

#include "core/bloc/cubit.h"
#include "core/di/service_locator.h"
#include "core/router/go_router.h"
#include "core/utilities/toast_service.h"
#include "support/network_test.h"

#include <QCoroTask>
#include <QJsonObject>

#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace tamsel::test {

// One answer of the questionnaire body.
inline QJsonValue answerOf(const QJsonObject &body, const char *key)
{
    return body.value(QStringLiteral("data")).toObject().value(QLatin1String(key));
}

// Runs the event loop until the holder is in the named state.
inline bool waitForState(const Cubit &cubit, const char *name, int timeoutMs = 5000)
{
    return QTest::qWaitFor([&] { return cubit.stateName() == QLatin1String(name); }, timeoutMs);
}

// Waits for a state emitted after its creation (also when the holder is already in it).
class NextState {
public:
    explicit NextState(Cubit &cubit)
    {
        m_connection = QObject::connect(&cubit, &Cubit::stateChanged,
                                        [this](const QString &, const QString &current) { m_seen << current; });
    }
    ~NextState() { QObject::disconnect(m_connection); }
    bool wait(const char *name, int timeoutMs = 5000)
    {
        return QTest::qWaitFor([&] { return m_seen.contains(QLatin1String(name)); }, timeoutMs);
    }

private:
    QStringList m_seen;
    QMetaObject::Connection m_connection;
};

// A router with empty pages for the paths the account flows visit, starting at `start`.
inline std::unique_ptr<GoRouter> flowRouter(const QString &start = QStringLiteral("/login"))
{
    QList<GoRoute> routes;
    for (const char *path : {"/login", "/app-layout", "/forgot-password", "/reset-password-otp", "/reset-password",
                             "/change-password", "/users-questions", "/success-page", "/forum"}) {
        routes.append(GoRoute{QString::fromLatin1(path), [](const GoRouterState &) { return RoutePage{}; }, {}});
    }
    auto router = std::make_unique<GoRouter>(routes);
    router->go(start);
    return router;
}

inline QStringList stackPaths(const GoRouter &router)
{
    QStringList paths;
    for (const RouteEntry *entry : router.entries())
        paths << entry->path();
    return paths;
}

// The toasts queued so far, as "kind: message", and the queue emptied.
inline QStringList takeToasts()
{
    QStringList shown;
    auto service = getIt().get<ToastService>();
    while (auto toast = service->takeNext())
        shown << QStringLiteral("%1: %2").arg(toast->state == ToastStates::success ? "success" : "error", toast->message);
    return shown;
}

} // namespace tamsel::test
