#include "core/config/app_config.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <gtest/gtest.h>

// Every C++ test runs with a Qt application object and its event loop available, and with
// the bundled configuration only: the TAMSEL_* variables of the caller's shell (a running
// local back end exports several) change nothing. Tests against the local back end read
// the variables they need themselves.
int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                      : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
    tamsel::AppConfig::setInstance(
        tamsel::AppConfig::fromFile(QStringLiteral(":/assets/config/tamsel.ini"), tamsel::AppConfig{}));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
