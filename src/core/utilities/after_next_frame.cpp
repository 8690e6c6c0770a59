#include "core/utilities/after_next_frame.h"

#include <QCoroTimer>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPointer>
#include <QQuickWindow>

#include <chrono>
#include <memory>

namespace tamsel {

namespace {

using namespace std::chrono_literals;

// A window that draws nothing new does not swap frames: wait at most this long.
constexpr auto kFrameWait = 1500ms;
constexpr auto kPoll = 16ms;

QQuickWindow *shownWindow()
{
    if (!qGuiApp)
        return nullptr;
    for (QWindow *window : QGuiApplication::topLevelWindows()) {
        auto *quick = qobject_cast<QQuickWindow *>(window);
        if (quick && quick->isVisible() && quick->isExposed())
            return quick;
    }
    return nullptr;
}

} // namespace

QCoro::Task<void> afterNextFrame()
{
    if (QPointer<QQuickWindow> window = shownWindow()) {
        // The render thread may swap several frames before this thread looks: each only
        // sets the flag (a signal awaited directly would resume this coroutine once per
        // frame). The flag's owner lives on this thread and goes with this wait.
        auto swapped = std::make_shared<bool>(false);
        auto guard = std::make_unique<QObject>();
        QObject::connect(window.data(), &QQuickWindow::frameSwapped, guard.get(), [swapped] { *swapped = true; },
                         Qt::QueuedConnection);
        window->update();
        QElapsedTimer waited;
        waited.start();
        while (!*swapped && window && waited.elapsed() < kFrameWait.count())
            co_await QCoro::sleepFor(kPoll);
    }
    co_await QCoro::sleepFor(0ms);
}

} // namespace tamsel
