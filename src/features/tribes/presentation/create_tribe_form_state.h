#pragma once

#include "core/bloc/cubit_page_state.h"
#include "core/di/view_wiring.h"

#include <QtQml/qqmlregistration.h>

#include <memory>

namespace tamsel {

class CreateTribeCubit;
class CurrentUser;

// What the tribe form does on its holder's outcomes: a created tribe replaces the directory
// by its room; an edit closes the form; each answer shows its toast.
class CreateTribeFormState : public CubitPageState, public WiredByModule {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_MOC_INCLUDE("features/tribes/presentation/create_tribe_cubit.h")
    Q_PROPERTY(tamsel::CreateTribeCubit *cubit READ cubit WRITE setCubit NOTIFY cubitChanged)

public:
    explicit CreateTribeFormState(QObject *parent = nullptr);
    ~CreateTribeFormState() override;

    CreateTribeCubit *cubit() const { return held<CreateTribeCubit>(); }
    void setCubit(CreateTribeCubit *cubit);
    // The signed-in user (the tribes module hands it over).
    void setCurrentUser(std::shared_ptr<CurrentUser> user) { m_user = std::move(user); }

signals:
    void cubitChanged();
    void created();
    void updated();

private:
    void onState(const QString &name) override;

    std::shared_ptr<CurrentUser> m_user;
};

} // namespace tamsel
