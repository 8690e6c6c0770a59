/*
 * Turns what the single post cubit reports into what the user sees: toasts, a pushed member page,
 * and signals for whatever listens to this object. The cubit is attached first through setCubit;
 * after that, onState reads its current state and picks at most one reaction. States without a
 * branch, such as the loading ones or LikeCommentSuccess, pass silently.
 */
#include "features/forum/presentation/single_post/single_post_page_state.h"

#include "core/router/root_navigator.h"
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

void SinglePostPageState::openCommentAuthor(int commentId)
{
    // Without a cubit, a navigator or an author to show, the tap does nothing; args is empty for a
    // comment that names no author, so it must be tested before it is dereferenced.
    SinglePostCubit *const holder = cubit();
    const std::optional<ForumUserArgs> args = holder ? holder->authorPageOf(commentId) : std::nullopt;
    RootNavigator *const navigator = rootNavigator();
    if (args && navigator)
        navigator->push(QStringLiteral("/forumUser"), QVariant::fromValue(*args));
}

void SinglePostPageState::onState(const QString &)
{
    // The name argument is ignored because the messages are in the typed state, which is read from
    // the cubit itself.
    SinglePostCubit *const holder = cubit();
    const auto error = [this](const QString &message) { toast(message, ToastStates::error); };
    const auto success = [this](const QString &message) { toast(message, ToastStates::success); };
    // Relies on the cubit still reporting isRecording when it emits this state; clearing that flag
    // earlier would silence the voice comment's toast.
    if (const auto *s = holder->stateAs<AddCommentSuccess>()) {
        // A text or image comment that went shows no toast; a voice comment does.
        if (holder->isRecording())
            success(s->message);
    } else if (const auto *s = holder->stateAs<AddCommentError>()) {
        error(s->message);
    } else if (const auto *s = holder->stateAs<LikeCommentError>()) {
        error(s->message);
    } else if (const auto *s = holder->stateAs<DeleteCommentSuccess>()) {
        success(s->message);
        // Sent on success only, so a failed delete gives just the error toast.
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
        // This state carries no message, so the text is supplied and translated here.
        toast(tr("Please select a report reason"), ToastStates::warning);
    } else if (const auto *s = holder->stateAs<MutedFromForum>()) {
        toast(s->message, ToastStates::info);
    } else if (holder->isIn<QuestionnaireMissing>()) {
        emit questionnaireMissing();
    }
}

} // namespace tamsel
