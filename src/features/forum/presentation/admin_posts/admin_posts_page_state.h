#pragma once

#include "core/bloc/cubit_page_state.h"
#include "core/di/view_wiring.h"

#include <QtQml/qqmlregistration.h>

namespace tamsel {

class AdminPostsCubit;

// The pending posts page's toasts for each decision.
class AdminPostsPageState : public CubitPageState, public WiredByModule {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_MOC_INCLUDE("features/forum/presentation/admin_posts/admin_posts_cubit.h")
    Q_PROPERTY(tamsel::AdminPostsCubit *cubit READ cubit WRITE setCubit NOTIFY cubitChanged)

public:
    explicit AdminPostsPageState(QObject *parent = nullptr);
    ~AdminPostsPageState() override;

    AdminPostsCubit *cubit() const { return held<AdminPostsCubit>(); }
    void setCubit(AdminPostsCubit *cubit);
    // A web address in a pending post's text: a post link of this product's site opens the
    // post, any other opens outside (hashtags are not followed from here).
    Q_INVOKABLE void openLink(const QString &href);

signals:
    void cubitChanged();

private:
    void onState(const QString &name) override;
};

} // namespace tamsel
