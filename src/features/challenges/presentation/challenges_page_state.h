#pragma once

#include "core/bloc/cubit_page_state.h"
#include "core/di/view_wiring.h"

#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

namespace tamsel {

class ChallengesCubit;
class CurrentUser;
class OutsideLinks;

// What the challenges page does on its holder's one-off states (toasts, the cups banner,
// closing the task sheet, the season countdown after a load while the season is closed), and
// the page's start: the holder the route gives, or one of its own in the layout's tab.
class ChallengesPageState : public CubitPageState, public WiredByModule {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_MOC_INCLUDE("features/challenges/presentation/challenges_cubit.h")
    Q_PROPERTY(tamsel::ChallengesCubit *cubit READ cubit WRITE setCubit NOTIFY cubitChanged)

public:
    explicit ChallengesPageState(QObject *parent = nullptr);
    ~ChallengesPageState() override;

    ChallengesCubit *cubit() const;
    void setCubit(ChallengesCubit *cubit);

    // Takes a holder of its own when none was given, then loads.
    Q_INVOKABLE void start();
    // A task link: web addresses only.
    Q_INVOKABLE void openLink(const QString &url);
    // The tribes: closed to a member banned from them.
    Q_INVOKABLE void openTribes();
    Q_INVOKABLE void openChampions();

    // What the challenges module hands over: how to make a holder of its own, and the
    // signed-in user, and the opener of outside links.
    void setHolderMaker(std::function<std::shared_ptr<ChallengesCubit>()> make) { m_makeHolder = std::move(make); }
    void setCurrentUser(std::shared_ptr<CurrentUser> user) { m_user = std::move(user); }
    void setOutsideLinks(std::shared_ptr<OutsideLinks> links) { m_links = std::move(links); }

signals:
    void cubitChanged();
    // An add or edit went through: the sheet closes.
    void taskSaved();
    // A task was done: the banner at the top says how many cups it won.
    void cupsWon(const QString &text);
    // A load found the season closed: the view opens its countdown towards `start`.
    void seasonClosed(const QDateTime &start);

private:
    void onState(const QString &name) override;
    void onDispose() override;

    std::shared_ptr<ChallengesCubit> m_own;
    std::function<std::shared_ptr<ChallengesCubit>()> m_makeHolder;
    std::shared_ptr<CurrentUser> m_user;
    std::shared_ptr<OutsideLinks> m_links;
};

} // namespace tamsel
