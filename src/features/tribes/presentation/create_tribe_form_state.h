#pragma once

#include "core/bloc/cubit_page_state.h"

#include <QtQml/qqmlregistration.h>

namespace tamsel {

class CreateTribeCubit;

// What the tribe form does on its holder's outcomes: a created tribe replaces the directory
// by its room; an edit closes the form; each answer shows its toast.
class CreateTribeFormState : public CubitPageState {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("features/tribes/presentation/create_tribe_cubit.h")
    Q_PROPERTY(tamsel::CreateTribeCubit *cubit READ cubit WRITE setCubit NOTIFY cubitChanged)

public:
    explicit CreateTribeFormState(QObject *parent = nullptr);
    ~CreateTribeFormState() override;

    CreateTribeCubit *cubit() const { return held<CreateTribeCubit>(); }
    void setCubit(CreateTribeCubit *cubit);

signals:
    void cubitChanged();
    void created();
    void updated();

private:
    void onState(const QString &name) override;
};

} // namespace tamsel
