/*
 * Decides which open forum page reacts when the shared feed holder changes state, and turns taps
 * into route pushes. Page states enter one list in order of creation; walking it backwards yields
 * the front page and the newest feed page for a holder. onState settles from those two answers
 * whether this page shows toasts, reloads the feed or emits signals. The open methods gather what
 * a route needs and push it.
 */
#include "features/forum/presentation/forum_page_state.h"

#include "core/platform/url_launcher/outside_links.h"
#include "core/router/page_arguments.h"
#include "core/router/post_links.h"
#include "core/router/root_navigator.h"
#include "core/utilities/app_session.h"
#include "core/utilities/utils.h"
#include "core/widget/linkified_text.h"
#include "features/forum/presentation/forum_cubit.h"
#include "shared/account/current_user.h"

namespace tamsel {

using namespace forum;

namespace {

void push(const QString &location, const QVariant &argument = {})
{
    if (RootNavigator *navigator = rootNavigator())
        navigator->push(location, argument);
}

} // namespace

namespace {

// The forum page states alive, oldest first: a page pushed over another is made after it.
QList<ForumPageState *> &liveStates()
{
    // The list holds plain pointers and owns nothing, so a state has to leave it before it is
    // destroyed.
    static QList<ForumPageState *> states;
    return states;
}

} // namespace

ForumPageState::ForumPageState(QObject *parent) : CubitPageState(parent)
{
    liveStates().append(this);
}

ForumPageState::~ForumPageState()
{
    // Covers a state destroyed without being disposed; removeAll does nothing when onDispose has
    // already taken the entry out.
    liveStates().removeAll(this);
}

void ForumPageState::onDispose()
{
    // Leaving the list here lets the page beneath become the front one even before this object is
    // destroyed.
    liveStates().removeAll(this);
}

bool ForumPageState::isFront() const
{
    // The newest page that follows the same holder is the one in front: the pages behind it
    // (the community tab under a post opened from it) stay quiet, so an outcome is told once.
    const QList<ForumPageState *> &states = liveStates();
    // With pages A, B and C created in that order, and only A and B on this holder, the backward
    // walk skips C and stops at B: true for B, false for A.
    for (auto it = states.crbegin(); it != states.crend(); ++it) {
        if ((*it)->cubit() == cubit())
            return *it == this;
    }
    // Reached when this state has left the list and no listed page shares its holder; a listed
    // state would at least match itself.
    return true;
}

void ForumPageState::setCubit(ForumCubit *cubit)
{
    if (follow(cubit))
        emit cubitChanged();
}

void ForumPageState::useSharedCubit()
{
    if (m_sharedFeed)
        setCubit(m_sharedFeed());
}

bool ForumPageState::feedPageFollows() const
{
    return newestFeedPage() != nullptr;
}

const ForumPageState *ForumPageState::newestFeedPage() const
{
    const QList<ForumPageState *> &states = liveStates();
    for (auto it = states.crbegin(); it != states.crend(); ++it) {
        // Pages that follow the holder without showing the feed are skipped, so a feed lying under
        // a post page is still found.
        if ((*it)->m_showsFeed && (*it)->cubit() == cubit())
            return *it;
    }
    return nullptr;
}

void ForumPageState::onState(const QString &)
{
    ForumCubit *const holder = cubit();
    const bool front = isFront();
    // How a pin, a comments switch, a save or a download went is told by the feed's page
    // (the newest, when the feed is open twice), wherever it lies, or else by the page in front.
    const bool feedPage = m_showsFeed && newestFeedPage() == this;
    // Take feed page F under post page P: F tells and P does not. With no feed page, P tells
    // because it is in front. An older second feed page gets false from both halves.
    const bool tells = feedPage || (front && !feedPageFollows());
    // A reload emits states of its own: it comes after what this state's fields are read for.
    if (const auto *s = holder->stateAs<PinPostSuccess>()) {
        if (tells && m_tellsPins)
            toast(s->message, ToastStates::success);
        if (feedPage)
            holder->refresh();
        // A page with tellsPins off skips both the success toast and this signal, while the
        // failure branch below does not look at the flag.
        if (front && m_tellsPins)
            emit postSettingsChanged();
    } else if (const auto *s = holder->stateAs<PinPostError>()) {
        if (tells)
            toast(s->message, ToastStates::error);
    } else if (const auto *s = holder->stateAs<DisablePostCommentsSuccess>()) {
        if (tells)
            toast(s->message, ToastStates::success);
        if (feedPage)
            holder->refresh();
        if (front)
            emit postSettingsChanged();
    } else if (const auto *s = holder->stateAs<DisablePostCommentsError>()) {
        if (tells)
            toast(s->message, ToastStates::error);
    } else if (const auto *s = holder->stateAs<BookmarkPostSuccess>()) {
        if (tells)
            toast(s->message, ToastStates::success);
        if (front)
            emit postSaved(s->postId);
    } else if (const auto *s = holder->stateAs<BookmarkPostError>()) {
        if (tells)
            toast(s->message, ToastStates::error);
    } else if (holder->isIn<DownloadMediaSuccess>()) {
        if (tells)
            toast(tr("Download Success"), ToastStates::success);
    } else if (holder->isIn<DownloadImageFailure>()) {
        if (tells)
            toast(tr("Error in Download"), ToastStates::error);
    }
    if (!front)
        return;
    // What the sheets and dialogs of the page in front started.
    if (const auto *s = holder->stateAs<LikePostError>())
        toast(s->message, ToastStates::error);
    else if (const auto *s = holder->stateAs<DeletePostSuccess>()) {
        // Copied first because the refresh below may replace the state that s points into, and the
        // signal still needs the id.
        const int postId = s->postId;
        toast(s->message, ToastStates::success);
        holder->refresh();
        emit postDeleted(postId);
    } else if (const auto *s = holder->stateAs<DeletePostError>())
        toast(s->message, ToastStates::error);
    else if (const auto *s = holder->stateAs<ReportPostSuccess>()) {
        toast(s->message, ToastStates::success);
        emit reportSent();
    } else if (const auto *s = holder->stateAs<ReportPostError>())
        toast(s->message, ToastStates::error);
    else if (const auto *s = holder->stateAs<TakeActionOnPostSuccess>()) {
        toast(s->message, ToastStates::success);
        emit memberActionDone();
    } else if (const auto *s = holder->stateAs<TakeActionOnPostError>())
        toast(s->message, ToastStates::error);
}

void ForumPageState::openPost(int postId)
{
    push(QStringLiteral("/single-post"), postId);
}

void ForumPageState::openAuthor(int postId)
{
    ForumCubit *const holder = cubit();
    const PostModel *post = holder ? holder->findPost(postId) : nullptr;
    if (!post)
        return;
    ForumUserArgs args;
    args.userId = post->user && post->user->id ? QString::number(*post->user->id) : QString();
    args.isAnonymous = holder->opensAuthorAnonymously(postId);
    push(QStringLiteral("/forumUser"), QVariant::fromValue(args));
}

void ForumPageState::openMyPage()
{
    ForumUserArgs args;
    args.userId = m_user ? m_user->id() : QString();
    push(QStringLiteral("/forumUser"), QVariant::fromValue(args));
}

void ForumPageState::openPendingPosts()
{
    push(QStringLiteral("/adminPosts"));
}

void ForumPageState::openComposer()
{
    const CurrentUser *user = m_user.get();
    // A missing user, a signed-out one and one without a profile all take the questionnaire path.
    // The checks run left to right, so profile() is dereferenced only once it is known to be set.
    if (!user || !user->signedIn() || !user->profile() || !user->profile()->usersQuestions) {
        emit completeInfoRequested();
        return;
    }
    if (user->muted()) {
        toast(tr("You have been muted from forum your mute ends at")
                  + QLatin1Char(' ') + Utils::getUnMuteDateString(),
              ToastStates::info);
        return;
    }
    push(QStringLiteral("/create-post"));
}

void ForumPageState::editPost(int postId)
{
    ForumCubit *const holder = cubit();
    const PostModel *post = holder ? holder->findPost(postId) : nullptr;
    // The post's JSON as the argument sets an edit apart from openComposer, which pushes the same
    // route with none.
    if (post)
        push(QStringLiteral("/create-post"), QVariant::fromValue(post->toJson()));
}

void ForumPageState::openLink(const QString &href)
{
    // An empty result means the link is no hashtag, and it goes on to the link opener.
    const QString tag = LinkifiedText::hashtagOf(href);
    if (!tag.isEmpty()) {
        chooseHashtag(tag);
        return;
    }
    if (m_links)
        PostLinks::launchPostUrl(href, *m_links);
}

void ForumPageState::openAttachedLink(const QString &url)
{
    if (m_links)
        m_links->openOutsideLink(url);
}

void ForumPageState::chooseHashtag(const QString &tag)
{
    if (ForumCubit *const holder = cubit())
        holder->chooseHashtag(tag);
    emit hashtagChosen();
}

void ForumPageState::openQuestionnaire()
{
    push(QStringLiteral("/users-questions"));
}

} // namespace tamsel
