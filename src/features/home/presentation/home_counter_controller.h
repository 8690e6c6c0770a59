#pragma once

#include <QObject>

#include <memory>

namespace tamsel {

class HomeSessionLinks;
class ToastService;

// The home page's listener on the outcome of a daily follow-up: the waiting dialog while
// the server answers, the error toast on a failure, and on a victory or a slip the
// experience point and a refresh of the champions (the result dialogs open from the
// counter's own signal).
class HomeCounterController : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool waiting READ waiting NOTIFY waitingChanged)

public:
    HomeCounterController(std::shared_ptr<HomeSessionLinks> links, std::shared_ptr<ToastService> toasts,
                          QObject *parent = nullptr);

    // The follow-up's waiting dialog is up.
    bool waiting() const { return m_waiting; }

    void onFollowupLoading();
    void onFollowupFailed(const QString &message);
    void onVictory();
    void onSlip();

signals:
    void waitingChanged();

private:
    void setWaiting(bool on);

    std::shared_ptr<HomeSessionLinks> m_links;
    std::shared_ptr<ToastService> m_toasts;
    bool m_waiting = false;
};

} // namespace tamsel
