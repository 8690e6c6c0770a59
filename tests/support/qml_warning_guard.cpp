#include "support/qml_warning_guard.h"

#include <QDir>
#include <QQmlEngine>
#include <QRegularExpression>

namespace tamsel::test {

namespace {

// Where the application's QML module keeps its files (RESOURCE_PREFIX /qt/qml, URI Tamsel).
constexpr QLatin1StringView kModulePath("/qt/qml/Tamsel/");

} // namespace

QmlWarningGuard::QmlWarningGuard(Handler onWarning, QObject *parent)
    : QObject(parent), m_onWarning(std::move(onWarning))
{
}

void QmlWarningGuard::watch(QQmlEngine *engine)
{
    connect(engine, &QQmlEngine::warnings, this, &QmlWarningGuard::record);
}

bool QmlWarningGuard::isOwnFile(const QUrl &url)
{
    if (url.scheme() == QLatin1String("qrc"))
        return url.path().startsWith(kModulePath);
    if (!url.isLocalFile())
        return false;
    const QString root = QDir::cleanPath(QStringLiteral(TAMSEL_SOURCE_ROOT)) + QLatin1Char('/');
    const QString path = QDir::cleanPath(url.toLocalFile());
    // Build output (the module's copies under build*/) is the application's module too.
    return path.startsWith(root);
}

QStringList QmlWarningGuard::ownWarningLines(const QString &log)
{
    // An engine prints a warning as "<url>:<line>[:<column>]: <text>".
    static const QRegularExpression line(QStringLiteral(R"(^.*(qrc:/qt/qml/Tamsel/\S+\.qml:\d+(:\d+)?: .*)$)"),
                                         QRegularExpression::MultilineOption);
    QStringList lines;
    for (auto it = line.globalMatch(log); it.hasNext();)
        lines.append(it.next().captured(1));
    return lines;
}

void QmlWarningGuard::record(const QList<QQmlError> &errors)
{
    for (const QQmlError &error : errors) {
        if (!isOwnFile(error.url()))
            continue;
        m_warnings.append(error.toString());
        if (m_onWarning)
            m_onWarning(error);
    }
}

} // namespace tamsel::test
