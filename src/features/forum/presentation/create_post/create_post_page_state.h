#pragma once

#include "core/bloc/cubit_page_state.h"
#include "core/di/view_wiring.h"

#include <QtQml/qqmlregistration.h>

namespace tamsel {

class CreatePostCubit;

// What the post composer does on its holder's one-off outcomes: the toasts, the closed
// category's dialog, and closing before the notices that follow a post (sent for review,
// posting limit).
class CreatePostPageState : public CubitPageState, public WiredByModule {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_MOC_INCLUDE("features/forum/presentation/create_post/create_post_cubit.h")
    Q_PROPERTY(tamsel::CreatePostCubit *cubit READ cubit WRITE setCubit NOTIFY cubitChanged)

public:
    explicit CreatePostPageState(QObject *parent = nullptr);
    ~CreatePostPageState() override;

    CreatePostCubit *cubit() const { return held<CreatePostCubit>(); }
    void setCubit(CreatePostCubit *cubit);

signals:
    void cubitChanged();
    // The post went through, or the posting limit holds: the page closes.
    void closeRequested();
    void closedCategory();

private:
    void onState(const QString &name) override;
};

} // namespace tamsel
