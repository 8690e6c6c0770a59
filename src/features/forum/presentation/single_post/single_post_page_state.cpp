#include "features/forum/presentation/single_post/single_post_page_state.h"

#include "features/forum/presentation/single_post/single_post_cubit.h"

namespace tamsel {

using namespace single_post;

SinglePostPageState::SinglePostPageState(QObject *parent)
    : CubitPageState(parent)
{
}

SinglePostPageState::~SinglePostPageState() = default;

void SinglePostPageState::setCubit(SinglePostCubit *cubit)
{
    if (follow(cubit))
        emit cubitChanged();
}

void SinglePostPageState::onState(const QString &)
{
    SinglePostCubit *const holder = cubit();
    const auto error = [this](const QString &message) { toast(message, ToastStates::error); };
    const auto success = [this](const QString &message) { toast(message, ToastStates::success); };
    if (const auto *s = holder->stateAs<GetSinglePostError>()) {
        // A failed first load shows in the page; a failed reload keeps the post and says so.
        if (holder->hasPost())
            error(s->message);
    } else if (const auto *s = holder->stateAs<AddCommentError>()) {
        error(s->message);
    } else if (const auto *s = holder->stateAs<VoiceCommentSuccess>()) {
        success(s->message);
    } else if (holder->isIn<RecorderPermissionsDeniedState>()) {
        error(tr("No microphone is available, or access to it was refused"));
    } else if (holder->isIn<RecorderFailedState>()) {
        error(tr("The recording could not start"));
    } else if (const auto *s = holder->stateAs<LikeCommentError>()) {
        error(s->message);
    } else if (const auto *s = holder->stateAs<DeleteCommentSuccess>()) {
        success(s->message);
        emit commentSheetsDone();
    } else if (const auto *s = holder->stateAs<DeleteCommentError>()) {
        error(s->message);
    } else if (const auto *s = holder->stateAs<EditCommentSuccess>()) {
        success(s->message);
        emit commentSheetsDone();
    } else if (const auto *s = holder->stateAs<EditCommentError>()) {
        error(s->message);
    } else if (const auto *s = holder->stateAs<PinCommentSuccess>()) {
        success(s->message);
    } else if (const auto *s = holder->stateAs<PinCommentError>()) {
        error(s->message);
    } else if (const auto *s = holder->stateAs<ReportCommentSuccess>()) {
        success(s->message);
        emit reportSent();
    } else if (const auto *s = holder->stateAs<ReportCommentError>()) {
        error(s->message);
    } else if (holder->isIn<ReportReasonMissing>()) {
        toast(tr("Please select a report reason"), ToastStates::warning);
    } else if (const auto *s = holder->stateAs<MutedFromForum>()) {
        toast(s->message, ToastStates::info);
    } else if (holder->isIn<QuestionnaireMissing>()) {
        emit questionnaireMissing();
    }
}

} // namespace tamsel
