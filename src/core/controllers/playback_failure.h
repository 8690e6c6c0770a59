#pragma once

#include <QCoreApplication>
#include <QString>

#include <memory>

namespace tamsel {

class AudioPlayer;
class ToastService;

// What a player of the application does when its audio does not play (no sound output on the
// device, a file or an address it cannot open): the cause goes to the log, the person reads
// why in an error toast, and the player shows its failed mark until the next try clears it.
// The room's voice messages use it.
class PlaybackFailure {
    Q_DECLARE_TR_FUNCTIONS(tamsel::PlaybackFailure)

public:
    PlaybackFailure() = default;
    explicit PlaybackFailure(std::shared_ptr<ToastService> toasts) : m_toasts(std::move(toasts)) {}
    void setToasts(std::shared_ptr<ToastService> toasts) { m_toasts = std::move(toasts); }

    // Marks the failure and tells the person: when `player` failed to play on a device without
    // sound output, that the device has none; otherwise (a source that could not be opened:
    // `player` null) `notPlayed`, the player's own words for what did not play. `cause` is for
    // the log.
    void report(const QString &notPlayed, const QString &cause, const AudioPlayer *player);
    // The next try, or another source: the mark goes.
    void clear() { m_message.clear(); }

    bool failed() const { return !m_message.isEmpty(); }
    // What the person was told (empty when nothing failed).
    const QString &message() const { return m_message; }
    // Tells the person again (a tap on play after the failure).
    void repeat() const;

    static QString noOutputText() { return tr("This device has no sound output"); }

private:
    std::shared_ptr<ToastService> m_toasts;
    QString m_message;
};

} // namespace tamsel
