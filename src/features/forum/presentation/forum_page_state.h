#pragma once

#include "core/bloc/cubit_page_state.h"
#include "core/di/view_wiring.h"

#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

namespace tamsel {

class CurrentUser;
class ForumCubit;
class OutsideLinks;

// What a forum page does on the feed holder's one-off outcomes (toasts, closing its sheets
// and dialogs) and where its taps lead. A page that its route does not hand the holder (the
// community tab of the main layout) follows the application's one feed holder. The page that
// shows the feed (`showsFeed`) hears the holder even beneath another page: it reloads the feed
// after a pin or a comments switch and tells how a pin, a comments switch, a save and a
// download went. Of the other pages that follow the holder, only the one in front (the newest)
// reacts, to what its own sheets and dialogs started, and tells those outcomes only when no
// feed page does. The forum module hands it the toast queue, the signed-in user, the feed
// holder and the opener of outside links.
class ForumPageState : public CubitPageState, public WiredByModule {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_MOC_INCLUDE("features/forum/presentation/forum_cubit.h")
    Q_PROPERTY(tamsel::ForumCubit *cubit READ cubit WRITE setCubit NOTIFY cubitChanged)
    // Whether a pinned or unpinned post is told of here (the member page lets it pass).
    Q_PROPERTY(bool tellsPins MEMBER m_tellsPins)
    Q_PROPERTY(bool showsFeed MEMBER m_showsFeed NOTIFY showsFeedChanged)

public:
    explicit ForumPageState(QObject *parent = nullptr);
    ~ForumPageState() override;

    ForumCubit *cubit() const { return held<ForumCubit>(); }
    void setCubit(ForumCubit *cubit);
    // Follows the application's feed holder (a page without a route of its own).
    Q_INVOKABLE void useSharedCubit();

    void setSharedFeed(std::function<ForumCubit *()> feed) { m_sharedFeed = std::move(feed); }
    void setCurrentUser(std::shared_ptr<CurrentUser> user) { m_user = std::move(user); }
    void setOutsideLinks(std::shared_ptr<OutsideLinks> links) { m_links = std::move(links); }

    Q_INVOKABLE void openPost(int postId);
    Q_INVOKABLE void openAuthor(int postId);
    Q_INVOKABLE void openMyPage();
    Q_INVOKABLE void openPendingPosts();
    Q_INVOKABLE void openComposer();
    Q_INVOKABLE void editPost(int postId);
    // A link in a post's text: a hashtag shows its posts, a post link of this product's site
    // opens the post, any other web address opens outside.
    Q_INVOKABLE void openLink(const QString &href);
    // A post's attached link: opened outside the application.
    Q_INVOKABLE void openAttachedLink(const QString &url);
    // The feed turns to a hashtag's posts (a page that shows one post then closes).
    Q_INVOKABLE void chooseHashtag(const QString &tag);
    Q_INVOKABLE void openQuestionnaire();

signals:
    void cubitChanged();
    void showsFeedChanged();
    // The open delete dialog and menu are done with (the post is gone).
    void postDeleted(int postId);
    // The report went through: the report sheet closes and the success sheet opens.
    void reportSent();
    // A moderator's action on the author went through: the dialog and the menu close.
    void memberActionDone();
    // A post was pinned or unpinned, or its comments were switched: a page that shows one
    // post loads it again.
    void postSettingsChanged();
    // A post was saved or taken out of the saved posts.
    void postSaved(int postId);
    // The feed turned to a hashtag.
    void hashtagChosen();
    // The composer cannot open before the questionnaire is answered.
    void completeInfoRequested();

private:
    void onState(const QString &name) override;
    void onDispose() override;
    bool isFront() const;
    // Whether a page that shows the feed follows the same holder.
    bool feedPageFollows() const;
    // The newest page that shows the feed of the same holder; null when none does.
    const ForumPageState *newestFeedPage() const;

    std::function<ForumCubit *()> m_sharedFeed;
    std::shared_ptr<CurrentUser> m_user;
    std::shared_ptr<OutsideLinks> m_links;
    bool m_tellsPins = true;
    bool m_showsFeed = false;
};

} // namespace tamsel
