#pragma once

#include <QList>
#include <QObject>
#include <QQmlError>
#include <QStringList>
#include <QUrl>

#include <functional>

class QQmlEngine;

namespace tamsel::test {

// Turns a QML warning from the project's own views into a failure. The view tests, the page
// renderer and the end-to-end run watch their engines (or the program's log) with it: a
// binding that reads undefined, assigns a wrong type or throws is a fault even when every
// check of the test still holds. Warnings from Qt's own QML are not ours and pass.
class QmlWarningGuard : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<void(const QQmlError &warning)>;

    // `onWarning` is called once per warning from an own file, on the engine's thread.
    explicit QmlWarningGuard(Handler onWarning = {}, QObject *parent = nullptr);

    // Follows `engine`'s warnings until the engine is gone.
    void watch(QQmlEngine *engine);

    // The own warnings seen so far, as the engine prints them; `clear` forgets them.
    QStringList warnings() const { return m_warnings; }
    void clear() { m_warnings.clear(); }

    // Whether `url` is one of the project's QML files: the application's module
    // (qrc:/qt/qml/Tamsel/...) or a file under the source tree (the view tests).
    static bool isOwnFile(const QUrl &url);
    // The warning lines of a program's log that come from the project's QML files.
    static QStringList ownWarningLines(const QString &log);

private:
    void record(const QList<QQmlError> &errors);

    Handler m_onWarning;
    QStringList m_warnings;
};

} // namespace tamsel::test
