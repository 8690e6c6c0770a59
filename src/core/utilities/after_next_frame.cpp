#include "core/utilities/after_next_frame.h"

#include <QCoroSignal>
#include <QCoroTimer>
#include <QGuiApplication>
#include <QPointer>
#include <QQuickWindow>

#include <chrono>
#include <memory>

namespace tamsel {

namespace {

// A window that draws nothing new does not swap frames: wait at most this long.
constexpr std::chrono::milliseconds kFrameWait{1500};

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
    using namespace std::chrono_literals;
    if (QPointer<QQuickWindow> window = shownWindow()) {
        window->update();
        co_await qCoro(window.data(), &QQuickWindow::frameSwapped, kFrameWait);
    }
    co_await QCoro::sleepFor(0ms);
}

} // namespace tamsel
