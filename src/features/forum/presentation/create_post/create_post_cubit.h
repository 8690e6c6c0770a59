#pragma once

#include "core/bloc/cubit.h"
#include "core/network/http_request.h"
#include "shared/community/post_model.h"

#include <QColor>
#include <QUrl>
#include <QCoroTask>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

namespace tamsel {

class CurrentUser;
class ForumRepository;
class ImagePicker;

namespace create_post {
TAMSEL_SIMPLE_STATE(CreatePostInitial)
TAMSEL_SIMPLE_STATE(SelectCategory)
TAMSEL_SIMPLE_STATE(RenderPost)
TAMSEL_SIMPLE_STATE(SelectImage)
TAMSEL_SIMPLE_STATE(CreatePostLoading)
TAMSEL_MESSAGE_STATE(CreatePostSuccess)
TAMSEL_MESSAGE_STATE(CreatePostError)
// The posting limit: the next post is possible from `nextPostAt`.
struct PostingClosed final : ::tamsel::BlocState {
    TAMSEL_STATE_NAME(PostingClosed)
    explicit PostingClosed(QString next = {}) : nextPostAt(std::move(next)) {}
    QString nextPostAt;
    QVariantMap data() const override { return {{QStringLiteral("nextPostAt"), nextPostAt}}; }
};
TAMSEL_SIMPLE_STATE(InvalidFileExtension)
TAMSEL_SIMPLE_STATE(NoCategorySelected)
TAMSEL_SIMPLE_STATE(ClosedCategory)
} // namespace create_post

// The post composer: a new post, or an edit of one. It applies the chosen category's rules
// (length of the body, attachments, posting open to members, review before publishing);
// administrators are held to none of them. A new one per visit.
class CreatePostCubit : public Cubit {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Taken from the registry")
    // The categories to choose from: {id, name, icon, textColor, backgroundColor, selected}.
    Q_PROPERTY(QVariantList categories READ categories NOTIFY formChanged)
    Q_PROPERTY(int categoryId READ categoryId NOTIFY formChanged)
    Q_PROPERTY(QString categoryDescription READ categoryDescription NOTIFY formChanged)
    Q_PROPERTY(QColor categoryTextColor READ categoryTextColor NOTIFY formChanged)
    Q_PROPERTY(QColor categoryBackgroundColor READ categoryBackgroundColor NOTIFY formChanged)
    Q_PROPERTY(bool isEdit READ isEdit NOTIFY formChanged)
    Q_PROPERTY(bool anonymous READ isAnonymous NOTIFY formChanged)
    Q_PROPERTY(QString content READ content WRITE setContent NOTIFY formChanged)
    Q_PROPERTY(QString attachment READ attachment NOTIFY formChanged)
    Q_PROPERTY(QUrl attachmentUrl READ attachmentUrl NOTIFY formChanged)
    Q_PROPERTY(bool attachmentIsVideo READ attachmentIsVideo NOTIFY formChanged)
    // The edited post's media while no new file is picked.
    Q_PROPERTY(QString currentAttachment READ currentAttachment NOTIFY formChanged)
    Q_PROPERTY(bool currentAttachmentIsVideo READ currentAttachmentIsVideo NOTIFY formChanged)
    Q_PROPERTY(bool canAttach READ canAttach NOTIFY formChanged)
    Q_PROPERTY(bool canSend READ canSend NOTIFY formChanged)
    // "" when the body is acceptable, else what is wrong with it.
    Q_PROPERTY(QString lengthError READ lengthError NOTIFY formChanged)
    // What the last check of the form (at sending) found wrong with the body, "" when nothing.
    Q_PROPERTY(QString bodyError READ bodyError NOTIFY formChanged)
    Q_PROPERTY(bool showLengthCounter READ showLengthCounter NOTIFY formChanged)
    Q_PROPERTY(QString lengthCounter READ lengthCounter NOTIFY formChanged)
    Q_PROPERTY(bool lengthExceeded READ lengthExceeded NOTIFY formChanged)
    // Something would be lost by leaving.
    Q_PROPERTY(bool hasChanges READ hasChanges NOTIFY formChanged)
    Q_PROPERTY(bool submitting READ isSubmitting NOTIFY submittingChanged)
    // After a success: the post waits for a moderator.
    Q_PROPERTY(bool sentForReview READ sentForReview NOTIFY formChanged)

public:
    CreatePostCubit(std::shared_ptr<ForumRepository> repository, std::shared_ptr<CurrentUser> currentUser,
                    std::shared_ptr<ImagePicker> imagePicker);
    ~CreatePostCubit() override;

    // The feed's categories (those loaded), and what to tell the feed after a post.
    void setCategories(QList<PostCategory> categories);
    void setOnPosted(std::function<void(int categoryId)> onPosted) { m_onPosted = std::move(onPosted); }

    // Fills the form from a post being edited; its category is the first of the feed's with
    // the post's category id.
    void initUpdateForm(const PostModel &post);
    // Opens the composer on the post to edit (its JSON object), if any.
    Q_INVOKABLE void open(const QVariant &editedPost);
    Q_INVOKABLE void selectCategory(int categoryId);
    Q_INVOKABLE void switchAnonymous();
    void setContent(const QString &content);
    QCoro::Task<void> selectAttachment();
    Q_INVOKABLE void pickAttachment();
    // A picked file: accepted when its path ends in one of the media kinds' extensions,
    // letter case as written.
    void acceptAttachment(const QString &path);
    Q_INVOKABLE void removeAttachment();
    QCoro::Task<void> submit();
    Q_INVOKABLE void send();
    // Whole days, hours and minutes from now until `isoTime`, all zero once it has passed.
    Q_INVOKABLE static QVariantList timeUntil(const QString &isoTime);

    // The body length rule ("" when valid). Administrators always pass; a category without a
    // maximum sets no upper bound.
    static QString lengthErrorFor(const QString &content, const std::optional<PostCategory> &category, bool admin);
    // The form sent for a new post or an edit, with the picked file (if any) as it is.
    HttpFormData buildForm(const QString &attachmentPath) const;

    QVariantList categories() const;
    int categoryId() const { return m_category ? m_category->id.value_or(-1) : -1; }
    QString categoryDescription() const;
    QColor categoryTextColor() const;
    QColor categoryBackgroundColor() const;
    bool isEdit() const { return m_editedPost.has_value(); }
    bool isAnonymous() const { return m_anonymous; }
    QString content() const { return m_content; }
    QString attachment() const { return m_attachment; }
    QUrl attachmentUrl() const { return m_attachment.isEmpty() ? QUrl() : QUrl::fromLocalFile(m_attachment); }
    bool attachmentIsVideo() const;
    QString currentAttachment() const;
    bool currentAttachmentIsVideo() const;
    bool canAttach() const;
    bool canSend() const { return !m_content.trimmed().isEmpty() || !m_attachment.isEmpty(); }
    QString lengthError() const;
    QString bodyError() const { return m_bodyError; }
    bool showLengthCounter() const;
    QString lengthCounter() const;
    bool lengthExceeded() const;
    bool hasChanges() const;
    bool isSubmitting() const { return m_submitting; }
    bool sentForReview() const { return m_sentForReview; }

signals:
    void formChanged();
    void submittingChanged();

private:
    bool isAdmin() const;
    std::optional<int> maxLength() const;

    std::shared_ptr<ForumRepository> m_repository;
    std::shared_ptr<CurrentUser> m_currentUser;
    std::shared_ptr<ImagePicker> m_imagePicker;
    std::function<void(int)> m_onPosted;
    QList<PostCategory> m_categories;
    std::optional<PostCategory> m_category;
    std::optional<PostModel> m_editedPost;
    bool m_anonymous = false;
    QString m_content;
    QString m_hashtags;
    QString m_link;
    QString m_linkTitle;
    QString m_attachment;
    QString m_bodyError;
    bool m_submitting = false;
    bool m_sentForReview = false;
};

} // namespace tamsel
