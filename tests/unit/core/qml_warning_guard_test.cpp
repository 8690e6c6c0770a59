// The guard that turns QML warnings from the application's views into test failures: it
// must see a warning from an own file (a missed one lets a broken view pass every test) and
// leave Qt's own alone.
#include "support/qml_warning_guard.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <gtest/gtest.h>

#include <memory>

namespace {

using tamsel::test::QmlWarningGuard;

// Builds a component whose binding assigns undefined to an int, as if it lived at `url`.
QStringList warningsOfBrokenBindingAt(const QUrl &url)
{
    // The guard's callback writes to handled by reference, so the list is declared before the
    // guard and outlives it. The guard must watch the engine before create() runs, because the
    // binding is evaluated, and its warning raised, during that call.
    QQmlEngine engine;
    QStringList handled;
    QmlWarningGuard guard([&handled](const QQmlError &warning) { handled.append(warning.toString()); });
    guard.watch(&engine);
    QQmlComponent component(&engine);
    // The address is only a label for the source given here: nothing is loaded from it, but
    // warnings carry it, and the guard judges by it.
    component.setData("import QtQml\nQtObject { property int count: undefined }\n", url);
    const std::unique_ptr<QObject> object(component.create());
    // A failed binding still leaves an object, so null would mean the source itself did not
    // compile. EXPECT is used because ASSERT cannot return from a function that has a result.
    EXPECT_NE(object, nullptr) << component.errorString().toStdString();
    EXPECT_EQ(guard.warnings(), handled);
    return handled;
}

TEST(QmlWarningGuardTest, ABindingWarningFromTheApplicationsModuleIsCaught)
{
    const QStringList warnings = warningsOfBrokenBindingAt(QUrl(QStringLiteral("qrc:/qt/qml/Tamsel/features/x/probe.qml")));
    ASSERT_EQ(warnings.size(), 1);
    // The binding stands on the second line of the source, after the import, hence ":2".
    EXPECT_TRUE(warnings.first().startsWith(QStringLiteral("qrc:/qt/qml/Tamsel/features/x/probe.qml:2"))) << warnings.first().toStdString();
}

TEST(QmlWarningGuardTest, OnlyTheProjectsOwnFilesCount)
{
    // The module name must match as a whole path segment: "TamselTest" begins with "Tamsel" and is
    // still not an own file. The source root is a string literal joined in at compile time, so
    // that case follows the place the project is built from.
    const struct {
        const char *url;
        bool own;
    } cases[] = {
        {"qrc:/qt/qml/Tamsel/core/widget/app_loading.qml", true},
        {"file://" TAMSEL_SOURCE_ROOT "/tests/qml/tst_home.qml", true},
        {"qrc:/qt-project.org/imports/QtQuick/Controls/Material/Button.qml", false},
        {"qrc:/qt/qml/TamselTest/probe.qml", false},
        {"file:///usr/lib/x86_64-linux-gnu/qt6/qml/QtQuick/Controls/Material/Button.qml", false},
        {"", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(QmlWarningGuard::isOwnFile(QUrl(QString::fromUtf8(c.url))), c.own) << c.url;
    // The same broken binding under one of Qt's addresses reaches neither the callback nor the
    // guard's own list, which the helper compares.
    EXPECT_TRUE(warningsOfBrokenBindingAt(QUrl(QStringLiteral("qrc:/qt-project.org/imports/probe.qml"))).isEmpty());
}

TEST(QmlWarningGuardTest, ALogKeepsOnlyTheOwnViewsWarnings)
{
    const QString log = QStringLiteral(
        "tamsel.router: push /app-layout\n"
        "qrc:/qt/qml/Tamsel/features/home/presentation/home_page.qml:41:9: Unable to assign [undefined] to tamsel::BattleCubit*\n"
        "qrc:/qt-project.org/imports/QtQuick/Controls/Material/Button.qml:12: TypeError: x\n"
        "2026-01-01 warning qrc:/qt/qml/Tamsel/core/widget/app_loading.qml:7: ReferenceError: y is not defined\n");
    // Own lines keep their order and are cut to start at the address, so the text before it in the
    // last log line is gone. The router line and Qt's button are dropped.
    EXPECT_EQ(QmlWarningGuard::ownWarningLines(log),
              (QStringList{QStringLiteral("qrc:/qt/qml/Tamsel/features/home/presentation/home_page.qml:41:9: Unable to assign "
                                          "[undefined] to tamsel::BattleCubit*"),
                           QStringLiteral("qrc:/qt/qml/Tamsel/core/widget/app_loading.qml:7: ReferenceError: y is not defined")}));
}

} // namespace
