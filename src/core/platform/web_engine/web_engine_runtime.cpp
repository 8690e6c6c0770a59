#include "core/platform/web_engine/web_engine_runtime.h"

#include "core/di/injection.h"
#include "core/logging/app_log.h"
#include "core/utilities/memory_trim.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>

#include <algorithm>
#include <cerrno>

#include <sched.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tamsel {

namespace {

constexpr char kDisableSandbox[] = "QTWEBENGINE_DISABLE_SANDBOX";
constexpr char kEngineFlags[] = "QTWEBENGINE_CHROMIUM_FLAGS";
// The engine's switch that starts page processes without its launchers (its "zygotes").
constexpr char kNoLaunchers[] = "--no-zygote";
// The engine's switch that ends its audio process once no page has played sound for that many
// milliseconds; without it the process (about 50 MB) stays until the application ends.
constexpr char kAudioQuitAfter[] = "--audio-service-quit-timeout-ms";
constexpr char kAudioQuitAfterMs[] = "2000";
// The engine's memory is given back this long after its last view went: its page is taken
// down in steps after the view itself.
constexpr int kIdleMs = 3000;

bool sandboxTurnedOff()
{
    return qEnvironmentVariableIsSet(kDisableSandbox)
        || qEnvironmentVariable(kEngineFlags).split(QLatin1Char(' '), Qt::SkipEmptyParts).contains(QLatin1String("--no-sandbox"));
}

// The rooms the engine's sandbox puts each page in (a user namespace with its own processes
// and network). Tried in a child process, as the engine does: a process with threads cannot.
bool userNamespacesWork()
{
    const pid_t child = fork();
    if (child < 0)
        return false;
    if (child == 0)
        _exit(unshare(CLONE_NEWUSER | CLONE_NEWPID | CLONE_NEWNET) == 0 ? 0 : 1);
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR)
            return false;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool engineModuleInstalled()
{
    QStringList roots{QLibraryInfo::path(QLibraryInfo::QmlImportsPath)};
    for (const char *variable : {"QML_IMPORT_PATH", "QML2_IMPORT_PATH"})
        roots += qEnvironmentVariable(variable).split(QDir::listSeparator(), Qt::SkipEmptyParts);
    return std::any_of(roots.cbegin(), roots.cend(),
                       [](const QString &root) { return QFileInfo::exists(root + QStringLiteral("/QtWebEngine/qmldir")); });
}

qint64 residentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}

} // namespace

DesktopWebEngineRuntime::DesktopWebEngineRuntime()
{
    m_idle.setSingleShot(true);
    m_idle.setInterval(kIdleMs);
    QObject::connect(&m_idle, &QTimer::timeout, [this] {
        if (m_views == 0)
            giveBackMemory();
    });
}

DesktopWebEngineRuntime::~DesktopWebEngineRuntime() = default;

bool DesktopWebEngineRuntime::prepareProcess(bool runsAsRoot)
{
    bool turnedOff = false;
    if (runsAsRoot && !sandboxTurnedOff()) {
        qputenv(kDisableSandbox, "1");
        qCInfo(lcStartup) << "running as root: the web engine's sandbox is turned off"
                          << "(the video player loads only the video service's embedded page)";
        turnedOff = true;
    }
    QStringList flags = qEnvironmentVariable(kEngineFlags).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // The engine's process launchers (two processes of about 50 MB, started with its first
    // page and kept as long as the engine) serve its sandbox. Without one, the engine starts
    // each page's process itself, and the process ends with the page: nothing of the video
    // player is left running once its dialog closes. With the sandbox on they are needed.
    if (sandboxTurnedOff() && !flags.contains(QLatin1String(kNoLaunchers)))
        flags << QString::fromLatin1(kNoLaunchers);
    // The audio process the player's sound started ends soon after the dialog closes.
    const QString audioQuit = QString::fromLatin1(kAudioQuitAfter);
    if (std::none_of(flags.cbegin(), flags.cend(), [&audioQuit](const QString &flag) { return flag.startsWith(audioQuit); }))
        flags << audioQuit + QLatin1Char('=') + QString::fromLatin1(kAudioQuitAfterMs);
    qputenv(kEngineFlags, flags.join(QLatin1Char(' ')).toUtf8());
    return turnedOff;
}

bool DesktopWebEngineRuntime::prepareProcess()
{
    return prepareProcess(geteuid() == 0);
}

WebEngineConditions DesktopWebEngineRuntime::conditions()
{
    WebEngineConditions conditions;
    conditions.runsAsRoot = geteuid() == 0;
    conditions.sandboxOff = sandboxTurnedOff();
    // Only a sandbox that runs needs its rooms.
    conditions.userNamespaces = conditions.sandboxOff || conditions.runsAsRoot || userNamespacesWork();
    conditions.moduleInstalled = engineModuleInstalled();
    return conditions;
}

bool DesktopWebEngineRuntime::canStart() const
{
    // Once started, the engine stays up for the process's life.
    static const bool starts = [] {
        const WebEngineConditions found = conditions();
        if (!found.engineStarts())
            qCWarning(lcPlatform) << "the web engine cannot start here: root" << found.runsAsRoot << "sandbox off"
                                  << found.sandboxOff << "user namespaces" << found.userNamespaces << "module"
                                  << found.moduleInstalled;
        return found.engineStarts();
    }();
    return starts;
}

void DesktopWebEngineRuntime::viewOpened()
{
    ++m_views;
    m_idle.stop();
}

void DesktopWebEngineRuntime::viewClosed()
{
    if (m_views == 0)
        return;
    if (--m_views == 0)
        m_idle.start();
}

void DesktopWebEngineRuntime::giveBackMemory()
{
    const qint64 before = residentKb();
    releaseFreeMemory();
#ifdef MADV_PAGEOUT
    // Pages the engine's library shares with its helper processes stay where they are.
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (maps.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : maps.readAll().split('\n')) {
            if (!line.contains("/libQt6WebEngine"))
                continue;
            const QList<QByteArray> range = line.left(line.indexOf(' ')).split('-');
            bool startRead = false;
            bool endRead = false;
            const quintptr start = range.value(0).toULongLong(&startRead, 16);
            const quintptr end = range.value(1).toULongLong(&endRead, 16);
            if (startRead && endRead && end > start)
                madvise(reinterpret_cast<void *>(start), end - start, MADV_PAGEOUT);
        }
    }
#endif
    qCInfo(lcPlatform) << "web engine idle: resident memory" << before << "kB ->" << residentKb() << "kB";
}

TAMSEL_DI_MODULE(di_order::Platform, web_engine_runtime)
{
    getIt.registerLazySingleton<WebEngineRuntime>([] { return std::make_shared<DesktopWebEngineRuntime>(); });
}

} // namespace tamsel
