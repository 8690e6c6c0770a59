#include "core/utilities/first_frame_report.h"

#include <QFile>
#include <QPixmap>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <ctime>
#include <memory>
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

bool itemTreeDrawsContent(const QQuickItem *root, const QSizeF &area)
{
    if (!root || !root->isVisible() || root->opacity() <= 0)
        return false;
    if (root->flags().testFlag(QQuickItem::ItemHasContents) && root->width() > 0 && root->height() > 0) {
        const QRectF shown = root->mapRectToScene(QRectF(0, 0, root->width(), root->height()));
        if (shown.intersects(QRectF(QPointF(0, 0), area)))
            return true;
    }
    const QList<QQuickItem *> children = root->childItems();
    return std::any_of(children.cbegin(), children.cend(),
                       [&area](const QQuickItem *child) { return itemTreeDrawsContent(child, area); });
}

void reportFirstFrameWhenAsked(QQuickWindow *window)
{
    if (!window || qEnvironmentVariableIntValue("TAMSEL_REPORT_FIRST_FRAME") == 0)
        return;
    // The frame counted is the first swap after a synchronisation that handed the scene graph
    // something to draw: a swap of the window's colour alone (its page not built yet) is not
    // what a person waits for. Both signals come on the render thread; the item tree is read
    // while the synchronisation holds the main thread, and the figures, of the whole process,
    // at the swap.
    struct Progress {
        std::atomic<bool> contentSynced{false};
        bool reported = false;
    };
    auto progress = std::make_shared<Progress>();
    QObject::connect(
        window, &QQuickWindow::afterSynchronizing, window,
        [window, progress] {
            if (!progress->contentSynced && itemTreeDrawsContent(window->contentItem(), window->size()))
                progress->contentSynced = true;
        },
        Qt::DirectConnection);
    const QString picture = qEnvironmentVariable("TAMSEL_FIRST_FRAME_PICTURE");
    const WId windowId = picture.isEmpty() ? 0 : window->winId();
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [window, progress, picture, windowId] {
            if (progress->reported || !progress->contentSynced)
                return;
            progress->reported = true;
            std::fprintf(stderr, "first frame: %.0f ms since start, %.0f ms processor, peak resident %s kB\n",
                         firstFrameMsSinceStart(), firstFrameProcessorMs(), firstFramePeakResidentKb().constData());
            std::fflush(stderr);
            if (!picture.isEmpty() && window->screen())
                window->screen()->grabWindow(windowId).save(picture);
        },
        Qt::DirectConnection);
}

} // namespace tamsel
