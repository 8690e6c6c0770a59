#pragma once

#include "core/bloc/cubit.h"
#include "features/counter/data/models/counter_models.h"
#include "core/counter/counter_rules.h"

#include <QByteArray>
#include <QCoroTask>
#include <QDate>
#include <QDateTime>
#include <QTime>
#include <QPointer>
#include <QTimer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>


namespace tamsel {

class ToastService;
class BackgroundServices;
class CounterRepo;
class CounterStore;
class CounterWidgetFeed;
class CurrentUser;
class SecureStorageHelper;
struct TrackerModel;

namespace counter {
TAMSEL_SIMPLE_STATE(CounterInitial)
TAMSEL_SIMPLE_STATE(InitCounterData)
TAMSEL_SIMPLE_STATE(CountState)
TAMSEL_SIMPLE_STATE(SetContinuousDaysState)
TAMSEL_SIMPLE_STATE(SelectDateState)
TAMSEL_SIMPLE_STATE(SelectTimeState)
TAMSEL_SIMPLE_STATE(StartCounter)
TAMSEL_SIMPLE_STATE(FollowupLoading)
TAMSEL_SIMPLE_STATE(CountSlip)
TAMSEL_SIMPLE_STATE(AddVictoryState)
TAMSEL_SIMPLE_STATE(AddSlipState)
TAMSEL_MESSAGE_STATE(FollowupError)
TAMSEL_SIMPLE_STATE(ResetCounterLoading)
TAMSEL_SIMPLE_STATE(ResetCounterSuccess)
TAMSEL_SIMPLE_STATE(ResetCounterError)
TAMSEL_SIMPLE_STATE(ResetCounter)
TAMSEL_SIMPLE_STATE(ChangeValueIndex)
TAMSEL_SIMPLE_STATE(GetCertificatesLoading)
TAMSEL_SIMPLE_STATE(GetCertificatesSuccess)
TAMSEL_SIMPLE_STATE(GetCertificatesFailure)
TAMSEL_SIMPLE_STATE(DownloadCertificateLoading)
TAMSEL_SIMPLE_STATE(DownloadCertificateSuccess)
TAMSEL_SIMPLE_STATE(DownloadCertificateError)
} // namespace counter

// The user's recovery counter for the session: changes the counter store through its rules
// with "now" from clockNow() and keeps the secure store in step, mirrors the counter to the
// server, runs the clock, records the daily follow-up and announces new levels and
// certificates. It follows the store, whoever changed it (a profile load, the layout's
// shape); the widgets follow the store through CounterWidgetFeed.
//
// Views bind to the typed properties below; one-off outcomes arrive as signals.
class CounterCubit : public Cubit {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Handed to the page by its route")
    Q_PROPERTY(bool counterActive READ counterActive NOTIFY changed)
    Q_PROPERTY(int days READ days NOTIFY changed)
    Q_PROPERTY(int ringMax READ ringMax NOTIFY changed)
    Q_PROPERTY(double fillRatio READ fillRatio NOTIFY changed)
    Q_PROPERTY(int level READ level NOTIFY changed)
    Q_PROPERTY(int continuousDays READ continuousDays NOTIFY changed)
    Q_PROPERTY(int numberOfSlips READ numberOfSlips NOTIFY changed)
    Q_PROPERTY(int longestCleanDays READ longestCleanDays NOTIFY changed)
    Q_PROPERTY(int counterShape READ counterShape NOTIFY changed)
    Q_PROPERTY(QString startDateText READ startDateText NOTIFY changed)
    Q_PROPERTY(int hours READ hours NOTIFY clockChanged)
    Q_PROPERTY(int minutes READ minutes NOTIFY clockChanged)
    Q_PROPERTY(int seconds READ seconds NOTIFY clockChanged)
    Q_PROPERTY(qint64 totalHours READ totalHours NOTIFY clockChanged)
    Q_PROPERTY(qint64 totalMinutes READ totalMinutes NOTIFY clockChanged)
    Q_PROPERTY(qint64 totalSeconds READ totalSeconds NOTIFY clockChanged)
    Q_PROPERTY(int valueIndex READ valueIndex NOTIFY changed)
    Q_PROPERTY(bool followupBusy READ followupBusy NOTIFY changed)
    Q_PROPERTY(bool resetBusy READ resetBusy NOTIFY changed)
    Q_PROPERTY(bool certificatesLoading READ certificatesLoading NOTIFY changed)
    Q_PROPERTY(bool downloadBusy READ downloadBusy NOTIFY changed)
    Q_PROPERTY(QVariantList certificates READ certificatesList NOTIFY changed)
    Q_PROPERTY(QDate earliestStartDate READ earliestStartDate NOTIFY changed)
    Q_PROPERTY(QDate today READ today NOTIFY changed)
    // What the start-date picker opens on, and the time picker after it.
    Q_PROPERTY(QDateTime pickedDate READ pickedDate NOTIFY changed)
    Q_PROPERTY(int pickedHour READ pickedHour NOTIFY changed)
    Q_PROPERTY(int pickedMinute READ pickedMinute NOTIFY changed)

public:
    enum class Followup { Victory, Slip };
    Q_ENUM(Followup)

    // `background` starts the counter's background tasks when the counter runs.
    CounterCubit(std::shared_ptr<CounterRepo> repo,
                 std::shared_ptr<CounterStore> store,
                 std::shared_ptr<CurrentUser> currentUser,
                 std::shared_ptr<ToastService> toasts,
                 std::shared_ptr<SecureStorageHelper> secure,
                 std::shared_ptr<BackgroundServices> background,
                 std::shared_ptr<CounterWidgetFeed> widgets);
    ~CounterCubit() override;

    bool counterActive() const;
    int days() const;
    int ringMax() const;
    double fillRatio() const;
    int level() const;
    int continuousDays() const { return m_continuousDays; }
    int numberOfSlips() const;
    int longestCleanDays() const;
    int counterShape() const;
    QString startDateText() const;
    int hours() const { return m_clock.hours; }
    int minutes() const { return m_clock.minutes; }
    int seconds() const { return m_clock.seconds; }
    qint64 totalHours() const { return m_durationMs / 3'600'000; }
    qint64 totalMinutes() const { return m_durationMs / 60'000; }
    qint64 totalSeconds() const { return m_durationMs / 1000; }
    int valueIndex() const { return m_valueIndex; }
    bool followupBusy() const { return m_followupBusy; }
    bool resetBusy() const { return m_resetBusy; }
    bool certificatesLoading() const { return m_certificatesLoading; }
    bool downloadBusy() const { return m_downloadBusy; }
    const QList<CertificateModel> &certificates() const { return m_certificates; }
    QVariantList certificatesList() const;
    QDate earliestStartDate() const;
    QDate today() const;
    QDateTime pickedDate() const { return m_pickedDate; }
    int pickedHour() const { return m_pickedTime.hour(); }
    int pickedMinute() const { return m_pickedTime.minute(); }
    // Whether the clock runs: started by an initialisation, not stopped since. It ticks every
    // second only while a view shows it (clockTicking); unseen, it wakes only when the day
    // count changes.
    bool clockRunning() const { return m_clockStarted; }
    bool clockTicking() const { return m_clockTimer.isActive(); }
    // A view that shows the clock appeared / went away (CounterClockViewer). The first one to
    // appear brings the clock up to date at once.
    void watchClock();
    void unwatchClock();
    int clockViewers() const { return m_clockViewers; }
    // Recomputes from the start date, mirrors to the server, restarts the clock and writes
    // the day count to the widget store.
    Q_INVOKABLE void initCounterData();
    // Writes the whole days since the start to the widget store.
    Q_INVOKABLE void changeHomeWidgetCounter();
    Q_INVOKABLE void setContinuousDays();
    // The end of the start-date and time pickers: a start that is not in the past is
    // refused with the warning toast; otherwise the counter starts there.
    Q_INVOKABLE void setCounterDate(const QDate &day, int hour, int minute);
    // The date picker closed with a day (month 1-12), or without one (`pickedDate` is now
    // again). A day the month does not have stays invalid and is refused at the end.
    Q_INVOKABLE void selectDate(int year, int month, int day);
    Q_INVOKABLE void cancelDate();
    // The time picker closed with a time of day: the counter starts at the picked day at that
    // time (see setCounterDate); `year`, `month` and `day` are the picked day's. Without a time
    // (`cancelTime`) `pickedTime` is now again and nothing starts.
    Q_INVOKABLE void setCounterStart(int year, int month, int day, int hour, int minute);
    Q_INVOKABLE void cancelTime();
    // The start button, before the pickers open: marks the widget counter active and
    // registers the periodic background counter and timer tasks.
    Q_INVOKABLE void markWidgetCounterActive();
    // Opens the level and certificate announcements that are newly reached.
    Q_INVOKABLE void viewShield();
    // A certificate level: opens its announcement when it carries a certificate.
    void viewCertificate(int certificateLevel);
    // The slip confirmation: records the slip locally, then on the server.
    Q_INVOKABLE void addSlip();
    QCoro::Task<void> submitSlip();
    QCoro::Task<void> submitVictory();
    Q_INVOKABLE void victory();
    QCoro::Task<void> resetCounter();
    Q_INVOKABLE void reset();
    // Restores the counter from the profile's tracker (both dates needed).
    void setCounterData(const TrackerModel &tracker);
    Q_INVOKABLE void changeValueIndex(int index);
    QCoro::Task<void> getCertificates();
    Q_INVOKABLE void loadCertificates();
    QCoro::Task<void> downloadCertificate(QString certificateId, int days);
    Q_INVOKABLE void download(const QString &certificateId, int days);
    // The file a downloaded certificate is written to: its caption in the interface language
    // ("Certificate 30 Days.jpg"), built from the day count only, inside the documents folder.
    // A saved download says where the file went in a toast; a failed one says nothing.
    static QString certificateFilePath(int days);
    // Stops the one-second clock.
    Q_INVOKABLE void stopClock();
    void close() override;

signals:
    void changed();
    void clockChanged();
    // The server answered a daily follow-up (the home page opens its result dialogs).
    void followupDone(Followup kind);
    void resetSucceeded();

private:
    void tick();
    void dayCheck();
    void startClock();
    void updateClockTimers();
    // The time since the start. `readZone`: the start's instant is worked out again from its
    // local date-time (which reads the time zone, on the disk); a tick uses the instant of the
    // last initialisation, so that no tick reads the disk.
    void recomputeDuration(bool readZone = true);
    void syncCounter();
    void save(const char *key, const QString &value);
    void remove(const char *key);
    void saveInt(const char *key, int value) { save(key, QString::number(value)); }
    void setBusy(bool &flag, bool value);

    std::shared_ptr<CounterRepo> m_repo;
    std::shared_ptr<CounterStore> m_store;
    std::shared_ptr<CurrentUser> m_currentUser;
    QTimer m_clockTimer;
    QTimer m_dayTimer; // the change of the day count while no view shows the clock
    std::optional<qint64> m_startMs; // the start's instant; none without a start
    bool m_clockStarted = false;
    int m_clockViewers = 0;
    qint64 m_durationMs = 0;
    qint64 m_daysAtInit = 0;
    ClockParts m_clock;
    int m_continuousDays = 0;
    int m_valueIndex = 0;
    QDateTime m_pickedDate;
    QTime m_pickedTime;
    bool m_followupBusy = false;
    bool m_resetBusy = false;
    bool m_certificatesLoading = false;
    bool m_downloadBusy = false;
    QList<CertificateModel> m_certificates;
    std::shared_ptr<ToastService> m_toasts;
    std::shared_ptr<SecureStorageHelper> m_secure;
    std::shared_ptr<BackgroundServices> m_background;
    std::shared_ptr<CounterWidgetFeed> m_widgets;
};

} // namespace tamsel
