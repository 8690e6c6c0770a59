#include "features/forum/presentation/create_post/create_post_page_state.h"

#include "features/forum/presentation/create_post/create_post_cubit.h"
#include "features/forum/presentation/create_post/post_notices.h"

namespace tamsel {

using namespace create_post;

CreatePostPageState::CreatePostPageState(QObject *parent)
    : CubitPageState(parent)
{
}

CreatePostPageState::~CreatePostPageState() = default;

void CreatePostPageState::setCubit(CreatePostCubit *cubit)
{
    if (follow(cubit))
        emit cubitChanged();
}

void CreatePostPageState::onState(const QString &)
{
    CreatePostCubit *const holder = cubit();
    // The composer closes; a notice that follows shows over the page under it (in the root
    // window, so closing the page, the last thing done here, leaves it open).
    if (const auto *s = holder->stateAs<CreatePostSuccess>()) {
        toast(s->message, ToastStates::success);
        if (holder->sentForReview())
            PostNotices::instance()->showReview();
        emit closeRequested();
    } else if (const auto *s = holder->stateAs<PostingClosed>()) {
        PostNotices::instance()->showPostsLimit(s->nextPostAt);
        emit closeRequested();
    } else if (const auto *s = holder->stateAs<CreatePostError>()) {
        toast(s->message, ToastStates::error);
    } else if (holder->isIn<InvalidFileExtension>()) {
        toast(tr("Invalid file extension"), ToastStates::error);
    } else if (holder->isIn<NoCategorySelected>()) {
        toast(tr("Please select post category, in order to post it "),
              ToastStates::error);
    } else if (holder->isIn<ClosedCategory>()) {
        emit closedCategory();
    }
}

} // namespace tamsel
