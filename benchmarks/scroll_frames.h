#pragma once

// Shared by the scroll benchmarks (chat_room_scroll_bench, forum_scroll_bench): moves a list a
// fixed step at every frame swap between two ends and asks for the next frame at once, so the
// window draws as fast as it can, and measures
// - the time between swaps: what a person sees, the frame's work and what it waited for;
// - each frame's own work: from the window's animation step (main thread, before the list
//   builds the rows coming into view) to the swap (render thread);
// - the move itself on the window's thread: setting the list's position, which makes the rows
//   that come into view (and removes those that leave it).
// It prints the median, the 95th percentile and the longest of both, and when each interval
// over 16.7 ms came.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <limits>
#include <mutex>
#include <vector>

namespace tamsel::bench {

inline double percentile(std::vector<double> values, double p)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[std::min(values.size() - 1, size_t(p * double(values.size() - 1) + 0.5))];
}

class ScrollFrames {
public:
    // `step` points a frame (negative: towards the top); `travel` bounds how far from the top
    // the list goes (the whole list when not given). The run ends after `turns` ends reached.
    ScrollFrames(QQuickWindow *window, QQuickItem *list, qreal step, int turns,
                 qreal travel = std::numeric_limits<qreal>::max())
        : m_window(window), m_list(list), m_step(step), m_turnsWanted(turns), m_travel(travel)
    {
    }

    // Runs until the list has turned `turns` times, `maxFrames` frames have been shown or
    // `timeoutMs` has passed.
    void run(qint64 timeoutMs, size_t maxFrames = std::numeric_limits<size_t>::max())
    {
        QObject::connect(m_window, &QQuickWindow::afterAnimating, m_window, [this] {
            if (m_moving)
                m_frameStart = m_clock.nsecsElapsed();
        }, Qt::DirectConnection);
        QObject::connect(m_window, &QQuickWindow::frameSwapped, m_window, [this] {
            const qint64 start = m_frameStart.exchange(-1);
            if (start >= 0 && m_moving) {
                const std::lock_guard<std::mutex> hold(m_workLock);
                m_work.push_back(double(m_clock.nsecsElapsed() - start) / 1e6);
            }
        }, Qt::DirectConnection);
        // The top is read at every frame: a list of rows of different heights moves its
        // origin as it learns their heights, and a top read once would turn it early.
        const qreal start = m_list->property("originY").toReal();
        QObject::connect(m_window, &QQuickWindow::frameSwapped, m_window, [this, start] {
            if (!m_moving)
                return;
            const qint64 now = m_clock.nsecsElapsed();
            const qreal from = m_list->property("contentY").toReal();
            if (m_last >= 0) {
                m_frames.push_back(double(now - m_last) / 1e6);
                if (m_frames.back() > 16.7)
                    m_longFrames.push_back({double(now) / 1e6, m_frames.back(), from, m_moves.empty() ? 0.0 : m_moves.back()});
            }
            m_last = now;
            const qreal top = m_list->property("originY").toReal();
            qreal y = from + m_step;
            const qreal bottom = std::min(m_list->property("contentHeight").toReal() - m_list->height() + top,
                                          start + m_travel);
            if (y <= top || y >= bottom) {
                m_step = -m_step;
                ++m_turns;
                y = std::clamp(y, top, bottom);
            }
            const qint64 moveStart = m_clock.nsecsElapsed();
            m_list->setProperty("contentY", y);
            m_moves.push_back(double(m_clock.nsecsElapsed() - moveStart) / 1e6);
            m_window->update();
        });
        m_clock.start();
        m_moving = true;
        m_window->update();
        QElapsedTimer run;
        run.start();
        while (m_turns < m_turnsWanted && m_frames.size() < maxFrames && run.elapsed() < timeoutMs)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        m_moving = false;
    }

    size_t frameCount() const { return m_frames.size(); }

    void print()
    {
        std::printf("  between swaps: median %.2f ms, 95th percentile %.2f ms, longest %.2f ms, over 16.7 ms: %ld\n",
                    percentile(m_frames, 0.5), percentile(m_frames, 0.95), longest(m_frames),
                    long(std::count_if(m_frames.begin(), m_frames.end(), [](double f) { return f > 16.7; })));
        {
            const std::lock_guard<std::mutex> hold(m_workLock);
            std::printf("  frame work: median %.2f ms, 95th percentile %.2f ms, longest %.2f ms, over 16.7 ms: %ld\n",
                        percentile(m_work, 0.5), percentile(m_work, 0.95), longest(m_work),
                        long(std::count_if(m_work.begin(), m_work.end(), [](double f) { return f > 16.7; })));
        }
        std::printf("  moving the list (window's thread, rows made as they come into view): median %.2f ms, 95th percentile %.2f ms, longest %.2f ms, over 4 ms: %ld\n",
                    percentile(m_moves, 0.5), percentile(m_moves, 0.95), longest(m_moves),
                    long(std::count_if(m_moves.begin(), m_moves.end(), [](double f) { return f > 4; })));
        std::printf("  between swaps, over 16.7 ms:\n");
        for (const LongFrame &f : m_longFrames)
            std::printf("  %.2f ms at %.0f ms, contentY %.0f, of which moving the list %.2f ms\n", f.ms, f.atMs, f.contentY, f.moveMs);
    }

private:
    struct LongFrame {
        double atMs;
        double ms;
        qreal contentY;
        double moveMs; // the move that began the interval
    };

    static double longest(const std::vector<double> &values)
    {
        return values.empty() ? 0.0 : *std::max_element(values.begin(), values.end());
    }

    QQuickWindow *m_window;
    QQuickItem *m_list;
    qreal m_step;
    int m_turnsWanted;
    qreal m_travel;
    int m_turns = 0;
    QElapsedTimer m_clock;
    qint64 m_last = -1;
    std::atomic<bool> m_moving{false};
    std::atomic<qint64> m_frameStart{-1};
    std::mutex m_workLock;
    std::vector<double> m_frames;
    std::vector<double> m_work;
    std::vector<double> m_moves;
    std::vector<LongFrame> m_longFrames;
};

} // namespace tamsel::bench
