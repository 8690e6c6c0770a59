#pragma once

#include "core/bloc/cubit_page_state.h"
#include "core/di/view_wiring.h"

#include <QtQml/qqmlregistration.h>

namespace tamsel {

class CreatePostCubit;

// What the post composer does on its holder's one-off outcomes: the toasts, and the dialogs
// that follow a post (sent for review, posting limit, closed category).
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
    // The post went through: the page closes, after the review dialog when `forReview`.
    void posted(bool forReview);
    // The posting limit: the dialog counts down to `nextPostAt`, then the page closes.
    void postingClosed(const QString &nextPostAt);
    void closedCategory();

private:
    void onState(const QString &name) override;
};

} // namespace tamsel
