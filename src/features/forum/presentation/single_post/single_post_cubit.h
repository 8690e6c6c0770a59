#pragma once

#include "core/bloc/cubit.h"
#include "core/bloc/load_status.h"
#include "core/controllers/voice_note_recorder.h"
#include "core/router/page_arguments.h"
#include "features/forum/presentation/single_post/comment_thread_model.h"
#include "shared/community/post_roles.h"

#include <QCoroTask>
#include <QtQml/qqmlregistration.h>

#include <QSet>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

namespace tamsel {

class ClipboardCopy;
class CurrentUser;
class ForumRepository;
class ImagePicker;
class NetworkInfo;

namespace single_post {
TAMSEL_SIMPLE_STATE(SinglePostInitial)
TAMSEL_SIMPLE_STATE(GetSinglePostLoading)
TAMSEL_SIMPLE_STATE(GetSinglePostSuccess)
TAMSEL_MESSAGE_STATE(GetSinglePostError)
TAMSEL_SIMPLE_STATE(AddCommentLoading)
TAMSEL_MESSAGE_STATE(AddCommentSuccess)
TAMSEL_MESSAGE_STATE(AddCommentError)
TAMSEL_SIMPLE_STATE(SelectCommentSuccess)
TAMSEL_SIMPLE_STATE(SwitchAnonymous)
TAMSEL_SIMPLE_STATE(SelectImage)
TAMSEL_SIMPLE_STATE(RenderComment)
TAMSEL_SIMPLE_STATE(StartRecordState)
TAMSEL_SIMPLE_STATE(RecorderPermissionsDeniedState)
// The platform refused to record for another reason than the microphone's permission.
TAMSEL_SIMPLE_STATE(RecorderFailedState)
TAMSEL_SIMPLE_STATE(PauseRecordState)
TAMSEL_SIMPLE_STATE(StopRecordState)
struct LikeCommentLoading final : ::tamsel::BlocState {
    TAMSEL_STATE_NAME(LikeCommentLoading)
    explicit LikeCommentLoading(int id = -1) : commentId(id) {}
    int commentId;
    QVariantMap data() const override { return {{QStringLiteral("commentId"), commentId}}; }
};
TAMSEL_SIMPLE_STATE(LikeCommentSuccess)
struct LikeCommentError final : ::tamsel::BlocState {
    TAMSEL_STATE_NAME(LikeCommentError)
    explicit LikeCommentError(QString m = {}, int id = -1) : message(std::move(m)), commentId(id) {}
    QString message;
    int commentId;
    QVariantMap data() const override
    {
        return {{QStringLiteral("message"), message}, {QStringLiteral("commentId"), commentId}};
    }
};
TAMSEL_SIMPLE_STATE(DeleteCommentLoading)
TAMSEL_MESSAGE_STATE(DeleteCommentSuccess)
TAMSEL_MESSAGE_STATE(DeleteCommentError)
TAMSEL_SIMPLE_STATE(EditCommentLoading)
TAMSEL_MESSAGE_STATE(EditCommentSuccess)
TAMSEL_MESSAGE_STATE(EditCommentError)
TAMSEL_SIMPLE_STATE(PinCommentLoading)
TAMSEL_MESSAGE_STATE(PinCommentSuccess)
TAMSEL_MESSAGE_STATE(PinCommentError)
TAMSEL_SIMPLE_STATE(SelectReportReason)
TAMSEL_SIMPLE_STATE(ReportCommentLoading)
TAMSEL_MESSAGE_STATE(ReportCommentSuccess)
TAMSEL_MESSAGE_STATE(ReportCommentError)
// A send refused before any request: the questionnaire is not answered yet.
TAMSEL_SIMPLE_STATE(QuestionnaireMissing)
// A send refused before any request: the user is muted; the message says until when.
TAMSEL_MESSAGE_STATE(MutedFromForum)
// The report sheet was sent without a reason.
TAMSEL_SIMPLE_STATE(ReportReasonMissing)
} // namespace single_post

// The single post page: one post with its whole comment thread, the comment being written
// (text, image or voice note, anonymous or not, as a reply or not) and every action on a
// comment. A new one per visit. The thread is a list model whose rows are the comments in
// their shown order, each followed by its replies once these are unfolded; likes change the
// row at once and come back when the server refuses them.
class SinglePostCubit : public Cubit {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Taken from the registry")
    Q_PROPERTY(tamsel::LoadStatusQml::Value status READ status NOTIFY statusChanged)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY statusChanged)
    Q_PROPERTY(bool hasPost READ hasPost NOTIFY postChanged)
    Q_PROPERTY(int postId READ postId NOTIFY postChanged)
    // The held post as the one row of a post list, for its card (empty until it is loaded).
    Q_PROPERTY(PagedListModelBase *postRow READ postRowList CONSTANT)
    // True while a loaded post is loaded again.
    Q_PROPERTY(bool reloading READ isReloading NOTIFY reloadingChanged)
    Q_PROPERTY(PagedListModelBase *comments READ commentsList CONSTANT)
    // What the bottom bar shows.
    Q_PROPERTY(tamsel::SinglePostCubit::Composer composer READ composer NOTIFY composerChanged)
    Q_PROPERTY(bool canAttachImage READ canAttachImage NOTIFY composerChanged)
    Q_PROPERTY(bool canRecord READ canRecord NOTIFY composerChanged)
    // The comment being written; the edit sheet uses the same text.
    Q_PROPERTY(QString commentText READ commentText WRITE setCommentText NOTIFY draftChanged)
    Q_PROPERTY(QString pickedFile READ pickedFile NOTIFY draftChanged)
    // The picked file as the address its preview shows ("" for none).
    Q_PROPERTY(QString pickedPicture READ pickedPicture NOTIFY draftChanged)
    // The send button: text without the surrounding spaces, or a picked file.
    Q_PROPERTY(bool canSend READ canSend NOTIFY draftChanged)
    Q_PROPERTY(bool anonymous READ isAnonymous NOTIFY draftChanged)
    Q_PROPERTY(int replyTargetId READ replyTargetId NOTIFY draftChanged)
    // "" when there is no reply target; "Anonymous" for an anonymous one.
    Q_PROPERTY(QString replyTargetName READ replyTargetName NOTIFY draftChanged)
    Q_PROPERTY(QString reportReason READ reportReason NOTIFY reportReasonChanged)
    // The six report reasons in the current language, in the sheet's order.
    Q_PROPERTY(QStringList reportReasons READ reportReasons CONSTANT)
    Q_PROPERTY(tamsel::VoiceNoteRecorder *voice READ voice CONSTANT)
    // The bar shows the recorder: from the start of a recording until it is dropped or its
    // send has ended.
    Q_PROPERTY(bool recording READ isRecording NOTIFY recordingChanged)
    Q_PROPERTY(bool sending READ isSending NOTIFY sendingChanged)
    Q_PROPERTY(bool editing READ isEditing NOTIFY busyChanged)
    Q_PROPERTY(bool deleting READ isDeleting NOTIFY busyChanged)
    Q_PROPERTY(bool pinning READ isPinning NOTIFY busyChanged)
    Q_PROPERTY(bool reporting READ isReporting NOTIFY busyChanged)
    // The comment in the edit sheet, -1 when none.
    Q_PROPERTY(int editedCommentId READ editedCommentId NOTIFY draftChanged)
    // The edit sheet's picture: the picked image, else the edited comment's own picture ("" for
    // none).
    Q_PROPERTY(QString editedPicture READ editedPicture NOTIFY draftChanged)
    Q_PROPERTY(bool editedPictureIsFile READ editedPictureIsFile NOTIFY draftChanged)

public:
    enum class Composer {
        Hidden,     // the post is loading
        OnlyAdmins, // the category is closed to comments
        Disabled,   // the post's comments are closed
        Open,
    };
    Q_ENUM(Composer)

    // The longest voice comment.
    static constexpr std::chrono::seconds kLongestVoiceNote{300};

    SinglePostCubit(std::shared_ptr<ForumRepository> repository, std::shared_ptr<NetworkInfo> networkInfo,
                    std::shared_ptr<CurrentUser> currentUser, std::shared_ptr<ClipboardCopy> clipboard,
                    std::shared_ptr<ImagePicker> imagePicker,
                    std::unique_ptr<VoiceNoteRecorder> voice, std::shared_ptr<PostStore> posts = {});
    ~SinglePostCubit() override;

    // ---- the post ----
    // The first load: the server's copy when online, else the copy a forum list shows (the
    // post's store holds the posts of every forum list; a store of its own when none is given).
    QCoro::Task<void> initSinglePost(int postId);
    QCoro::Task<void> refreshSinglePost();
    Q_INVOKABLE void open(int postId, const QVariant &feedPosts = {});
    Q_INVOKABLE void refresh();
    // The thread was let go at this position: a reload when it was pulled far enough.
    Q_INVOKABLE void pull(qreal position);

    // ---- the composer ----
    QCoro::Task<void> addComment(QString attachmentType = {});
    QCoro::Task<void> replyToComment(QString attachmentType = {});
    // The send button: the questionnaire and the mute come first, then the comment, or the
    // reply when a reply target is set.
    Q_INVOKABLE void send();
    Q_INVOKABLE void selectComment(int commentId, const QString &userName, bool anonymous);
    Q_INVOKABLE void unselectComment();
    Q_INVOKABLE void switchAnonymous();
    QCoro::Task<void> selectImage();
    Q_INVOKABLE void pickImage();
    Q_INVOKABLE void removeAttachment();
    void setCommentText(const QString &text);

    // ---- voice comments ----
    QCoro::Task<void> recordAudio();
    Q_INVOKABLE void startRecording();
    Q_INVOKABLE void pauseResumeRecord();
    QCoro::Task<void> deleteRecord();
    Q_INVOKABLE void dropRecording();
    QCoro::Task<void> sendVoiceMessage();
    Q_INVOKABLE void sendRecording();

    // ---- actions on a comment ----
    QCoro::Task<void> likeComment(int commentId);
    Q_INVOKABLE void toggleLike(int commentId);
    Q_INVOKABLE void expandReplies(int commentId);
    QCoro::Task<void> deleteComment(int commentId);
    Q_INVOKABLE void removeComment(int commentId);
    // Opens the edit sheet: the comment's text goes into the draft, which the composer and
    // the sheet share; a saved edit clears it.
    Q_INVOKABLE void initEditCommentSheet(int commentId);
    QCoro::Task<void> editComment();
    Q_INVOKABLE void saveEdit();
    QCoro::Task<void> pinComment(int commentId, bool isPinned);
    Q_INVOKABLE void togglePin(int commentId);
    Q_INVOKABLE void selectReportReason(const QString &reason);
    QCoro::Task<void> reportComment(int commentId);
    Q_INVOKABLE void report(int commentId);
    // Copies the comment's text.
    Q_INVOKABLE void copyComment(int commentId) const;
    // The member page of a comment's author: the author's id and whether the page hides who
    // it is (an anonymous comment, for a viewer who is not an administrator); none when the
    // comment names no author.
    std::optional<ForumUserArgs> authorPageOf(int commentId) const;
    // The comment menu's entries for one comment: {copy, pin, pinned, edit, delete, report, text, mine}.
    Q_INVOKABLE QVariantMap menuFor(int commentId) const;

    // ---- reading ----
    // The post shown (its row's item, held in the store), or null.
    const PostModel *post() const { return m_postRow->count() > 0 ? &m_postRow->at(0) : nullptr; }
    bool hasPost() const { return m_postRow->count() > 0; }
    int postId() const { return m_postId; }
    PostListModel *postRowModel() const { return m_postRow; }
    PagedListModelBase *postRowList() const { return m_postRow; }
    LoadStatus status() const { return m_status; }
    QString errorMessage() const { return m_errorMessage; }
    bool isReloading() const { return m_reloading; }
    CommentThreadModel *thread() const { return m_thread; }
    PagedListModelBase *commentsList() const { return m_thread; }
    Composer composer() const;
    bool canAttachImage() const;
    bool canRecord() const;
    QString commentText() const { return m_commentText; }
    QString pickedFile() const { return m_pickedFile; }
    QString pickedPicture() const { return m_pickedFile.isEmpty() ? QString() : QUrl::fromLocalFile(m_pickedFile).toString(); }
    bool canSend() const { return !m_commentText.trimmed().isEmpty() || !m_pickedFile.isEmpty(); }
    bool isAnonymous() const { return m_anonymous; }
    int replyTargetId() const { return m_replyTargetId.value_or(-1); }
    QString replyTargetName() const;
    QString reportReason() const { return m_reportReason; }
    QStringList reportReasons() const;
    VoiceNoteRecorder *voice() const { return m_voice.get(); }
    bool isSending() const { return m_sending; }
    bool isRecording() const { return m_recording; }
    bool isEditing() const { return m_editing; }
    bool isDeleting() const { return m_deleting; }
    bool isPinning() const { return m_pinning; }
    bool isReporting() const { return m_reporting; }
    int editedCommentId() const { return m_editedCommentId.value_or(-1); }
    QString editedPicture() const;
    bool editedPictureIsFile() const { return !m_pickedFile.isEmpty(); }

    void close() override;

signals:
    void statusChanged();
    void postChanged();
    void reloadingChanged();
    void composerChanged();
    void draftChanged();
    void reportReasonChanged();
    void sendingChanged();
    void busyChanged();
    void recordingChanged();

private:
    QCoro::Task<void> loadPost();
    // Sends the draft as a comment, or as a reply to `replyTo`; true when the server took it.
    QCoro::Task<bool> sendComment(std::optional<int> replyTo, QString attachmentType);
    void setPost(PostModel post);
    bool isMine(const CommentModel &comment) const;
    bool checkMaySend();

    std::shared_ptr<ForumRepository> m_repository;
    std::shared_ptr<NetworkInfo> m_networkInfo;
    std::shared_ptr<CurrentUser> m_currentUser;
    std::shared_ptr<ClipboardCopy> m_clipboard;
    std::shared_ptr<ImagePicker> m_imagePicker;
    std::unique_ptr<VoiceNoteRecorder> m_voice;
    CommentThreadModel *m_thread;
    PostListModel *m_postRow;
    int m_postId = -1;
    LoadStatus m_status = LoadStatus::Idle;
    QString m_errorMessage;
    bool m_reloading = false;
    bool m_anonymous = false;
    QString m_commentText;
    QString m_pickedFile;
    std::optional<int> m_replyTargetId;
    QString m_replyTargetName;
    bool m_replyTargetAnonymous = false;
    QString m_reportReason;
    // The comment in the edit sheet.
    std::optional<int> m_editedCommentId;
    bool m_sending = false;
    bool m_recording = false;
    bool m_editing = false;
    bool m_deleting = false;
    bool m_pinning = false;
    bool m_reporting = false;
    // Comments whose like is on its way: a second tap waits for the answer.
    QSet<int> m_liking;
};

} // namespace tamsel
