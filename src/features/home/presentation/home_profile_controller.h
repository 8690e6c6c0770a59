#pragma once

#include <QObject>

#include <memory>

namespace tamsel {

class AdvertisementPrompt;
class HomeCubit;
class HomeSessionLinks;
class ToastService;

// The home page's listener on the current-user holder. After each successful profile load:
// the tips load, the counter is restored from the profile when none runs here, an
// incomplete profile is sent to /complete-profile (otherwise the advertisement is asked
// for) and an update prompt is requested when the application is too old. A failed load
// shows its message; the end of the challenge-absence message opens the counter's level
// announcements.
class HomeProfileController : public QObject {
    Q_OBJECT

public:
    // `ads` is none when no feature offers advertisements.
    HomeProfileController(std::shared_ptr<HomeSessionLinks> links, std::shared_ptr<HomeCubit> home,
                          std::shared_ptr<ToastService> toasts, std::shared_ptr<AdvertisementPrompt> ads,
                          QObject *parent = nullptr);

    // The page is gone: no more prompts.
    void unmount() { m_mounted = false; }

    void onProfileLoaded();
    void onProfileFailed(const QString &message);
    void onChallengeAbsenceShown();

signals:
    // The page shows the update dialog.
    void upgradeRequested();

private:
    std::shared_ptr<HomeSessionLinks> m_links;
    std::shared_ptr<HomeCubit> m_home;
    std::shared_ptr<ToastService> m_toasts;
    std::shared_ptr<AdvertisementPrompt> m_ads;
    bool m_mounted = true;
};

} // namespace tamsel
