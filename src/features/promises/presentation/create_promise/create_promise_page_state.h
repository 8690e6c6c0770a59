#pragma once

#include "core/bloc/cubit_page_state.h"
#include "core/di/view_wiring.h"

#include <QtQml/qqmlregistration.h>

namespace tamsel {

class CreatePromiseCubit;

// The composer page's reactions: a refused or failed hashtag load or post shows its message.
class CreatePromisePageState : public CubitPageState, public WiredByModule {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_MOC_INCLUDE("features/promises/presentation/create_promise/create_promise_cubit.h")
    Q_PROPERTY(tamsel::CreatePromiseCubit *cubit READ cubit WRITE setCubit NOTIFY cubitChanged)

public:
    explicit CreatePromisePageState(QObject *parent = nullptr);
    ~CreatePromisePageState() override;

    CreatePromiseCubit *cubit() const;
    void setCubit(CreatePromiseCubit *cubit);
    Q_INVOKABLE void openInstructions();

signals:
    void cubitChanged();

private:
    void onState(const QString &name) override;
};

} // namespace tamsel
