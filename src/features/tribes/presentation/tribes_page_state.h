#pragma once

#include "core/bloc/cubit_page_state.h"
#include "core/di/view_wiring.h"

#include <QtQml/qqmlregistration.h>

#include <memory>

namespace tamsel {

class TribesCubit;
class CurrentUser;

// What the tribes directory does on its holder's one-off outcomes: a user who has a tribe
// (from the list, or accepted while the page is shown) goes to its room unless he may view
// any tribe; a join request's answer closes the sheets with a toast or asks for the
// remaining-time dialog. A list that could not be loaded closes the directory with a toast.
// While it lives, the notification router knows the directory is open.
class TribesPageState : public CubitPageState, public WiredByModule {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_MOC_INCLUDE("shared/tribes/presentation/tribes_cubit.h")
    Q_PROPERTY(tamsel::TribesCubit *cubit READ cubit WRITE setCubit NOTIFY cubitChanged)

public:
    explicit TribesPageState(QObject *parent = nullptr);
    ~TribesPageState() override;

    TribesCubit *cubit() const { return held<TribesCubit>(); }
    void setCubit(TribesCubit *cubit);
    // The signed-in user (the tribes module hands it over).
    void setCurrentUser(std::shared_ptr<CurrentUser> user) { m_user = std::move(user); }

signals:
    void cubitChanged();
    // The join request went through: the join and details sheets close.
    void joinSent();
    // The join request was refused for now: the dialog counts down this long.
    void remainingTime(int days, int hours, int minutes);
    // The tribes could not be listed: the directory closes.
    void closeRequested();

private:
    void onState(const QString &name) override;
    void onDispose() override;

    std::shared_ptr<CurrentUser> m_user;
};

} // namespace tamsel
