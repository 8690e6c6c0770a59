#pragma once

#include "core/bloc/cubit.h"
#include "core/models/held_item.h"
#include "core/utilities/throttler.h"
#include "features/media/data/models/session_model.h"
#include "features/media/presentation/records/records_cubit.h"

#include <QCoroTask>
#include <QList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

namespace tamsel {

class AudioPlayer;
class RecordsCubit;
enum class AudioProcessingState;

namespace media {
TAMSEL_SIMPLE_STATE(RecordPlayerInitial)
TAMSEL_SIMPLE_STATE(StartRecord)
TAMSEL_SIMPLE_STATE(LoadNewRecord)
TAMSEL_SIMPLE_STATE(ChangeRecordProgress)
TAMSEL_SIMPLE_STATE(PlayPauseState)
TAMSEL_SIMPLE_STATE(StopRecordState)
TAMSEL_SIMPLE_STATE(ChangeCircularPlayerIndicatorState)
} // namespace media

// The one audio session player of the process: the session loaded, the playlist that next
// and previous walk through (wrapping around; the end of a session starts the next), the
// position at most once a second, and whether the floating mini-player may show.
class RecordPlayerCubit : public Cubit {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Taken from the registry")
    Q_PROPERTY(bool hasRecord READ hasRecord NOTIFY recordChanged)
    Q_PROPERTY(QVariantMap record READ record NOTIFY recordChanged)
    Q_PROPERTY(int currentId READ currentId NOTIFY recordChanged)
    Q_PROPERTY(QVariantList playlist READ playlistVariant NOTIFY playlistChanged)
    Q_PROPERTY(bool hasPlaylist READ hasPlaylist NOTIFY playlistChanged)
    Q_PROPERTY(qint64 durationMs READ durationMs NOTIFY progressChanged)
    Q_PROPERTY(qint64 positionMs READ positionMs NOTIFY progressChanged)
    Q_PROPERTY(bool playing READ playing NOTIFY playingChanged)
    // A source is being opened (the play button shows a spinner).
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(bool indicatorShown READ indicatorShown NOTIFY indicatorChanged)
    // The mini-player shows: a session is loaded and the player page is not open.
    Q_PROPERTY(bool miniPlayerShown READ miniPlayerShown NOTIFY indicatorChanged)

public:
    // The session's records holder at the moment it is asked (each session has its own); a
    // like from the player goes through it.
    using RecordsSource = std::function<std::shared_ptr<RecordsCubit>()>;

    // `sessions`: the store the session played is held in, which the records holder writes a like
    // into.
    RecordPlayerCubit(std::shared_ptr<AudioPlayer> player, RecordsSource records, std::shared_ptr<SessionStore> sessions);
    ~RecordPlayerCubit() override;

    // Loads `session` unless it is the one loaded already (then only its copy is replaced);
    // a given playlist replaces the held one.
    void startRecord(const SessionModel &session, std::optional<QList<SessionModel>> playlist = std::nullopt);
    // Loads the session; playback goes on into it when the player was playing (or when
    // `keepPlaying`, the end of the one before).
    void setNewRecord(const SessionModel &session, bool keepPlaying = false);
    void nextRecord();
    void previousRecord();
    void togglePlayPause();
    void stopRecord();
    // Whole seconds.
    void seekTo(qint64 seconds);
    void close() override;

    // The session loaded (null: none), as the session store holds it.
    const SessionModel *currentRecord() const { return m_current.get(); }
    const QList<SessionModel> &playlistItems() const { return m_playlist; }
    AudioPlayer &player() const { return *m_player; }

    // For the views. `session` and the playlist's entries are the maps the lists show.
    Q_INVOKABLE void start(const QVariantMap &session, const QVariantList &playlist);
    // Starts a session and keeps the held playlist (a row of the playlist sheet).
    Q_INVOKABLE void startKeepingPlaylist(const QVariantMap &session);
    Q_INVOKABLE void next() { nextRecord(); }
    Q_INVOKABLE void previous() { previousRecord(); }
    Q_INVOKABLE void playPause() { togglePlayPause(); }
    Q_INVOKABLE void stop() { stopRecord(); }
    Q_INVOKABLE void seek(double seconds) { seekTo(qint64(seconds)); }
    Q_INVOKABLE void showCircularRecordIndicator();
    Q_INVOKABLE void hideCircularRecordIndicator();
    // Toggles the like of the loaded session through the sessions list holder.
    Q_INVOKABLE void likeCurrent();
    // The minutes and seconds of a duration ("75:04").
    Q_INVOKABLE static QString formatDuration(qint64 ms);

    bool hasRecord() const { return currentRecord() != nullptr; }
    QVariantMap record() const { return hasRecord() ? currentRecord()->toVariant() : QVariantMap{}; }
    int currentId() const { return hasRecord() ? currentRecord()->id : 0; }
    QVariantList playlistVariant() const;
    bool hasPlaylist() const { return !m_playlist.isEmpty(); }
    qint64 durationMs() const { return m_totalDuration; }
    qint64 positionMs() const { return m_position; }
    bool playing() const;
    bool loading() const { return m_loading; }
    bool indicatorShown() const { return m_indicatorShown; }
    bool miniPlayerShown() const { return m_indicatorShown && hasRecord(); }

    // Where a session's address plays from: a cloud-drive share link becomes its direct
    // download; any other address is empty.
    static QUrl playableSource(const QString &address);

signals:
    void recordChanged();
    void playlistChanged();
    void progressChanged();
    void playingChanged();
    void loadingChanged();
    void indicatorChanged();

private:
    // The session's source could not be loaded (or a play failed).
    void notLoaded(const QString &cause);
    void durationKnown(qint64 ms);
    void processingChanged(AudioProcessingState state);
    void setLoading(bool loading);
    int currentIndex() const;
    QCoro::Task<void> like(int sessionId);

    std::shared_ptr<AudioPlayer> m_player;
    RecordsSource m_records;
    QList<SessionModel> m_playlist;
    HeldItem<SessionModel, int> m_current;
    qint64 m_totalDuration = 0;
    qint64 m_position = 0;
    bool m_indicatorShown = false;
    bool m_loading = false;
    bool m_awaitingDuration = false;
    bool m_resumeWhenLoaded = false;
    Throttler m_throttler;
};

} // namespace tamsel
