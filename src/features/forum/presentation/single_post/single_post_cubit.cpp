/*
 * Runs the page of a single post: it loads the post and its thread, holds the draft of a comment,
 * and sends, edits, pins, likes, deletes and reports comments. The post sits in a one-row list
 * over the post store, so changes made to it elsewhere reach this page too. The public slots start
 * coroutines and return at once; those coroutines use flags to refuse a second run of the same
 * kind. Sending, editing, deleting and pinning end in loadPost, so the thread shown afterwards is
 * the server's. A like is shown first and taken back if refused. Text, picked file and reply
 * target are one shared draft, read by sendComment.
 */
#include "features/forum/presentation/single_post/single_post_cubit.h"

#include "core/helpers/local_file.h"
#include "core/logging/app_log.h"
#include "core/models/paged_loader.h"
#include "core/network/network_exceptions.h"
#include "core/network/network_info.h"
#include "core/platform/clipboard/clipboard_copy.h"
#include "core/platform/image_picker/image_picker.h"
#include "core/utilities/utils.h"
#include "features/forum/data/repo/forum_repository.h"
#include "features/forum/presentation/forum_sending_rules.h"
#include "shared/account/current_user.h"
#include "shared/community/post_rules.h"

#include <QFileInfo>
#include <QJsonObject>

namespace tamsel {

using namespace single_post;

// The current user must not be null: it is used without a check throughout. The thread and the
// post's row are children of the cubit and go with it.
SinglePostCubit::SinglePostCubit(std::shared_ptr<ForumRepository> repository, std::shared_ptr<NetworkInfo> networkInfo,
                                 std::shared_ptr<CurrentUser> currentUser, std::shared_ptr<ClipboardCopy> clipboard,
                                 std::shared_ptr<ImagePicker> imagePicker,
                                 std::unique_ptr<VoiceNoteRecorder> voice, std::shared_ptr<PostStore> posts)
    : Cubit(std::make_shared<const SinglePostInitial>())
    , m_repository(std::move(repository))
    , m_networkInfo(std::move(networkInfo))
    , m_currentUser(std::move(currentUser))
    , m_clipboard(std::move(clipboard))
    , m_imagePicker(std::move(imagePicker))
    , m_voice(std::move(voice))
    , m_thread(new CommentThreadModel(this))
    , m_postRow(new PostListModel(posts ? std::move(posts) : makePostStore(), postRoles(), this))
{
    m_postRow->setHasMore(false);
    // The post changes in place when any forum page acts on it (the feed's card menu closes
    // its comments, a like), and goes when it is deleted.
    const auto postMoved = [this] {
        // The composer is announced along with the post, since it depends on the post's author,
        // its category and its own setting for comments.
        emit postChanged();
        emit composerChanged();
    };
    connect(m_postRow, &QAbstractItemModel::dataChanged, this, postMoved);
    connect(m_postRow, &QAbstractItemModel::rowsRemoved, this, postMoved);
    // Who the user is and whether they are an administrator also decide what the composer shows.
    connect(m_currentUser.get(), &CurrentUser::profileChanged, this, &SinglePostCubit::composerChanged);
    // The bar shows nothing while the post loads.
    connect(this, &SinglePostCubit::statusChanged, this, &SinglePostCubit::composerChanged);
    connect(this, &SinglePostCubit::reloadingChanged, this, &SinglePostCubit::composerChanged);
}

SinglePostCubit::~SinglePostCubit() = default;

void SinglePostCubit::close()
{
    // A page closed in the middle of a recording drops it. close() cannot wait, so the discarding
    // runs on its own and is started before the base class closes.
    if (m_voice && m_voice->isRecording())
        runDetached(m_voice->discard(), "drop voice comment");
    Cubit::close();
}

// ---- the post ----

QCoro::Task<void> SinglePostCubit::initSinglePost(int postId)
{
    const auto op = begin();
    // Remembered for later reloads and for sending, neither of which is given an id.
    m_postId = postId;
    setStatus(m_status, LoadStatus::Loading, &SinglePostCubit::statusChanged);
    emitNew<GetSinglePostLoading>();
    // A draft belongs to the post it was written under, so opening a post starts with an empty
    // one.
    m_commentText.clear();
    m_pickedFile.clear();
    emit draftChanged();
    // The local pointer keeps the service alive for as long as the check is awaited.
    std::shared_ptr<NetworkInfo> networkInfo = m_networkInfo;
    const bool online = co_await networkInfo->checkConnectivity();
    if (online) {
        co_await loadPost();
        co_return;
    }
    // Offline: the copy a forum list shows, when one does.
    if (const PostModel *known = m_postRow->store()->find(postId)) {
        // setPost takes its post by value, so the copy is made before the row is filled from the
        // very store this pointer leads into.
        setPost(*known);
        setStatus(m_status, LoadStatus::Loaded, &SinglePostCubit::statusChanged);
        emitNew<GetSinglePostSuccess>();
        co_return;
    }
    // Not in a list either: the page stays in its loading state.
}

QCoro::Task<void> SinglePostCubit::refreshSinglePost()
{
    const auto op = begin();
    // No post has been opened, so there is nothing to load again.
    if (m_postId < 0)
        co_return;
    co_await loadPost();
}

QCoro::Task<void> SinglePostCubit::loadPost()
{
    // One load at a time; a reload keeps the post shown meanwhile.
    const bool reload = hasPost();
    // A first load moves m_status and lets the page show its loading state. A reload sets just
    // m_reloading and leaves m_status alone, so the post stays on screen while the composer hides.
    const auto op = reload ? begin(m_reloading, &SinglePostCubit::reloadingChanged)
                           : beginLoad(m_status, &SinglePostCubit::statusChanged, LoadStatus::Loading, LoadStatus::Failed);
    if (!op)
        co_return;
    emitNew<GetSinglePostLoading>();
    const auto result = co_await m_repository->getSinglePost(m_postId);
    if (result.isFailure()) {
        qCWarning(lcNet) << "Get Single Post Error:" << result.error().reason();
        m_errorMessage = NetworkExceptions::getErrorMessage(result.error());
        // A failed reload keeps the status and the post shown; the error state below is then the
        // one sign of it. A failed first load has nothing to show and becomes Failed.
        if (!reload)
            setStatus(m_status, LoadStatus::Failed, &SinglePostCubit::statusChanged);
        emitNew<GetSinglePostError>(m_errorMessage);
        co_return;
    }
    const SinglePostResponse &answer = result.data();
    // Success without a post is an error too, as there is nothing to show.
    if (!answer.success || !answer.data) {
        m_errorMessage = answer.message;
        if (!reload)
            setStatus(m_status, LoadStatus::Failed, &SinglePostCubit::statusChanged);
        emitNew<GetSinglePostError>(m_errorMessage);
        co_return;
    }
    // Who opens their own anonymous post answers anonymously by default; each load says so
    // again.
    const PostModel &loaded = *answer.data;
    m_anonymous = loaded.anonymous.value_or(false) && loaded.userId == m_currentUser->id();
    emit draftChanged();
    // The post is in place before the status becomes Loaded, so whoever reacts to the status finds
    // it.
    setPost(*answer.data);
    setStatus(m_status, LoadStatus::Loaded, &SinglePostCubit::statusChanged);
    emitNew<GetSinglePostSuccess>();
}

void SinglePostCubit::setPost(PostModel post)
{
    // The card's row first, so that the thread's rows come in under a card of its full
    // height; a reload changes the row in place and the card keeps its place.
    if (m_postRow->count() == 1 && m_postRow->find(postKey(post)))
        m_postRow->insertOrReplace(post);
    else
        m_postRow->resetItems({post}, false);
    // The thread keeps this function for later unfolding. Capturing this is sound because the
    // thread is the cubit's child and does not outlive it.
    m_thread->setComments(post.comments.value_or(QList<CommentModel>()),
                          [this](const CommentModel &c) { return isMine(c); });
    // Announced here as well, because the constructor listens for changed and removed rows, not
    // for a list that is filled anew.
    emit postChanged();
    emit composerChanged();
}

void SinglePostCubit::open(int postId, const QVariant &)
{
    runDetached(initSinglePost(postId), "initSinglePost");
}

void SinglePostCubit::refresh()
{
    runDetached(refreshSinglePost(), "refreshSinglePost");
}

void SinglePostCubit::pull(qreal position)
{
    if (paging::isPulledToRefresh(position))
        refresh();
}

// The server gives the author's id as a number and the current user holds it as text, so they are
// compared as text. A comment without an author id is nobody's own.
bool SinglePostCubit::isMine(const CommentModel &comment) const
{
    return comment.user && comment.user->id && QString::number(*comment.user->id) == m_currentUser->id();
}

// The order of the checks matters. A missing or loading post hides the bar; administrators and the
// post's author may then write whatever the settings say. For others the category is asked before
// the post, so a closed category gives OnlyAdmins even when the post itself allows comments.
SinglePostCubit::Composer SinglePostCubit::composer() const
{
    const PostModel *shown = post();
    if (!shown || m_status == LoadStatus::Loading || m_reloading)
        return Composer::Hidden;
    const bool privileged = m_currentUser->isAdmin() || shown->userId == m_currentUser->id();
    if (privileged)
        return Composer::Open;
    // A post without a category counts as one in a closed category.
    if (!shown->category || !shown->category->allowComments)
        return Composer::OnlyAdmins;
    // A missing setting counts as not allowed.
    if (!shown->allowComments.value_or(false))
        return Composer::Disabled;
    return Composer::Open;
}

// Being an administrator is not enough: one of the two permissions is needed as well, and either
// will do.
bool SinglePostCubit::canAttachImage() const
{
    return m_currentUser->isAdmin()
        && (m_currentUser->can(QStringLiteral("community"), QStringLiteral("attach_image"))
            || m_currentUser->can(QStringLiteral("community"), QStringLiteral("attach_video")));
}

bool SinglePostCubit::canRecord() const
{
    return m_currentUser->isAdmin() && m_currentUser->can(QStringLiteral("community"), QStringLiteral("attach_audio"));
}

// ---- the composer ----

void SinglePostCubit::setCommentText(const QString &text)
{
    // Setting the same text again sends nothing, so a field that writes back what it has just been
    // given causes no further round.
    if (text == m_commentText)
        return;
    m_commentText = text;
    emit draftChanged();
    emitNew<RenderComment>();
}

QString SinglePostCubit::replyTargetName() const
{
    if (!m_replyTargetId)
        return QString();
    // For an anonymous comment the stored name is passed over, whatever selectComment was given.
    return m_replyTargetAnonymous ? tr("Anonymous") : m_replyTargetName;
}

// Choosing another comment replaces the target. From now on send() makes a reply instead of a
// comment on the post, until the target is dropped.
void SinglePostCubit::selectComment(int commentId, const QString &userName, bool anonymous)
{
    m_replyTargetId = commentId;
    m_replyTargetName = userName;
    m_replyTargetAnonymous = anonymous;
    emit draftChanged();
    emitNew<SelectCommentSuccess>();
}

void SinglePostCubit::unselectComment()
{
    m_replyTargetId.reset();
    m_replyTargetName.clear();
    m_replyTargetAnonymous = false;
    emit draftChanged();
    emitNew<SelectCommentSuccess>();
}

void SinglePostCubit::switchAnonymous()
{
    m_anonymous = !m_anonymous;
    emit draftChanged();
    emitNew<::tamsel::single_post::SwitchAnonymous>();
}

QCoro::Task<void> SinglePostCubit::selectImage()
{
    const auto op = begin();
    // As with the connectivity check, the local pointer keeps the picker alive while the user
    // chooses.
    std::shared_ptr<ImagePicker> picker = m_imagePicker;
    const std::optional<QString> picked = co_await picker->pickImage();
    // Leaving the picker without a choice keeps a file picked earlier.
    if (!picked || picked->isEmpty())
        co_return; // cancelled
    m_pickedFile = *picked;
    emit draftChanged();
    emitNew<::tamsel::single_post::SelectImage>();
}

void SinglePostCubit::pickImage()
{
    runDetached(selectImage(), "selectImage");
}

void SinglePostCubit::removeAttachment()
{
    m_pickedFile.clear();
    emit draftChanged();
    emitNew<::tamsel::single_post::SelectImage>();
}

// Besides answering, this sends the state that tells the user why they may not write, so call it
// just when they really try to send.
bool SinglePostCubit::checkMaySend()
{
    switch (forumSendingBlock(*m_currentUser)) {
    case SendingBlock::None:
        return true;
    case SendingBlock::QuestionnaireMissing:
        emitNew<QuestionnaireMissing>();
        return false;
    case SendingBlock::Muted:
        emitNew<MutedFromForum>(mutedMessage());
        return false;
    }
    return false;
}

QCoro::Task<void> SinglePostCubit::addComment(QString attachmentType)
{
    const auto op = begin();
    // The thread is loaded again only after the server took the comment; the new comment gets its
    // id and place from there.
    if (co_await sendComment(std::nullopt, attachmentType))
        co_await loadPost();
}

QCoro::Task<void> SinglePostCubit::replyToComment(QString attachmentType)
{
    const auto op = begin();
    // Without a chosen comment there is nothing to answer, and the draft is left alone.
    if (!m_replyTargetId)
        co_return;
    if (co_await sendComment(m_replyTargetId, attachmentType))
        co_await loadPost();
}

void SinglePostCubit::send()
{
    // canSend comes first, so a draft that cannot be sent yet does not bring up a message about
    // the user being blocked.
    if (!canSend() || !checkMaySend())
        return;
    if (m_replyTargetId)
        runDetached(replyToComment(), "replyToComment");
    else
        runDetached(addComment(), "addComment");
}

// Sends the draft as a comment on the post, or as a reply when replyTo holds an id. True means
// that the server accepted it. On false the draft is kept, so the user can try again.
QCoro::Task<bool> SinglePostCubit::sendComment(std::optional<int> replyTo, QString attachmentType)
{
    const auto op = begin(m_sending, &SinglePostCubit::sendingChanged);
    // One comment goes at a time, and without a post there is nothing to comment on.
    if (!op || !hasPost())
        co_return false;
    emitNew<AddCommentLoading>();
    // Text and file are copied because the user can go on writing during the request. The copies
    // are what is sent, and they later tell whether the draft has changed.
    const QString text = m_commentText;
    const QString file = m_pickedFile;
    HttpFormData form;
    form.addField(QStringLiteral("comment"), text);
    form.addField(QStringLiteral("anonymous"), m_anonymous ? QStringLiteral("1") : QStringLiteral("0"));
    // For a file at "/a/b/pic.jpg" the name sent is "pic.jpg".
    if (!file.isEmpty()) {
        // The file goes up as it is, under the last segment of its path.
        form.addFile(QStringLiteral("attachment"), file, file.section(QLatin1Char('/'), -1));
        // Callers that name no type are sending the picked picture; sendVoiceMessage passes
        // "audio".
        form.addField(QStringLiteral("attachment_type"), attachmentType.isEmpty() ? QStringLiteral("image") : attachmentType);
    }
    QCoro::Task<NetworkResult<GeneralResponseModel>> call =
        replyTo ? m_repository->replyToComment(std::move(form), *replyTo) : m_repository->addComment(std::move(form), m_postId);
    const auto result = co_await std::move(call);
    if (result.isFailure()) {
        emitNew<AddCommentError>(NetworkExceptions::getErrorMessage(result.error()));
        co_return false;
    }
    // The request can succeed while the server still refuses the comment; the reason is then in
    // its message.
    if (!result.data().status) {
        emitNew<AddCommentError>(result.data().message);
        co_return false;
    }
    // What was written while the comment was on its way stays.
    if (m_commentText == text)
        m_commentText.clear();
    // Compared on its own, apart from the text: a picture chosen in the meantime stays even when
    // the text was cleared.
    if (m_pickedFile == file)
        m_pickedFile.clear();
    emit draftChanged();
    emitNew<AddCommentSuccess>(result.data().message);
    // The target is dropped only if it is still the one just answered. If the user chose another
    // comment during the request, that choice stays.
    if (replyTo && m_replyTargetId == replyTo)
        unselectComment();
    co_return true;
}

// ---- voice comments ----

QCoro::Task<void> SinglePostCubit::recordAudio()
{
    const auto op = begin();
    // Checked here and not left to the page's button, since startRecording can be called from
    // elsewhere.
    if (!canRecord())
        co_return;
    const auto outcome = co_await m_voice->start(Utils::applicationDocumentsPath());
    switch (outcome) {
    case VoiceNoteRecorder::StartOutcome::Started:
        // This flag follows the recording bar, not the recorder. It stays set while a finished
        // recording is being sent, until deleteRecord clears it.
        m_recording = true;
        emit recordingChanged();
        emitNew<StartRecordState>();
        break;
    // The recorder is already taken, so neither the flag nor the page's state changes.
    case VoiceNoteRecorder::StartOutcome::Busy:
        break;
    case VoiceNoteRecorder::StartOutcome::NoMicrophone:
        emitNew<RecorderPermissionsDeniedState>();
        break;
    case VoiceNoteRecorder::StartOutcome::Failed:
        emitNew<RecorderFailedState>();
        break;
    }
}

void SinglePostCubit::startRecording()
{
    runDetached(recordAudio(), "recordAudio");
}

void SinglePostCubit::pauseResumeRecord()
{
    m_voice->pauseResume();
    // The same state is sent for pausing and for going on; it does not tell which of the two
    // happened.
    emitNew<PauseRecordState>();
}

QCoro::Task<void> SinglePostCubit::deleteRecord()
{
    const auto op = begin();
    // After sendVoiceMessage the recording has been finished already, so there may be nothing to
    // discard and just the flag and the bar are reset.
    if (m_voice->isRecording())
        co_await m_voice->discard();
    m_recording = false;
    emit recordingChanged();
    emitNew<StopRecordState>();
}

void SinglePostCubit::dropRecording()
{
    runDetached(deleteRecord(), "deleteRecord");
}

// Finishes the recording, sends it through the ordinary draft, removes its file and closes the
// recording bar.
QCoro::Task<void> SinglePostCubit::sendVoiceMessage()
{
    const auto op = begin();
    // A comment still on its way is checked before the recording is finished. sendComment would
    // refuse this one, and its file is deleted further down, so the recording would be lost.
    if (m_sending || !m_voice->isRecording())
        co_return;
    const QString file = co_await m_voice->finish();
    if (file.isEmpty())
        co_return;
    // A voice comment goes without text. The file is put into the draft because sendComment reads
    // it from there.
    m_commentText.clear();
    m_pickedFile = file;
    emit draftChanged();
    // With no reply target this is a comment on the post itself. It must be awaited to its end,
    // because the file being uploaded is deleted afterwards.
    const bool sent = co_await sendComment(m_replyTargetId, QStringLiteral("audio"));
    // A recording that did not go is not left as the draft's picture.
    if (!sent && m_pickedFile == file) {
        m_pickedFile.clear();
        emit draftChanged();
    }
    // The recording does not stay on the device.
    removeLocalFile(file, "a sent voice comment");
    // Started on its own, so the recording bar closes without waiting for the post to load.
    refresh();
    co_await deleteRecord();
}

void SinglePostCubit::sendRecording()
{
    runDetached(sendVoiceMessage(), "sendVoiceMessage");
}

// ---- actions on a comment ----

QCoro::Task<void> SinglePostCubit::likeComment(int commentId)
{
    const auto op = begin();
    // Without this check a second tap would flip the row again while the first request is open,
    // and taking back a refused like would then leave the wrong state.
    if (m_liking.contains(commentId) || !m_thread->comment(commentId))
        co_return; // a like of this comment is on its way
    m_liking.insert(commentId);
    // The like is shown before the server has answered, so the tap is felt at once.
    m_thread->flipLike(commentId);
    emitNew<LikeCommentLoading>(commentId);
    const auto result = co_await m_repository->likeComment(commentId);
    // Cleared before the outcome is looked at, so that a refused like can be tried again too.
    m_liking.remove(commentId);
    const bool accepted = result.isSuccess() && result.data().status;
    if (accepted) {
        emitNew<LikeCommentSuccess>();
        co_return;
    }
    // Flipping again restores the flag and the count. The error state carries the id, so the page
    // can tell which comment it concerns.
    m_thread->flipLike(commentId);
    emitNew<LikeCommentError>(result.isFailure() ? NetworkExceptions::getErrorMessage(result.error())
                                                 : result.data().message,
                              commentId);
}

void SinglePostCubit::toggleLike(int commentId)
{
    runDetached(likeComment(commentId), "likeComment");
}

void SinglePostCubit::expandReplies(int commentId)
{
    m_thread->expand(commentId);
}

QCoro::Task<void> SinglePostCubit::deleteComment(int commentId)
{
    // The flag covers the whole thread: while one comment is being deleted, a request to delete
    // another is ignored.
    const auto op = begin(m_deleting, &SinglePostCubit::busyChanged);
    if (!op)
        co_return;
    emitNew<DeleteCommentLoading>();
    const auto result = co_await m_repository->deleteComment(commentId);
    if (result.isFailure()) {
        emitNew<DeleteCommentError>(NetworkExceptions::getErrorMessage(result.error()));
        co_return;
    }
    if (!result.data().status) {
        emitNew<DeleteCommentError>(result.data().message);
        co_return;
    }
    // A deleted comment can no longer be answered. With no target chosen the comparison is false
    // and nothing happens.
    if (m_replyTargetId == commentId)
        unselectComment();
    emitNew<DeleteCommentSuccess>(result.data().message);
    co_await loadPost();
}

void SinglePostCubit::removeComment(int commentId)
{
    runDetached(deleteComment(commentId), "deleteComment");
}

// The edit uses the same text as the composer, so opening the sheet replaces what was written
// there. An id that is not in the thread changes nothing.
void SinglePostCubit::initEditCommentSheet(int commentId)
{
    const CommentModel *comment = m_thread->comment(commentId);
    if (!comment)
        return;
    m_editedCommentId = commentId;
    m_commentText = comment->comment.value_or(QString());
    emit draftChanged();
}

QString SinglePostCubit::editedPicture() const
{
    // While a voice comment goes, the picked file is its recording.
    if (!m_editedCommentId || m_recording)
        return QString();
    // A newly picked picture comes before the one the comment already has.
    if (!m_pickedFile.isEmpty())
        return pickedPicture();
    // An attachment without a type counts as a picture here.
    const CommentModel *comment = m_thread->comment(*m_editedCommentId);
    // A voice comment's recording is no picture.
    if (!comment || comment->attachementType.value_or(QStringLiteral("image")) != QLatin1String("image"))
        return QString();
    return comment->attachement.value_or(QString());
}

QCoro::Task<void> SinglePostCubit::editComment()
{
    const auto op = begin(m_editing, &SinglePostCubit::busyChanged);
    // Text of nothing but spaces is refused. Otherwise the text is sent as written, with its outer
    // spaces.
    if (!op || !m_editedCommentId || m_commentText.trimmed().isEmpty())
        co_return;
    // Copied, because another comment's sheet may be opened while this request runs.
    const int commentId = *m_editedCommentId;
    emitNew<EditCommentLoading>();
    HttpFormData form;
    form.addField(QStringLiteral("comment"), m_commentText);
    // Asks the server to treat the form as a PUT, an update of the existing comment.
    form.addField(QStringLiteral("_method"), QStringLiteral("PUT"));
    const auto result = co_await m_repository->editComment(std::move(form), commentId);
    if (result.isFailure()) {
        emitNew<EditCommentError>(NetworkExceptions::getErrorMessage(result.error()));
        co_return;
    }
    if (!result.data().status) {
        emitNew<EditCommentError>(result.data().message);
        co_return;
    }
    // The edit ends here, after success. A failure returns earlier and keeps both the id and the
    // text, so saving can be tried again.
    m_editedCommentId.reset();
    m_commentText.clear();
    emit draftChanged();
    emitNew<EditCommentSuccess>(result.data().message);
    co_await loadPost();
}

void SinglePostCubit::saveEdit()
{
    runDetached(editComment(), "editComment");
}

// isPinned is how the comment stands now, and the request asks for the opposite. It goes through
// the same call as an edit, with the pinned field in place of the text.
QCoro::Task<void> SinglePostCubit::pinComment(int commentId, bool isPinned)
{
    const auto op = begin(m_pinning, &SinglePostCubit::busyChanged);
    if (!op)
        co_return;
    emitNew<PinCommentLoading>();
    HttpFormData form;
    // A pinned comment sends "0" and is released; one that is not pinned sends "1".
    form.addField(QStringLiteral("pinned"), isPinned ? QStringLiteral("0") : QStringLiteral("1"));
    form.addField(QStringLiteral("_method"), QStringLiteral("PUT"));
    const auto result = co_await m_repository->editComment(std::move(form), commentId);
    if (result.isFailure()) {
        emitNew<PinCommentError>(NetworkExceptions::getErrorMessage(result.error()));
        co_return;
    }
    if (!result.data().status) {
        emitNew<PinCommentError>(result.data().message);
        co_return;
    }
    emitNew<PinCommentSuccess>(result.data().message);
    // Pinning changes the order of the thread, so it is loaded again instead of changing one row.
    co_await loadPost();
}

void SinglePostCubit::togglePin(int commentId)
{
    const CommentRow *row = m_thread->find(commentId);
    // Administrators pin comments, not replies.
    if (!row || row->isReply || !m_currentUser->isAdmin())
        return;
    runDetached(pinComment(commentId, row->comment.pinnedAt.has_value()), "pinComment");
}

QStringList SinglePostCubit::reportReasons() const
{
    return post_rules::reportReasons();
}

void SinglePostCubit::selectReportReason(const QString &reason)
{
    if (reason == m_reportReason)
        return;
    m_reportReason = reason;
    emit reportReasonChanged();
    emitNew<::tamsel::single_post::SelectReportReason>();
}

QCoro::Task<void> SinglePostCubit::reportComment(int commentId)
{
    const auto op = begin(m_reporting, &SinglePostCubit::busyChanged);
    if (!op)
        co_return;
    // Checked before the loading state is sent, so the page does not show progress for a report
    // that is not going out.
    if (m_reportReason.isEmpty()) {
        emitNew<ReportReasonMissing>();
        co_return;
    }
    emitNew<ReportCommentLoading>();
    QJsonObject body;
    body.insert(QStringLiteral("reason"), m_reportReason);
    const auto result = co_await m_repository->reportComment(std::move(body), commentId);
    if (result.isFailure()) {
        emitNew<ReportCommentError>(NetworkExceptions::getErrorMessage(result.error()));
        co_return;
    }
    if (!result.data().status) {
        emitNew<ReportCommentError>(result.data().message);
        co_return;
    }
    // No reload follows, unlike after an edit or a pin: nothing in the thread is changed here by a
    // report.
    emitNew<ReportCommentSuccess>(result.data().message);
}

void SinglePostCubit::report(int commentId)
{
    runDetached(reportComment(commentId), "reportComment");
}

void SinglePostCubit::copyComment(int commentId) const
{
    const CommentModel *comment = m_thread->comment(commentId);
    // A comment that has left the thread in the meantime copies an empty text.
    m_clipboard->copyText(comment ? comment->comment.value_or(QString()) : QString());
}

std::optional<ForumUserArgs> SinglePostCubit::authorPageOf(int commentId) const
{
    const CommentModel *comment = m_thread->comment(commentId);
    // Without an author id there is no page to open, and the caller gets no arguments.
    if (!comment || !comment->user || !comment->user->id)
        return std::nullopt;
    ForumUserArgs args;
    args.userId = QString::number(*comment->user->id);
    // The anonymous flag is lifted for administrators: for them the author of an anonymous comment
    // opens as an ordinary member page, with its lists.
    args.isAnonymous = comment->anonymous.value_or(false) && !m_currentUser->isAdmin();
    return args;
}

// Tells the page which entries a comment's menu offers this user. An id that is no longer in the
// thread gives an empty map. Editing is for one's own comments, deleting also for those with the
// permission, pinning for administrators on comments that are not replies, and reporting for other
// people's comments when the user is no administrator.
QVariantMap SinglePostCubit::menuFor(int commentId) const
{
    const CommentRow *row = m_thread->find(commentId);
    if (!row)
        return {};
    const bool admin = m_currentUser->isAdmin();
    return {
        {QStringLiteral("text"), row->comment.comment.value_or(QString())},
        {QStringLiteral("mine"), row->mine},
        {QStringLiteral("pin"), admin && !row->isReply},
        {QStringLiteral("pinned"), row->comment.pinnedAt.has_value()},
        {QStringLiteral("edit"), row->mine},
        {QStringLiteral("delete"), row->mine || m_currentUser->can(QStringLiteral("community.comment"), QStringLiteral("delete"))},
        {QStringLiteral("report"), !row->mine && !admin},
    };
}

} // namespace tamsel
