#include "features/forum/presentation/create_post/create_post_page_state.h"

#include "features/forum/presentation/create_post/create_post_cubit.h"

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
    if (const auto *s = holder->stateAs<CreatePostSuccess>()) {
        toast(s->message, ToastStates::success);
        emit posted(holder->sentForReview());
    } else if (const auto *s = holder->stateAs<PostingClosed>()) {
        emit postingClosed(s->nextPostAt);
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
