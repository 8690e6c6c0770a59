/*
 * Turns the signals of one audio player into the state the views read, and passes their commands
 * back to it. Every change of session ends in setNewRecord, which hands the player a source and
 * then waits: durationKnown ends the wait with success, notLoaded with failure, and the awaiting
 * flag makes the first of them count. A finished session comes back through processingChanged into
 * nextRecord, and so into setNewRecord again. The total duration doubles as the sign that
 * something is loaded, which pausing and seeking check first.
 */
#include "features/media/presentation/record_player/record_player_cubit.h"

#include "core/platform/audio_player/audio_player.h"
#include "core/logging/app_log.h"
#include "core/utilities/app_session.h"
#include "core/utilities/utils.h"
#include "features/media/presentation/records/records_cubit.h"

#include <QUrl>

namespace tamsel {

using namespace media;

RecordPlayerCubit::RecordPlayerCubit(std::shared_ptr<AudioPlayer> player, RecordsSource records,
                                     std::shared_ptr<SessionStore> sessions)
    : Cubit(std::make_shared<RecordPlayerInitial>())
    , m_player(std::move(player))
    , m_records(std::move(records))
    , m_current(std::move(sessions), [this] { emit recordChanged(); })
{
    // The player's events are heard for the whole life of the holder.
    connect(m_player.get(), &AudioPlayer::positionChanged, this, [this](qint64 ms) {
        // The position is stored inside the throttled call, so the value the views read changes
        // together with its signal.
        m_throttler.run([this, ms] {
            m_position = ms;
            emit progressChanged();
            emitNew<ChangeRecordProgress>();
        });
    });
    connect(m_player.get(), &AudioPlayer::durationChanged, this, &RecordPlayerCubit::durationKnown);
    connect(m_player.get(), &AudioPlayer::processingStateChanged, this, &RecordPlayerCubit::processingChanged);
    connect(m_player.get(), &AudioPlayer::playingChanged, this, &RecordPlayerCubit::playingChanged);
    connect(m_player.get(), &AudioPlayer::errorOccurred, this, &RecordPlayerCubit::notLoaded);
}

RecordPlayerCubit::~RecordPlayerCubit() = default;

QUrl RecordPlayerCubit::playableSource(const QString &address)
{
    // Only a cloud-drive share link plays, from the drive's direct download; any other address
    // gives nothing, which the player cannot load.
    return QUrl(Utils::convertDriveLinkToDownloadLink(address));
}

void RecordPlayerCubit::startRecord(const SessionModel &session, std::optional<QList<SessionModel>> playlist)
{
    // No playlist keeps the held one, while an empty playlist replaces it and leaves next and
    // previous with nothing to do.
    if (playlist) {
        m_playlist = std::move(*playlist);
        emit playlistChanged();
    }
    if (hasRecord() && currentRecord()->id == session.id) {
        m_current.put(session); // the same session: playback goes on
        return;
    }
    setNewRecord(session);
}

void RecordPlayerCubit::setNewRecord(const SessionModel &session, bool keepPlaying)
{
    // Held in the session store, where a like from any page reaches it (recordChanged).
    m_current.follow(session.id);
    m_current.put(session);
    // The mini-player's visibility also depends on there being a session, so this is told although
    // the indicator flag itself has not changed.
    emit indicatorChanged();
    // Asked before setSource, while the player still speaks for the session before; durationKnown
    // uses the answer up.
    m_resumeWhenLoaded = keepPlaying || m_player->playing();
    // Set before setSource, because durationKnown drops a duration reported while nothing is
    // awaited.
    m_awaitingDuration = true;
    m_position = 0;
    emit progressChanged();
    const QUrl source = playableSource(session.url.value_or(QString()));
    // An address that cannot play still takes the place of the session before it.
    m_player->setSource(source);
    if (source.isEmpty()) {
        notLoaded(QStringLiteral("no playable address"));
        return;
    }
    // A player that knew the duration at once (a source it had already) reports no change.
    if (m_awaitingDuration && m_player->duration() > 0 && m_player->processingState() == AudioProcessingState::ready)
        durationKnown(m_player->duration());
}

void RecordPlayerCubit::durationKnown(qint64 ms)
{
    // The first positive duration completes the load; later reports for the same source, and zero
    // or less, change nothing.
    if (!m_awaitingDuration || ms <= 0)
        return;
    m_awaitingDuration = false;
    m_totalDuration = ms;
    emit progressChanged();
    setLoading(false);
    emitNew<StartRecord>();
    if (m_resumeWhenLoaded) {
        m_resumeWhenLoaded = false;
        m_player->play();
    }
}

void RecordPlayerCubit::processingChanged(AudioProcessingState state)
{
    switch (state) {
    case AudioProcessingState::completed:
        // With a playlist of one, this loads the same session again and plays it on; with an empty
        // one, playback ends here.
        nextRecord();
        break;
    case AudioProcessingState::loading:
        setLoading(true);
        emitNew<LoadNewRecord>();
        break;
    case AudioProcessingState::idle:
        setLoading(false);
        break;
    // Being ready does not stop the spinner: the load counts as done when the duration is known.
    case AudioProcessingState::ready:
        break;
    }
}

void RecordPlayerCubit::notLoaded(const QString &cause)
{
    // Nothing is said: no StartRecord follows, the total duration stays and the session stays
    // current; only the spinner stops. A failure while playing leaves the play button as it is.
    qCDebug(lcPlatform).noquote() << "session not played:" << cause;
    if (!m_awaitingDuration)
        return;
    m_awaitingDuration = false;
    m_resumeWhenLoaded = false;
    setLoading(false);
}

void RecordPlayerCubit::setLoading(bool loading)
{
    if (m_loading == loading)
        return;
    m_loading = loading;
    emit loadingChanged();
}

// Gives -1 both when no session is loaded and when the loaded one is not in the playlist; of
// entries with the same id, the first counts.
int RecordPlayerCubit::currentIndex() const
{
    if (!hasRecord())
        return -1;
    for (int i = 0; i < m_playlist.size(); ++i)
        if (m_playlist.at(i).id == currentRecord()->id)
            return i;
    return -1;
}

void RecordPlayerCubit::nextRecord()
{
    if (m_playlist.isEmpty())
        return;
    const int index = currentIndex();
    // In a playlist of three, index 0 gives 1, while the last index 2 and the unlisted -1 both
    // give 0.
    const int next = index < 0 || index == m_playlist.size() - 1 ? 0 : index + 1;
    // The end of a session plays on into the next one.
    const bool ended = m_player->processingState() == AudioProcessingState::completed;
    setNewRecord(m_playlist.at(next), ended);
}

void RecordPlayerCubit::previousRecord()
{
    if (m_playlist.isEmpty())
        return;
    const int index = currentIndex();
    // In a playlist of three, index 2 gives 1, while 0 and -1 both wrap to 2.
    const int previous = index <= 0 ? int(m_playlist.size()) - 1 : index - 1;
    setNewRecord(m_playlist.at(previous));
}

void RecordPlayerCubit::togglePlayPause()
{
    if (m_totalDuration <= 0)
        return; // nothing loaded
    emitNew<PlayPauseState>();
    if (m_player->playing())
        m_player->pause();
    else
        m_player->play();
}

void RecordPlayerCubit::stopRecord()
{
    m_player->stop();
    m_player->seek(0);
    m_position = 0;
    // Zero makes togglePlayPause and seekTo do nothing until a next session's duration is known.
    // The playlist and the indicator flag are kept.
    m_totalDuration = 0;
    m_awaitingDuration = false;
    m_resumeWhenLoaded = false;
    m_current.clear();
    setLoading(false);
    emit progressChanged();
    emit recordChanged();
    emit indicatorChanged();
    emitNew<StopRecordState>();
}

void RecordPlayerCubit::seekTo(qint64 seconds)
{
    if (m_totalDuration <= 0)
        return;
    // Clamped in seconds before the multiplication, so a huge value cannot overflow. With a total
    // of 75500 ms, 80 becomes 75 and seeks to 75000, and -3 seeks to 0.
    const qint64 ms = std::clamp<qint64>(seconds, 0, m_totalDuration / 1000) * 1000;
    m_player->seek(ms);
    // Stored at once, so the views need not wait for the player's next throttled position report.
    m_position = ms;
    emit progressChanged();
}

void RecordPlayerCubit::close()
{
    // Stopping comes first because it still emits a state and signals; the shared player may
    // outlive this holder, so its connections are cut as well.
    stopRecord();
    m_throttler.dispose();
    m_player->disconnect(this);
    Cubit::close();
}

void RecordPlayerCubit::start(const QVariantMap &session, const QVariantList &playlist)
{
    QList<SessionModel> list;
    list.reserve(playlist.size());
    for (const QVariant &entry : playlist)
        list << SessionModel::fromVariant(entry.toMap());
    startRecord(SessionModel::fromVariant(session), std::move(list));
}

void RecordPlayerCubit::startKeepingPlaylist(const QVariantMap &session)
{
    startRecord(SessionModel::fromVariant(session));
}

void RecordPlayerCubit::showCircularRecordIndicator()
{
    m_indicatorShown = true;
    emit indicatorChanged();
    emitNew<ChangeCircularPlayerIndicatorState>();
}

void RecordPlayerCubit::hideCircularRecordIndicator()
{
    m_indicatorShown = false;
    emit indicatorChanged();
    emitNew<ChangeCircularPlayerIndicatorState>();
}

void RecordPlayerCubit::likeCurrent()
{
    // The id is copied into the coroutine, so a change of session during the request does not
    // redirect the like.
    if (hasRecord())
        runDetached(like(currentRecord()->id), "player like");
}

QCoro::Task<void> RecordPlayerCubit::like(int sessionId)
{
    const auto op = begin();
    // The records holder writes the like into the session store, which the player reads.
    QCoro::Task<void> liking = m_records()->likeSession(sessionId);
    co_await std::move(liking);
}

QString RecordPlayerCubit::formatDuration(qint64 ms)
{
    // Part seconds are cut off and negatives count as zero. 4504000 ms is 4504 s, giving 75:04, as
    // minutes are not folded into hours.
    const qint64 total = std::max<qint64>(ms, 0) / 1000;
    return QStringLiteral("%1:%2").arg(total / 60, 2, 10, QLatin1Char('0')).arg(total % 60, 2, 10, QLatin1Char('0'));
}

QVariantList RecordPlayerCubit::playlistVariant() const
{
    QVariantList list;
    for (const SessionModel &session : m_playlist)
        list << session.toVariant();
    return list;
}

bool RecordPlayerCubit::playing() const
{
    return m_player->playing();
}

} // namespace tamsel
