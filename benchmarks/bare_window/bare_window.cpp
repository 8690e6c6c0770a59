// The yardstick of scripts/measure_idle.sh: a bare Qt Quick window of the application's size
// that links the Qt libraries the application links and imports the QML modules its views
// import, and shows one line of text. Nothing of the application is loaded.
//
//   build/bin/bare_window
#include "core/utilities/first_frame_report.h"

#include <QDBusConnection>
#include <QGuiApplication>
#include <QMediaPlayer>
#include <QNetworkAccessManager>
#include <QPdfDocument>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSqlDatabase>
#include <QSvgRenderer>
#include <QWebSocket>

namespace {

// One symbol of each library the application links, so that every one is loaded as it is
// in the application, whatever the linker drops. Nothing is created.
const QMetaObject *const kLinked[] = {&QNetworkAccessManager::staticMetaObject, &QWebSocket::staticMetaObject,
                                      &QMediaPlayer::staticMetaObject,         &QPdfDocument::staticMetaObject,
                                      &QSvgRenderer::staticMetaObject,         &QDBusConnection::staticMetaObject};

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Material"));
    (void)kLinked;
    (void)&QSqlDatabase::drivers;
    QQmlApplicationEngine engine;
    engine.load(QUrl::fromLocalFile(QStringLiteral(BARE_WINDOW_QML)));
    if (engine.rootObjects().isEmpty())
        return 1;
    tamsel::reportFirstFrameWhenAsked(qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst()));
    return app.exec();
}
