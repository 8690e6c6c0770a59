#pragma once

#include <QObject>
#include <QString>

#include <optional>

namespace tamsel {

// What the home page needs of the session's long-lived holders that other features own
// (current user, counter, battle tour, champions, layout). The registry builds one per
// home page over the holders of the current session; tests give their own.
//
// The signals translate the holders' outcomes the home page reacts to.
class HomeSessionLinks : public QObject {
    Q_OBJECT

public:
    explicit HomeSessionLinks(QObject *parent = nullptr) : QObject(parent) {}
    ~HomeSessionLinks() override = default;

    // The holders themselves, for the views (null when not available).
    virtual QObject *profileHolder() const = 0;
    virtual QObject *counterHolder() const = 0;
    virtual QObject *battleHolder() const = 0;
    virtual QObject *layoutHolder() const = 0;

    // The current user.
    virtual bool hasProfile() const = 0;
    // profile_completed; nothing without a profile or when the profile does not say.
    virtual std::optional<bool> profileCompleted() const = 0;
    virtual bool profileHasTracker() const = 0;
    // A recovery counter runs on this device (the counter store's).
    virtual bool counterRunning() const = 0;
    virtual bool dailyTracked() const = 0;
    virtual bool appRequireUpdate() const = 0;
    virtual QString profilePicture() const = 0;
    virtual int unreadNotifications() const = 0;

    // Restores the counter from the profile's tracker.
    virtual void restoreCounterFromProfile() = 0;
    virtual void showChallengeAbsenceMessage() = 0;
    virtual void increaseTrackingPoints() = 0;
    virtual void decreaseTrackingPoints() = 0;
    // The slip confirmed in the daily follow-up: the counter records it and the running
    // battle tour fails.
    virtual void confirmSlip() = 0;
    virtual void resetNotificationCount() = 0;
    // The counter's level and certificate announcements.
    virtual void viewShield() = 0;
    virtual void initCounterData() = 0;
    // Reloads the champions of the daily follow-up.
    virtual void refreshChampions() = 0;
    // Selects a bottom-bar page of the main layout.
    virtual void selectTab(int index) = 0;

signals:
    void profileLoading();
    void profileLoaded();
    void profileFailed(const QString &message);
    void challengeAbsenceShown();
    // The picture or the unread count may have changed.
    void profileChanged();

    void followupLoading();
    void followupFailed(const QString &message);
    void victoryAdded();
    void slipAdded();
};

} // namespace tamsel
