/*
 * Hands the end of a composer visit over to QML as signals on a single process-wide object.
 */
#include "features/forum/presentation/create_post/post_notices.h"

#include "features/forum/presentation/create_post/create_post_cubit.h"

#include <QQmlEngine>

namespace tamsel {

PostNotices *PostNotices::instance()
{
    static PostNotices *notices = new PostNotices();
    return notices;
}

PostNotices *PostNotices::create(QQmlEngine *, QJSEngine *)
{
    // The object is static and also called from C++, so the QML engine must not own it and delete
    // it along with itself.
    QQmlEngine::setObjectOwnership(instance(), QQmlEngine::CppOwnership);
    return instance();
}

void PostNotices::showReview()
{
    emit reviewRequested();
}

void PostNotices::showPostsLimit(const QString &nextPostAt)
{
    const QVariantList left = CreatePostCubit::timeUntil(nextPostAt);
    emit postsLimitRequested(left.value(0).toInt(), left.value(1).toInt(), left.value(2).toInt());
}

} // namespace tamsel
