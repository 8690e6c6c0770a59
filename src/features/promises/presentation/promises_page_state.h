#pragma once

#include "core/bloc/cubit_page_state.h"

#include <QtQml/qqmlregistration.h>

namespace tamsel {

class PromisesCubit;

// What the promises pages do on the feed holder's one-off states: toasts, and the composer
// once the cool-down has passed. When the promises page closes, the shared holder is closed
// and forgotten, so the next visit starts with empty lists.
class PromisesPageState : public CubitPageState {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("features/promises/presentation/promises_cubit.h")
    Q_PROPERTY(tamsel::PromisesCubit *cubit READ cubit WRITE setCubit NOTIFY cubitChanged)
    // The feed page's state resets the shared holder when it goes; the hashtag page's does not.
    Q_PROPERTY(bool ownsHolder MEMBER m_ownsHolder)

public:
    explicit PromisesPageState(QObject *parent = nullptr);
    ~PromisesPageState() override;

    PromisesCubit *cubit() const;
    void setCubit(PromisesCubit *cubit);

    Q_INVOKABLE void openHashtag(const QVariantMap &hashtag);
    Q_INVOKABLE void openInstructions();
    Q_INVOKABLE void openComposer();
    // An administrator's long press on a promise's text.
    Q_INVOKABLE void copyText(const QString &text);

signals:
    void cubitChanged();

private:
    void onState(const QString &name) override;
    void onDispose() override;

    bool m_ownsHolder = false;
};

} // namespace tamsel
