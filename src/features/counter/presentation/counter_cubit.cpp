#include "features/counter/presentation/counter_cubit.h"

#include "core/background_service/background_services.h"
#include "core/counter/counter_store.h"
#include "core/counter/counter_widget_feed.h"
#include "core/helpers/secure_storage_helper.h"
#include "core/logging/app_log.h"
#include "core/router/root_navigator.h"
#include "core/utilities/app_session.h"
#include "core/utilities/clock.h"
#include "core/utilities/toast_service.h"
#include "core/utilities/utils.h"
#include "features/counter/data/repo/counter_repo.h"
#include "features/counter/domain/counter_catalog.h"
#include "core/models/tracker_model.h"
#include "shared/account/current_user.h"

#include <QDir>
#include <QSaveFile>

#include <algorithm>

namespace tamsel {

namespace {

// The follow-up points of the signed-in user's profile.
int followUpPoints(const CurrentUser &user)
{
    const std::optional<ProfileModel> &profile = user.profile();
    return profile ? profile->dailyTrackerPoints : 0;
}

} // namespace

using namespace counter;

namespace K = SecureStorageKeys;

namespace {

// Awaits a task and logs what it throws: for the calls whose outcome nobody waits for.
QCoro::Task<void> ignoreResult(QCoro::Task<NetworkResult<GeneralResponseModel>> call)
{
    NetworkResult<GeneralResponseModel> result = co_await std::move(call);
    Q_UNUSED(result)
}

} // namespace

CounterCubit::CounterCubit(std::shared_ptr<CounterRepo> repo,
                           std::shared_ptr<CounterStore> store,
                           std::shared_ptr<CurrentUser> currentUser,
                           std::shared_ptr<ToastService> toasts,
                           std::shared_ptr<SecureStorageHelper> secure,
                           std::shared_ptr<BackgroundServices> background,
                           std::shared_ptr<CounterWidgetFeed> widgets)
    : Cubit(std::make_shared<const CounterInitial>())
    , m_repo(std::move(repo))
    , m_store(std::move(store))
    , m_currentUser(std::move(currentUser))
    , m_toasts(std::move(toasts))
    , m_secure(std::move(secure))
    , m_background(std::move(background))
    , m_widgets(std::move(widgets))
{
    m_clockTimer.setInterval(1000);
    connect(&m_clockTimer, &QTimer::timeout, this, &CounterCubit::tick);
    m_dayTimer.setSingleShot(true);
    m_dayTimer.setTimerType(Qt::CoarseTimer);
    connect(&m_dayTimer, &QTimer::timeout, this, &CounterCubit::dayCheck);
    // A tick moves the clock only (clockChanged): the views' other bindings, the picker's
    // days among them (which read the time zone), stay as they are.
    connect(this, &Cubit::stateChanged, this, [this] {
        if (!isIn<CountState>())
            emit changed();
    });
    // Whoever changed the counter (a profile load, the layout's shape, this holder), the
    // views read it again; a new start moves the clock at once.
    connect(m_store.get(), &CounterStore::changed, this, &CounterCubit::changed);
    connect(m_store.get(), &CounterStore::runChanged, this, [this] {
        recomputeDuration();
        emit clockChanged();
    });
    m_pickedDate = clockNow();
    m_pickedTime = m_pickedDate.time();
    // A page that opens before any counter view (statistics, decorations) shows the running
    // counter's days, not zero.
    recomputeDuration();
}

CounterCubit::~CounterCubit() = default;

bool CounterCubit::counterActive() const
{
    return m_store->active();
}

int CounterCubit::days() const
{
    return int(std::llabs(m_durationMs / CounterRules::kDayMs));
}

int CounterCubit::ringMax() const
{
    return Utils::getCounterMax(days());
}

double CounterCubit::fillRatio() const
{
    const int max = ringMax();
    return max > 0 ? std::min(double(days()) / max, 1.0) : 1.0;
}

int CounterCubit::level() const
{
    return Utils::getLevelIndex(days());
}

int CounterCubit::numberOfSlips() const
{
    return m_store->values().numberOfSlips;
}

int CounterCubit::longestCleanDays() const
{
    return m_store->values().longestCleanDays;
}

int CounterCubit::counterShape() const
{
    return CounterCatalog::validShape(m_store->shape());
}

QString CounterCubit::startDateText() const
{
    return m_store->startDate().toString(QStringLiteral("yyyy/MM/dd"));
}

QVariantList CounterCubit::certificatesList() const
{
    QVariantList list;
    for (const CertificateModel &c : m_certificates)
        list.append(QVariantMap{{QStringLiteral("id"), c.id},
                                {QStringLiteral("image"), c.image},
                                {QStringLiteral("days"), c.days},
                                {QStringLiteral("obtained"), c.obtained}});
    return list;
}

QDate CounterCubit::earliestStartDate() const
{
    return CounterRules::earliestStartDate(clockNow(), m_currentUser->isAdmin());
}

QDate CounterCubit::today() const
{
    return clockNow().date();
}

// ---- Clock ----

void CounterCubit::recomputeDuration(bool readZone)
{
    const qint64 now = clockNowMSecs();
    if (readZone) {
        const QDateTime &start = m_store->startDate();
        m_startMs = start.isValid() ? std::optional<qint64>(start.toMSecsSinceEpoch()) : std::nullopt;
    }
    m_durationMs = m_startMs ? now - *m_startMs : 0;
}

void CounterCubit::initCounterData()
{
    recomputeDuration();
    // The clock's parts are worked out from the start here only; the ticks advance them.
    m_clock = CounterRules::clockParts(m_durationMs);
    m_daysAtInit = m_durationMs / CounterRules::kDayMs;
    setContinuousDays();
    startClock();
    changeHomeWidgetCounter();
    emitNew<InitCounterData>();
    emit clockChanged();
}

void CounterCubit::startClock()
{
    syncCounter();
    m_clockStarted = true;
    m_clockTimer.stop(); // a new clock counts its seconds from now
    updateClockTimers();
}

// Ticks every second while a view shows the clock; otherwise one wake-up when the day count
// changes (the home card and the widgets show it), at most an hour away so that a change of
// the system's time is caught.
void CounterCubit::updateClockTimers()
{
    if (!m_clockStarted) {
        m_clockTimer.stop();
        m_dayTimer.stop();
        return;
    }
    if (m_clockViewers > 0) {
        m_dayTimer.stop();
        if (!m_clockTimer.isActive())
            m_clockTimer.start();
        return;
    }
    m_clockTimer.stop();
    constexpr qint64 kDay = CounterRules::kDayMs;
    const qint64 d = m_durationMs;
    const qint64 days = d / kDay;
    // Whole days are truncated toward zero: from below zero the count changes one
    // millisecond after a multiple of a day, from zero up at the next one.
    const qint64 next = d >= 0 ? (days + 1) * kDay : days * kDay + 1;
    m_dayTimer.start(int(std::clamp<qint64>(next - d, 1, 3'600'000)));
}

void CounterCubit::watchClock()
{
    if (++m_clockViewers == 1 && m_clockStarted) {
        // Unseen, the clock did not tick: the shown time is brought up to date before it
        // shows, and the zone is read again (it may have changed meanwhile).
        recomputeDuration();
        if (m_durationMs / CounterRules::kDayMs != m_daysAtInit) {
            initCounterData();
            return;
        }
        m_clock = CounterRules::clockParts(m_durationMs);
        emit clockChanged();
    }
    updateClockTimers();
}

void CounterCubit::unwatchClock()
{
    if (m_clockViewers > 0)
        --m_clockViewers;
    updateClockTimers();
}

void CounterCubit::tick()
{
    recomputeDuration(false);
    // The shown time advances by one second a tick; passing 23:59:59 starts the clock again
    // from the start date (and mirrors the counter).
    if (++m_clock.seconds > 59) {
        ++m_clock.minutes;
        m_clock.seconds = 0;
    }
    if (m_clock.minutes > 59) {
        ++m_clock.hours;
        m_clock.minutes = 0;
    }
    if (m_clock.hours > 23) {
        m_clock = {};
        initCounterData();
        return;
    }
    emitNew<CountState>();
    if (m_durationMs / CounterRules::kDayMs != m_daysAtInit) {
        // The day count follows the time since the start.
        m_daysAtInit = m_durationMs / CounterRules::kDayMs;
        emit changed();
    }
    emit clockChanged();
}

void CounterCubit::dayCheck()
{
    recomputeDuration(false);
    if (m_durationMs / CounterRules::kDayMs != m_daysAtInit)
        initCounterData();
    else
        updateClockTimers();
}

void CounterCubit::stopClock()
{
    m_clockStarted = false;
    updateClockTimers();
}

void CounterCubit::close()
{
    stopClock();
    Cubit::close();
}

void CounterCubit::syncCounter()
{
    // Without a running counter the values are placeholders (the start is "now"): sent to
    // the server they would become a tracker, and the next profile load would start a
    // counter the user never started.
    if (!m_store->active())
        return;
    runDetached(ignoreResult(m_repo->setCounter(CounterRepo::counterQuery(m_store->values()))), "counter mirror");
}

void CounterCubit::changeHomeWidgetCounter()
{
    m_widgets->refresh();
}

void CounterCubit::markWidgetCounterActive()
{
    m_widgets->markActive();
    runDetached(m_background->startPeriodicBackgroundCounter(), "BackgroundServices::startPeriodicBackgroundCounter");
    runDetached(m_background->startPeriodicBackgroundTimer(), "BackgroundServices::startPeriodicBackgroundTimer");
}

void CounterCubit::setContinuousDays()
{
    const int before = m_store->values().longestCleanDays;
    m_continuousDays = m_store->updateStreak(clockNow());
    const int longest = m_store->values().longestCleanDays;
    if (longest != before)
        saveInt(K::longestCleanDays, longest);
    emitNew<SetContinuousDaysState>();
}

// ---- Start date ----

void CounterCubit::setCounterDate(const QDate &day, int hour, int minute)
{
    const QDateTime now = clockNow();
    const QDateTime start = CounterRules::startMoment(day, hour, minute);
    if (!day.isValid() || day < earliestStartDate() || !m_store->start(start, now)) {
        m_pickedDate = now;
        m_pickedTime = now.time();
        m_toasts->show(tr("Invalid date and time please select valid date and time"),
                       ToastStates::warning);
        emitNew<StartCounter>();
        return;
    }
    initCounterData();
    m_pickedDate = now;
    m_pickedTime = now.time();
    const CounterValues &values = m_store->values();
    save(K::counterStartDate, CounterRules::dateTimeText(values.startDate));
    save(K::counterActive, QStringLiteral("1"));
    save(K::lastCleanDate, CounterRules::dateTimeText(values.lastCleanDate));
    saveInt(K::numberOfSlips, 0);
    saveInt(K::cleanDays, values.cleanDays);
    saveInt(K::slipDays, 0);
    viewShield();
    emitNew<StartCounter>();
}

void CounterCubit::selectDate(int year, int month, int day)
{
    // QDate refuses a day its month does not have, where a view's date would roll over.
    m_pickedDate = QDateTime(QDate(year, month, day), m_pickedDate.time());
    emitNew<SelectDateState>();
}

void CounterCubit::cancelDate()
{
    m_pickedDate = clockNow();
    emitNew<SelectDateState>();
}

void CounterCubit::setCounterStart(int year, int month, int day, int hour, int minute)
{
    m_pickedTime = QTime(hour, minute);
    emitNew<SelectTimeState>();
    setCounterDate(QDate(year, month, day), hour, minute);
}

void CounterCubit::cancelTime()
{
    m_pickedTime = clockNow().time();
    emitNew<SelectTimeState>();
}

// ---- Announcements ----

void CounterCubit::viewShield()
{
    const int previousCertificateLevel = m_store->values().lastShieldCertificate;
    const Announcements a = m_store->announce(followUpPoints(*m_currentUser), clockNow());
    if (a.shieldLevel && rootNavigator())
        rootNavigator()->push(QStringLiteral("/last-shield"), *a.shieldLevel);
    if (a.certificateLevel > previousCertificateLevel)
        viewCertificate(a.certificateLevel);
    saveInt(K::lastShieldShown, m_store->values().lastShieldShown);
    saveInt(K::lastShieldCertificate, m_store->values().lastShieldCertificate);
}

void CounterCubit::viewCertificate(int certificateLevel)
{
    const std::optional<int> number = CounterCatalog::certificateNumberOfLevel(certificateLevel);
    if (number && rootNavigator())
        rootNavigator()->push(QStringLiteral("/last-certificate"), *number);
}

// ---- Daily follow-up ----

void CounterCubit::addSlip()
{
    setBusy(m_followupBusy, true);
    emitNew<FollowupLoading>();
    // The streak that this slip ends still counts toward the longest one.
    setContinuousDays();
    m_store->slip(clockNow());
    const CounterValues &values = m_store->values();
    saveInt(K::numberOfSlips, values.numberOfSlips);
    saveInt(K::slipDays, values.slipDays);
    save(K::lastCleanDate, CounterRules::dateTimeText(values.lastCleanDate));
    syncCounter();
    changeHomeWidgetCounter();
    runDetached(submitSlip(), "submitSlip");
    emitNew<CountSlip>();
}

QCoro::Task<void> CounterCubit::submitSlip()
{
    const auto op = begin(); // the holder lives until this operation ends
    auto call = m_repo->addSlip();
    const NetworkResult<GeneralResponseModel> result = co_await std::move(call);
    setBusy(m_followupBusy, false);
    if (result.isSuccess()) {
        emitNew<AddSlipState>();
        emit followupDone(Followup::Slip);
    } else {
        const QString message = NetworkExceptions::getErrorMessage(result.error());
        emitNew<FollowupError>(message);
    }
}

QCoro::Task<void> CounterCubit::submitVictory()
{
    const auto op = begin(); // the holder lives until this operation ends
    setBusy(m_followupBusy, true);
    emitNew<FollowupLoading>();
    auto call = m_repo->addVictory();
    const NetworkResult<GeneralResponseModel> result = co_await std::move(call);
    setBusy(m_followupBusy, false);
    if (result.isSuccess()) {
        emitNew<AddVictoryState>();
        emit followupDone(Followup::Victory);
    } else {
        const QString message = NetworkExceptions::getErrorMessage(result.error());
        emitNew<FollowupError>(message);
    }
}

void CounterCubit::victory()
{
    runDetached(submitVictory(), "submitVictory");
}

// ---- Reset ----

QCoro::Task<void> CounterCubit::resetCounter()
{
    const auto op = begin(); // the holder lives until this operation ends
    m_store->reset(clockNow()); // still running until the reset is complete
    remove(K::counterStartDate);
    remove(K::counterActive);
    remove(K::lastCleanDate);
    for (const char *key : {K::numberOfSlips, K::cleanDays, K::slipDays, K::lastShieldShown, K::longestCleanDays})
        save(key, QStringLiteral("0"));
    m_durationMs = 0;
    m_daysAtInit = 0;
    m_continuousDays = 0;
    m_clock = {};
    // The home-screen widget must not keep showing the old count (the start is now: 0).
    m_widgets->refresh();

    setBusy(m_resetBusy, true);
    emitNew<ResetCounterLoading>();
    auto call = m_repo->resetCounter();
    const NetworkResult<GeneralResponseModel> result = co_await std::move(call);
    setBusy(m_resetBusy, false);
    if (result.isSuccess()) {
        emitNew<ResetCounterSuccess>();
        emit resetSucceeded();
    } else {
        emitNew<ResetCounterError>(); // the local reset stands
    }
    m_store->finishReset();
    emitNew<ResetCounter>();
    emit clockChanged();
}

void CounterCubit::reset()
{
    runDetached(resetCounter(), "resetCounter");
}

// ---- Restore ----

void CounterCubit::setCounterData(const TrackerModel &tracker)
{
    if (!m_store->restore(tracker, clockNow())) {
        qCWarning(lcBloc) << "counter tracker without a readable start or last clean date, or starting in the future; not restored";
        return;
    }
    initCounterData();
    const CounterValues v = m_store->values();
    save(K::counterActive, QStringLiteral("1"));
    save(K::counterStartDate, CounterRules::dateTimeText(v.startDate));
    save(K::lastCleanDate, CounterRules::dateTimeText(v.lastCleanDate));
    saveInt(K::longestCleanDays, v.longestCleanDays);
    saveInt(K::numberOfSlips, v.numberOfSlips);
    saveInt(K::cleanDays, v.cleanDays);
    saveInt(K::counterShape, v.counterShape);
    saveInt(K::lastShieldShown, v.lastShieldShown);
    saveInt(K::slipDays, v.slipDays);
    stopClock();
    viewShield();
}

void CounterCubit::changeValueIndex(int index)
{
    m_valueIndex = index;
    emitNew<ChangeValueIndex>();
}

// ---- Certificates ----

QCoro::Task<void> CounterCubit::getCertificates()
{
    const auto op = begin(); // the holder lives until this operation ends
    setBusy(m_certificatesLoading, true);
    emitNew<GetCertificatesLoading>();
    auto call = m_repo->getCertificates(CounterRepo::counterQuery(m_store->values()));
    const NetworkResult<CertificatesResponse> result = co_await std::move(call);
    setBusy(m_certificatesLoading, false);
    if (result.isSuccess() && result.data().success && result.data().data) {
        m_certificates = *result.data().data;
        emitNew<GetCertificatesSuccess>();
    } else {
        emitNew<GetCertificatesFailure>();
    }
}

void CounterCubit::loadCertificates()
{
    runDetached(getCertificates(), "getCertificates");
}

QString CounterCubit::certificateFilePath(int days)
{
    // The caption of the certificate in the interface language; built from the day count
    // alone, so it stays one safe file name whatever the server sends.
    const int count = std::max(days, 0);
    const QString name = tr("Certificate %1 Days.jpg").arg(count);
    return QDir(Utils::applicationDocumentsPath()).filePath(name);
}

QCoro::Task<void> CounterCubit::downloadCertificate(QString certificateId, int days)
{
    const auto op = begin(); // the holder lives until this operation ends
    setBusy(m_downloadBusy, true);
    emitNew<DownloadCertificateLoading>();
    auto call = m_repo->downloadCertificate(std::move(certificateId));
    const NetworkResult<QByteArray> result = co_await std::move(call);
    setBusy(m_downloadBusy, false);
    bool saved = false;
    const QString path = certificateFilePath(days);
    if (result.isSuccess() && !result.data().isEmpty()) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QSaveFile file(path);
        saved = file.open(QIODevice::WriteOnly) && file.write(result.data()) == result.data().size() && file.commit();
    }
    if (!saved) {
        emitNew<DownloadCertificateError>();
        co_return;
    }
    emitNew<DownloadCertificateSuccess>();
    if (!isClosed())
        m_toasts->show(tr("Certificate saved to ") + QDir::toNativeSeparators(path),
                       ToastStates::success);
}

void CounterCubit::download(const QString &certificateId, int days)
{
    runDetached(downloadCertificate(certificateId, days), "downloadCertificate");
}

// ---- Helpers ----

void CounterCubit::save(const char *key, const QString &value)
{
    try {
        m_secure->saveData(QLatin1String(key), value);
    } catch (const std::exception &e) {
        qCWarning(lcBloc) << "saving" << key << "failed:" << e.what();
    }
}

void CounterCubit::remove(const char *key)
{
    try {
        m_secure->removeData(QLatin1String(key));
    } catch (const std::exception &e) {
        qCWarning(lcBloc) << "removing" << key << "failed:" << e.what();
    }
}


void CounterCubit::setBusy(bool &flag, bool value)
{
    if (flag == value)
        return;
    flag = value;
    emit changed();
}

} // namespace tamsel
