#pragma once

#include "core/bloc/cubit_page_state.h"
#include "core/di/view_wiring.h"
#include "shared/tribes/tribe_store.h"

#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

namespace tamsel {

class CreateTribeCubit;
class CurrentUser;

// The tribe sheet's holder and what the sheet does on its outcomes. Each opening makes a
// fresh form holder: empty to create a tribe, or filled from the tribe's record to edit it. A
// created tribe replaces the directory by its room; an edit closes the sheet and tells the
// room; each answer shows its toast.
class CreateTribeFormState : public CubitPageState, public WiredByModule {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_MOC_INCLUDE("shared/tribes/presentation/create_tribe_cubit.h")
    Q_PROPERTY(tamsel::CreateTribeCubit *cubit READ cubit NOTIFY cubitChanged)

public:
    using CubitSource = std::function<std::shared_ptr<CreateTribeCubit>()>;

    explicit CreateTribeFormState(QObject *parent = nullptr);
    ~CreateTribeFormState() override;

    CreateTribeCubit *cubit() const { return held<CreateTribeCubit>(); }
    // What the tribes module hands over: the signed-in user, where a fresh form holder comes
    // from, and the tribes' records (an edited tribe's comes from there).
    void setCurrentUser(std::shared_ptr<CurrentUser> user) { m_user = std::move(user); }
    void setCubitSource(CubitSource source) { m_source = std::move(source); }
    void setTribeStore(std::shared_ptr<TribeStore> store) { m_store = std::move(store); }

    // A fresh form: empty for an empty `tribeId`, else the tribe's own.
    Q_INVOKABLE void start(const QString &tribeId);

signals:
    void cubitChanged();
    void created();
    void updated();

private:
    void onState(const QString &name) override;

    std::shared_ptr<CurrentUser> m_user;
    CubitSource m_source;
    std::shared_ptr<TribeStore> m_store;
    std::shared_ptr<CreateTribeCubit> m_owned;
};

} // namespace tamsel
