#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace tamsel {

class VoiceMessagePlayback;

// The voice messages a list of the room has played or prepared, kept by address for as long
// as the list: its rows are taken back and given to other messages as the reader scrolls, and a
// voice message that comes back into view finds its player as it left it (ready, playing, at
// its rate). Only what was tapped is kept, the most recent `kKept` of them; an older one goes
// once no row shows it and it is not playing.
class VoiceMessages : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr int kKept = 64;

    explicit VoiceMessages(QObject *parent = nullptr);
    ~VoiceMessages() override;

    // The playback kept for an address, none when nothing was done with it here.
    std::shared_ptr<VoiceMessagePlayback> find(const QString &url) const;
    // Keeps a playback that was just tapped, as the most recent.
    void keep(const std::shared_ptr<VoiceMessagePlayback> &playback);
    int size() const { return int(m_kept.size()); }

private:
    // Oldest first.
    QList<std::shared_ptr<VoiceMessagePlayback>> m_kept;
};

} // namespace tamsel
