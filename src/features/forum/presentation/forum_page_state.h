#pragma once

#include "core/bloc/cubit_page_state.h"

#include <QtQml/qqmlregistration.h>

namespace tamsel {

class ForumCubit;

// What a forum page does on the feed holder's one-off outcomes (toasts, closing its sheets
// and dialogs) and where its taps lead. A page that its route does not hand the holder (the
// community tab of the main layout) follows the application's one feed holder.
class ForumPageState : public CubitPageState {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("features/forum/presentation/forum_cubit.h")
    Q_PROPERTY(tamsel::ForumCubit *cubit READ cubit WRITE setCubit NOTIFY cubitChanged)

public:
    explicit ForumPageState(QObject *parent = nullptr);
    ~ForumPageState() override;

    ForumCubit *cubit() const { return held<ForumCubit>(); }
    void setCubit(ForumCubit *cubit);
    // Follows the registry's feed holder (a page without a route of its own).
    Q_INVOKABLE void useSharedCubit();

    Q_INVOKABLE void openPost(int postId);
    Q_INVOKABLE void openAuthor(int postId);
    Q_INVOKABLE void openMyPage();
    Q_INVOKABLE void openPendingPosts();
    Q_INVOKABLE void openComposer();
    Q_INVOKABLE void editPost(int postId);
    // A link in a post's text: a hashtag shows its posts, a post link of this product's site
    // opens the post, any other web address opens outside.
    Q_INVOKABLE void openLink(const QString &href);
    Q_INVOKABLE void openQuestionnaire();

signals:
    void cubitChanged();
    // The open delete dialog and menu are done with (the post is gone).
    void postDeleted(int postId);
    // The report went through: the report sheet closes and the success sheet opens.
    void reportSent();
    // A moderator's action on the author went through: the dialog and the menu close.
    void memberActionDone();
    // The composer cannot open before the questionnaire is answered.
    void completeInfoRequested();

private:
    void onState(const QString &name) override;
};

} // namespace tamsel
