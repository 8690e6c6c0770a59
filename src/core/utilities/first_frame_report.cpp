#include "core/utilities/first_frame_report.h"

#include <QFile>
#include <QQuickWindow>

#include <cstdio>
#include <ctime>
#include <unistd.h>

namespace tamsel {

namespace {

// Milliseconds since the process started: its start in clock ticks after boot
// (/proc/self/stat, field 22) against the time since boot now.
double firstFrameMsSinceStart()
{
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    // The command name (field 2) may hold spaces; the fields after it follow its ')'.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    constexpr int kStartTimeAfterName = 22 - 3;
    if (fields.size() <= kStartTimeAfterName)
        return -1;
    const double startMs = fields.at(kStartTimeAfterName).toDouble() * 1000.0 / double(sysconf(_SC_CLK_TCK));
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1e6 - startMs;
}

double firstFrameProcessorMs()
{
    timespec used{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
    return double(used.tv_sec) * 1000.0 + double(used.tv_nsec) / 1e6;
}

QByteArray firstFramePeakResidentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return QByteArrayLiteral("?");
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0);
    }
    return QByteArrayLiteral("?");
}

} // namespace

void reportFirstFrameWhenAsked(QQuickWindow *window)
{
    if (!window || qEnvironmentVariableIntValue("TAMSEL_REPORT_FIRST_FRAME") == 0)
        return;
    // Swapped on the render thread; the figures are of the whole process, so they are read there.
    auto reported = std::make_shared<bool>(false);
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [reported] {
            if (*reported)
                return;
            *reported = true;
            std::fprintf(stderr, "first frame: %.0f ms since start, %.0f ms processor, peak resident %s kB\n",
                         firstFrameMsSinceStart(), firstFrameProcessorMs(), firstFramePeakResidentKb().constData());
            std::fflush(stderr);
        },
        Qt::DirectConnection);
}

} // namespace tamsel
