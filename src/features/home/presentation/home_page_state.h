#pragma once

#include "core/di/view_wiring.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace tamsel {

class AdvertisementPrompt;
class HomeCounterController;
class HomeCubit;
class HomeProfileController;
class HomeSessionLinks;
class NetworkInfo;
class OutsideLinks;
class ToastService;

// What the home page does besides drawing: its tips holder, the two listeners on the
// profile and the follow-up, the daily follow-up button and the app bar's actions. The home
// module hands it what it uses.
class HomePageState : public QObject, public WiredByModule {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_MOC_INCLUDE("features/home/presentation/home_cubit.h")
    Q_PROPERTY(HomeCubit *home READ home CONSTANT)
    Q_PROPERTY(QObject *profile READ profile CONSTANT)
    Q_PROPERTY(QObject *counter READ counter CONSTANT)
    Q_PROPERTY(QObject *battle READ battle CONSTANT)
    Q_PROPERTY(QString picture READ picture NOTIFY profileChanged)
    Q_PROPERTY(int unreadCount READ unreadCount NOTIFY profileChanged)
    Q_PROPERTY(bool badgeVisible READ badgeVisible NOTIFY profileChanged)
    // A dialog that waits: the connectivity check of the follow-up, or the server's answer.
    Q_PROPERTY(bool waiting READ waiting NOTIFY waitingChanged)

public:
    explicit HomePageState(QObject *parent = nullptr);
    ~HomePageState() override;

    // The session's links, the tips holder, the connectivity check, the toast queue and the
    // advertisement prompt (none when no feature offers one); once.
    void wire(std::shared_ptr<HomeSessionLinks> links, std::shared_ptr<HomeCubit> home,
              std::shared_ptr<NetworkInfo> networkInfo, std::shared_ptr<ToastService> toasts,
              std::shared_ptr<AdvertisementPrompt> ads);
    // What opens the store page.
    void setOutsideLinks(std::shared_ptr<OutsideLinks> links) { m_outsideLinks = std::move(links); }

    HomeCubit *home() const { return m_home.get(); }
    QObject *profile() const;
    QObject *counter() const;
    QObject *battle() const;
    QString picture() const;
    int unreadCount() const;
    bool badgeVisible() const { return unreadCount() > 0; }
    bool waiting() const;

    // The "Follow Up" button: checks the internet, then opens the follow-up question, the
    // "already followed today" message or the "internet required" message.
    Q_INVOKABLE void followUp();
    // The follow-up's slip confirmation: the counter's slip, and the running battle tour fails.
    Q_INVOKABLE void confirmSlip();
    // The bell: clears the badge and opens the inbox.
    Q_INVOKABLE void openNotifications();
    // The counter card opens the counter tab.
    Q_INVOKABLE void openCounterTab();
    // The tip card draws another tip (the home-screen widget keeps its tip).
    Q_INVOKABLE void nextTip();
    // The update dialog's button: the application's store page.
    Q_INVOKABLE void openStore();
    // The page goes away: no more dialogs, and the tips holder closes.
    Q_INVOKABLE void dispose();

    HomeProfileController *profileController() const { return m_profileController; }
    HomeCounterController *counterController() const { return m_counterController; }

signals:
    void profileChanged();
    void waitingChanged();
    void upgradeRequested();
    void followupQuestionRequested();
    void alreadyTrackedShown();
    void internetRequiredShown();

private:
    void connectivityChecked(bool online);

    std::shared_ptr<HomeSessionLinks> m_links;
    std::shared_ptr<HomeCubit> m_home;
    std::shared_ptr<NetworkInfo> m_networkInfo;
    std::shared_ptr<OutsideLinks> m_outsideLinks;
    HomeProfileController *m_profileController = nullptr;
    HomeCounterController *m_counterController = nullptr;
    bool m_checking = false;
    bool m_disposed = false;
};

} // namespace tamsel
