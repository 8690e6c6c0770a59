/*
 * Connects the promises pages to the shared PromisesCubit: it turns the holder's outcomes into
 * toasts, opens routes and copies text for administrators. Several page states can follow one
 * holder, so m_answersOutcomes decides which of them reacts, and m_ownsHolder which of them
 * releases it on closing.
 */
#include "features/promises/presentation/promises_page_state.h"

#include "core/platform/clipboard/clipboard.h"
#include "core/router/root_navigator.h"
#include "features/promises/presentation/promises_cubit.h"
#include "shared/account/current_user.h"

namespace tamsel {

using namespace promises;

PromisesPageState::PromisesPageState(QObject *parent)
    : CubitPageState(parent)
{
}

PromisesPageState::~PromisesPageState() = default;

PromisesCubit *PromisesPageState::cubit() const
{
    return held<PromisesCubit>();
}

void PromisesPageState::setCubit(PromisesCubit *cubit)
{
    if (follow(cubit)) {
        // A null cubit is accepted and still announced; there is just no signal to connect.
        if (cubit)
            connect(cubit, &PromisesCubit::creationAvailable, this, &PromisesPageState::openComposer);
        emit cubitChanged();
    }
}

void PromisesPageState::openHashtag(const QVariantMap &hashtag)
{
    if (RootNavigator *navigator = rootNavigator())
        navigator->push(QStringLiteral("/hashtag-promises"), hashtag);
}

void PromisesPageState::openInstructions()
{
    if (RootNavigator *navigator = rootNavigator())
        navigator->push(QStringLiteral("/promises-instructions"));
}

void PromisesPageState::openComposer()
{
    // creationAvailable reaches each page state following the holder. Without this test two open
    // pages would both push the composer.
    if (isDisposed() || !m_answersOutcomes)
        return;
    if (RootNavigator *navigator = rootNavigator())
        navigator->push(QStringLiteral("/create-promises"));
}

void PromisesPageState::copyText(const QString &text)
{
    // The right is tested here too, so a call from any other member ends silently, with no
    // textCopied.
    if (!m_user || !m_user->isAdmin() || !m_clipboard)
        return;
    m_clipboard->setText(text);
    emit textCopied(tr("Text Copied!"));
}

void PromisesPageState::onState(const QString &)
{
    if (!m_answersOutcomes)
        return;
    PromisesCubit *const holder = cubit();
    if (const auto *s = holder->stateAs<BookMarkPromiseSuccess>()) {
        if (!s->message.isEmpty())
            toast(s->message, ToastStates::success);
    } else if (const auto *s = holder->stateAs<LikePromiseError>()) {
        toast(s->message, ToastStates::error);
    } else if (const auto *s = holder->stateAs<BookMarkPromiseError>()) {
        toast(s->message, ToastStates::error);
    } else if (const auto *s = holder->stateAs<PinPromiseError>()) {
        toast(s->message, ToastStates::error);
    } else if (const auto *s = holder->stateAs<GetPromisesTimerError>()) {
        toast(s->message, ToastStates::error);
    }
}

void PromisesPageState::onDispose()
{
    // Both are needed: a page state without a release function leaves the holder as it is, even
    // when it owns it.
    if (m_ownsHolder && m_releaseHolder)
        m_releaseHolder(cubit());
}

} // namespace tamsel
