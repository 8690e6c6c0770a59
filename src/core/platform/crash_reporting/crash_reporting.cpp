/*
 * Appends crashes to a log file by three routes: fatal Qt messages, std::terminate and signals.
 * bind() installs the hooks for all three and makes its object the one the handlers reach. The
 * first two routes go through recordError() and Qt's file classes, while the signal route writes
 * straight to a descriptor opened beforehand. g_crashRecorded joins the routes: once one has
 * recorded the crash, the SIGABRT that follows adds no second entry.
 */
#include "core/platform/crash_reporting/crash_reporting.h"

#include "core/logging/app_log.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <csignal>
#include <ctime>
#include <exception>

#include <fcntl.h>
#include <unistd.h>

namespace tamsel {

namespace {

// The handlers are free functions without a context argument, so they find the service here. The
// bound object must outlive every use of them.
FileCrashReporting *g_bound = nullptr;
QtMessageHandler g_previousHandler = nullptr;

// What the signal handler may use: the log opened at binding, and whether the crash is
// already recorded (a fatal message or a termination ends in SIGABRT).
int g_signalFd = -1;
// A volatile sig_atomic_t is a type that a signal handler may write and normal code may read.
volatile std::sig_atomic_t g_crashRecorded = 0;

constexpr int kCrashSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP, SIGSYS};

const char *signalName(int signal)
{
    switch (signal) {
    case SIGSEGV: return "SIGSEGV";
    case SIGBUS: return "SIGBUS";
    case SIGFPE: return "SIGFPE";
    case SIGILL: return "SIGILL";
    case SIGABRT: return "SIGABRT";
    case SIGTRAP: return "SIGTRAP";
    case SIGSYS: return "SIGSYS";
    default: return "signal";
    }
}

// A line assembled without allocation, for the signal handler.
struct SignalLine {
    // The longest line the handler builds has 45 characters: 24 for the moment, 8 for " signal ",
    // 2 for the number, 2 for " (", 7 for the name and 2 for the ending. Text beyond the array is
    // cut off, and no terminating zero is kept, so size must go with it.
    char text[96];
    int size = 0;

    void add(const char *part)
    {
        while (*part && size < int(sizeof text))
            text[size++] = *part++;
    }
    // Digits are collected from the lowest up, padded with zeros and then copied in reverse: 8
    // with width 2 is collected as '8', '0' and added as "08". The value must not be negative.
    void addNumber(long long value, int width)
    {
        char digits[24];
        int n = 0;
        do {
            digits[n++] = char('0' + value % 10);
            value /= 10;
        } while (value > 0 && n < int(sizeof digits));
        while (n < width && n < int(sizeof digits))
            digits[n++] = '0';
        while (n > 0 && size < int(sizeof text))
            text[size++] = digits[--n];
    }
};

// "2026-12-15T16:42:08.123Z": the moment as recordError writes it, from the days since
// 1970 by plain arithmetic (civil-from-days).
void addUtcMoment(SignalLine &line)
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    const long long seconds = now.tv_sec;
    const long long days = seconds / 86400;
    const long long secondOfDay = seconds % 86400;
    // Moves day 0 from 1970-01-01 to 1 March of year 0, so that a leap day is the last day of its
    // year. For 2026-12-15, days is 20802 and z is 740270, which gives era 5, dayOfEra 9785,
    // yearOfEra 26 and dayOfYear 289.
    const long long z = days + 719468;
    const long long era = z / 146097;
    const long long dayOfEra = z - era * 146097;
    const long long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Months count from March as 0, so January and February are 10 and 11 and belong to the next
    // calendar year. A dayOfYear of 289 gives mp 9, day 15 and month 12.
    const long long mp = (5 * dayOfYear + 2) / 153;
    const long long day = dayOfYear - (153 * mp + 2) / 5 + 1;
    const long long month = mp < 10 ? mp + 3 : mp - 9;
    const long long year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    line.addNumber(year, 4);
    line.add("-");
    line.addNumber(month, 2);
    line.add("-");
    line.addNumber(day, 2);
    line.add("T");
    line.addNumber(secondOfDay / 3600, 2);
    line.add(":");
    line.addNumber(secondOfDay / 60 % 60, 2);
    line.add(":");
    line.addNumber(secondOfDay % 60, 2);
    line.add(".");
    line.addNumber(now.tv_nsec / 1'000'000, 3);
    line.add("Z");
}

// Only async-signal-safe calls: clock_gettime, write and raise. The handler was reset to
// the default by SA_RESETHAND, so the signal raised again ends the process as it would have.
void signalHandler(int signal)
{
    if (g_signalFd >= 0 && !g_crashRecorded) {
        // Set before the writing, so that a different crash signal raised meanwhile does not start
        // a second entry.
        g_crashRecorded = 1;
        SignalLine line;
        addUtcMoment(line);
        line.add(" signal ");
        line.addNumber(signal, 1);
        line.add(" (");
        line.add(signalName(signal));
        line.add(")\n");
        const char *at = line.text;
        int left = line.size;
        // write() may take only part of the line; the loop sends the rest and gives up on an
        // error.
        while (left > 0) {
            const ssize_t written = ::write(g_signalFd, at, size_t(left));
            if (written <= 0)
                break;
            at += written;
            left -= int(written);
        }
    }
    // The signal is blocked while its own handler runs, so the raised one stays pending and takes
    // effect when the handler returns.
    std::raise(signal);
}

void installSignalHandlers(const QString &path)
{
    // Opened once and kept for the life of the process, since the handler itself must not build
    // paths or create folders. O_APPEND puts each write at the end of the file, behind whatever
    // recordError() added through its own handle.
    if (g_signalFd < 0) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        g_signalFd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
        if (g_signalFd < 0)
            qCWarning(lcStartup) << "crash log not opened; a crash by a signal goes unrecorded";
    }
    // Its own stack, so that a stack overflow can still be recorded.
    static char alternateStack[64 * 1024];
    // The buffer is static because the system keeps using it after this function returns. An
    // alternate stack applies only to the thread that sets it, here the one calling bind().
    stack_t stack{};
    stack.ss_sp = alternateStack;
    stack.ss_size = sizeof alternateStack;
    sigaltstack(&stack, nullptr);
    struct sigaction action{};
    action.sa_handler = signalHandler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND | SA_ONSTACK;
    for (const int signal : kCrashSignals)
        sigaction(signal, &action, nullptr);
}

void messageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Qt aborts after a fatal message, so the entry is made and the flag set before the message is
    // passed on. Other message types go straight to the previous handler.
    if (type == QtFatalMsg && g_bound) {
        g_bound->recordError(QStringLiteral("fatal: ") + message);
        g_crashRecorded = 1;
    }
    if (g_previousHandler)
        g_previousHandler(type, context, message);
}

void terminateHandler()
{
    QString what = QStringLiteral("terminated");
    // There is no current exception when std::terminate was called for another reason; the text
    // then stays "terminated". Rethrowing is the way to reach the exception's type and message.
    if (std::exception_ptr error = std::current_exception()) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception &e) {
            what = QStringLiteral("uncaught exception: ") + QString::fromUtf8(e.what());
        } catch (...) {
            what = QStringLiteral("uncaught exception of unknown type");
        }
    }
    if (g_bound) {
        g_bound->recordError(what);
        g_crashRecorded = 1;
    }
    // A terminate handler must not return. The SIGABRT raised here still passes through
    // signalHandler().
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
    // Set before the hooks are installed, so that they find the object from their first call.
    // bind() is to run once per process: a second call would get messageHandler() back as the
    // previous handler, and it would then call itself.
    g_bound = this;
    g_previousHandler = qInstallMessageHandler(messageHandler);
    std::set_terminate(terminateHandler);
    installSignalHandlers(m_path);
}

void FileCrashReporting::start(const CrashReportingOptions &options)
{
    // Only keeps the options; recording depends on bind() and works without this call.
    m_options = options;
    m_started = true;
    qCInfo(lcStartup) << "crash reporting started, trace sample rate" << options.tracesSampleRate;
}

void FileCrashReporting::recordError(const QString &description)
{
    // The file is opened and closed for each entry, so the text has left Qt's buffer before the
    // process ends. If it cannot be opened, the entry is dropped silently, as the callers are
    // already handling a crash.
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    QFile file(m_path);
    if (!file.open(QIODevice::Append | QIODevice::Text))
        return;
    file.write(QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs).toUtf8() + ' '
               + description.toUtf8() + '\n');
}

} // namespace tamsel
