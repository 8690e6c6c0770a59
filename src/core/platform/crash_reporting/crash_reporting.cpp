#include "core/platform/crash_reporting/crash_reporting.h"

#include "core/logging/app_log.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <exception>

namespace tamsel {

namespace {

FileCrashReporting *g_bound = nullptr;
QtMessageHandler g_previousHandler = nullptr;

void messageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtFatalMsg && g_bound)
        g_bound->recordError(QStringLiteral("fatal: ") + message);
    if (g_previousHandler)
        g_previousHandler(type, context, message);
}

void terminateHandler()
{
    QString what = QStringLiteral("terminated");
    if (std::exception_ptr error = std::current_exception()) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception &e) {
            what = QStringLiteral("uncaught exception: ") + QString::fromUtf8(e.what());
        } catch (...) {
            what = QStringLiteral("uncaught exception of unknown type");
        }
    }
    if (g_bound)
        g_bound->recordError(what);
    std::abort();
}

} // namespace

FileCrashReporting::FileCrashReporting(QString logFilePath) : m_path(std::move(logFilePath)) {}

QString FileCrashReporting::defaultLogFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/crash.log");
}

void FileCrashReporting::bind()
{
    g_bound = this;
    g_previousHandler = qInstallMessageHandler(messageHandler);
    std::set_terminate(terminateHandler);
}

void FileCrashReporting::start(const CrashReportingOptions &options)
{
    m_options = options;
    m_started = true;
    qCInfo(lcStartup) << "crash reporting started, trace sample rate" << options.tracesSampleRate;
}

void FileCrashReporting::recordError(const QString &description)
{
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    QFile file(m_path);
    if (!file.open(QIODevice::Append | QIODevice::Text))
        return;
    file.write(QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs).toUtf8() + ' '
               + description.toUtf8() + '\n');
}

} // namespace tamsel
