/*
 * Turns the outcome of a decision into a toast and passes taps on links and long presses on text
 * to the services it was handed, doing nothing while those are unset.
 */
#include "features/forum/presentation/admin_posts/admin_posts_page_state.h"

#include "core/platform/clipboard/clipboard_copy.h"
#include "core/router/post_links.h"
#include "core/widget/linkified_text.h"
#include "features/forum/presentation/admin_posts/admin_posts_cubit.h"

namespace tamsel {

using namespace admin_posts;

AdminPostsPageState::AdminPostsPageState(QObject *parent)
    : CubitPageState(parent)
{
}

AdminPostsPageState::~AdminPostsPageState() = default;

void AdminPostsPageState::setCubit(AdminPostsCubit *cubit)
{
    if (follow(cubit))
        emit cubitChanged();
}

void AdminPostsPageState::openLink(const QString &href)
{
    // Hashtags are tested first, so they never reach the link opener.
    if (!LinkifiedText::hashtagOf(href).isEmpty())
        return;
    if (m_links)
        PostLinks::launchPostUrl(href, *m_links);
}

void AdminPostsPageState::copyPressedText(const QString &text)
{
    if (m_clipboard)
        m_clipboard->copyQuietly(text);
}

// The name is ignored: the typed state held by the cubit tells the outcome and carries the
// message. Loading and list states match no branch and stay silent.
void AdminPostsPageState::onState(const QString &)
{
    AdminPostsCubit *const holder = cubit();
    if (const auto *s = holder->stateAs<ApprovePostSuccess>())
        toast(s->message, ToastStates::success);
    else if (const auto *s = holder->stateAs<RejectPostSuccess>())
        toast(s->message, ToastStates::success);
    else if (const auto *s = holder->stateAs<ApprovePostFailure>())
        toast(s->message, ToastStates::error);
    else if (const auto *s = holder->stateAs<RejectPostFailure>())
        toast(s->message, ToastStates::error);
}

} // namespace tamsel
