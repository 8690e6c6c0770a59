#pragma once

#include "core/bloc/cubit_page_state.h"
#include "core/di/view_wiring.h"

#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

namespace tamsel {

class Clipboard;
class CurrentUser;
class PromisesCubit;

// What the promises pages do on the feed holder's one-off states: toasts, and the composer
// once the cool-down has passed. When the promises page closes, the shared holder is closed
// and forgotten, so the next visit starts with empty lists.
class PromisesPageState : public CubitPageState, public WiredByModule {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_MOC_INCLUDE("features/promises/presentation/promises_cubit.h")
    Q_PROPERTY(tamsel::PromisesCubit *cubit READ cubit WRITE setCubit NOTIFY cubitChanged)
    // The feed page's state resets the shared holder when it goes; the hashtag page's does not.
    Q_PROPERTY(bool ownsHolder MEMBER m_ownsHolder)
    // The feed page's state answers the holder's outcomes (toasts, the composer) for every
    // promises page above it too; the hashtag page's leaves them to it, so each is told once.
    Q_PROPERTY(bool answersOutcomes MEMBER m_answersOutcomes)

public:
    explicit PromisesPageState(QObject *parent = nullptr);
    ~PromisesPageState() override;

    PromisesCubit *cubit() const;
    void setCubit(PromisesCubit *cubit);

    Q_INVOKABLE void openHashtag(const QVariantMap &hashtag);
    Q_INVOKABLE void openInstructions();
    Q_INVOKABLE void openComposer();
    // An administrator's long press on a promise's text.
    Q_INVOKABLE void copyText(const QString &text);

    // What the promises module hands over: the signed-in user, and how the feed page ends the
    // shared holder.
    void setCurrentUser(std::shared_ptr<CurrentUser> user) { m_user = std::move(user); }
    void setClipboard(std::shared_ptr<Clipboard> clipboard) { m_clipboard = std::move(clipboard); }
    void setHolderRelease(std::function<void(PromisesCubit *)> release) { m_releaseHolder = std::move(release); }

signals:
    void cubitChanged();
    // An administrator copied a promise's text: the snack bar says so.
    void textCopied(const QString &message);

private:
    void onState(const QString &name) override;
    void onDispose() override;

    bool m_ownsHolder = false;
    bool m_answersOutcomes = true;
    std::shared_ptr<CurrentUser> m_user;
    std::shared_ptr<Clipboard> m_clipboard;
    std::function<void(PromisesCubit *)> m_releaseHolder;
};

} // namespace tamsel
