#pragma once

#include "core/bloc/cubit_page_state.h"
#include "core/di/view_wiring.h"
#include "features/users_questions/presentation/users_questions_cubit.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

namespace tamsel {

class GoRouter;
class ProfileReloader;
class UsersQuestionsCubit;

// The questionnaire page's buttons and reactions: "Next" checks the step (a toast when
// something is unanswered) and moves on or sends the answers; "Back" goes one step back;
// a saved questionnaire reloads the profile, closes the page and shows the server's message.
class UsersQuestionsPageState : public CubitPageState, public WiredByModule {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(tamsel::UsersQuestionsCubit *cubit READ cubit WRITE setCubit NOTIFY cubitChanged)

public:
    explicit UsersQuestionsPageState(QObject *parent = nullptr);
    ~UsersQuestionsPageState() override;

    UsersQuestionsCubit *cubit() const { return held<UsersQuestionsCubit>(); }
    void setCubit(UsersQuestionsCubit *cubit);
    void setRouter(GoRouter *router) { m_router = router; }
    // The profile holder to reload after saving (the module hands over the registry's).
    void setProfileReloader(std::shared_ptr<ProfileReloader> reloader) { m_reloader = std::move(reloader); }

    Q_INVOKABLE void next();
    Q_INVOKABLE void back();
    // Leaving was confirmed in the dialog.
    Q_INVOKABLE void leave();

signals:
    void cubitChanged();

private:
    void onState(const QString &name) override;
    GoRouter *router() const;

    GoRouter *m_router = nullptr;
    std::shared_ptr<ProfileReloader> m_reloader;
};

} // namespace tamsel
