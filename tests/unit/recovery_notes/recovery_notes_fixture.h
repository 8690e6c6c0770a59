/*
 * Supplies the diary tests with JSON builders for notes, pages and plain answers, and with a base
 * class that fixes the clock and sets up a router. Tests feed the builders' objects to the fake
 * network and then run the code under test against it. Derived classes that override SetUp must
 * call this one first.
 */
#pragma once

#include "core/router/go_router.h"
#include "core/utilities/clock.h"
#include "unit/accounts/accounts_test.h"
#include "support/test_doubles.h"

#include <QJsonArray>
#include <QJsonObject>

#include <memory>

namespace tamsel::test {

inline const QString kNotes = QStringLiteral("/api/v2/notes");

inline QJsonObject noteJson(const QJsonValue &id, const QString &title, const QString &content = QStringLiteral("text"))
{
    return QJsonObject{{"id", id}, {"note_id", 1}, {"title", title}, {"content", content}, {"user_id", 1},
                       {"user_name", "ahmad_salem"}, {"synced", 1}, {"created_at", "2024-05-09 21:30:00.000"}};
}

// With nullopt the "paginate" key is left out altogether. Otherwise its counts are fixed numbers
// that don't follow the items passed in.
inline QJsonObject notesPage(const QJsonArray &items, std::optional<bool> hasMore)
{
    QJsonObject data{{"items", items}};
    if (hasMore)
        data.insert("paginate", QJsonObject{{"hasMore", *hasMore}, {"current", 1}, {"total", 2}, {"total_items", 4}});
    return QJsonObject{{"success", true}, {"message", "ok"}, {"data", data}};
}

inline QJsonObject answer(bool success, const QString &message)
{
    return QJsonObject{{"success", success}, {"message", message}};
}

// The diary's tests: English texts, a fixed clock, and a router with empty pages of the
// diary's three routes.
class RecoveryNotesTest : public AccountsTest {
protected:
    void SetUp() override
    {
        AccountsTest::SetUp();
        Clock::install(std::make_shared<FakeClock>(
            QDateTime(QDate(2024, 5, 10), QTime(21, 30, 15, 250))));
        QList<GoRoute> routes;
        for (const char *path : {"/app-layout", "/recoveryNotes", "/recoveryNote", "/addRecoveryNote"})
            routes.append(GoRoute{QString::fromLatin1(path), [](const GoRouterState &) { return RoutePage{}; }, {}});
        router = std::make_unique<GoRouter>(routes);
        router->go(QStringLiteral("/app-layout"));
    }
    void TearDown() override
    {
        // Requests still running could answer into the router or read the clock, so they finish
        // before either is taken away.
        network().waitUntilIdle();
        router.reset();
        Clock::install(nullptr);
        AccountsTest::TearDown();
    }

    std::unique_ptr<GoRouter> router;
};

} // namespace tamsel::test
