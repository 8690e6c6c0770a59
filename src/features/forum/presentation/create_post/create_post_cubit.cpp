/*
 * Holds the form for writing or editing a forum post, checks it and sends it. open() fills the
 * fields from an existing post, the setters change them one by one, and formChanged tells the view
 * to read them again. The chosen category supplies the length limits, the right to attach, and
 * whether a post is reviewed or refused; an admin is exempt from all of these. submit() runs the
 * checks in order, builds the request from the members and ends in a state that tells the view
 * what happened. setCategories() has to come before open(), since an edited post's category is
 * looked up in that list.
 */
#include "features/forum/presentation/create_post/create_post_cubit.h"

#include "core/logging/app_log.h"
#include "core/network/network_exceptions.h"
#include "core/platform/image_picker/image_picker.h"
#include "core/utilities/app_date_formatter.h"
#include "core/utilities/utils.h"
#include "features/forum/data/repo/forum_repository.h"
#include "shared/community/post_rules.h"
#include "shared/account/current_user.h"

#include <QFileInfo>
#include <QJsonObject>

#include <algorithm>
#include <array>

namespace tamsel {

using namespace create_post;

CreatePostCubit::CreatePostCubit(std::shared_ptr<ForumRepository> repository, std::shared_ptr<CurrentUser> currentUser,
                                 std::shared_ptr<ImagePicker> imagePicker)
    : Cubit(std::make_shared<const CreatePostInitial>())
    , m_repository(std::move(repository))
    , m_currentUser(std::move(currentUser))
    , m_imagePicker(std::move(imagePicker))
{
    // isAdmin() is read live from the user, so a profile change can alter the limits and the right
    // to attach.
    connect(m_currentUser.get(), &CurrentUser::profileChanged, this, &CreatePostCubit::formChanged);
}

CreatePostCubit::~CreatePostCubit() = default;

bool CreatePostCubit::isAdmin() const
{
    return m_currentUser->isAdmin();
}

void CreatePostCubit::setCategories(QList<PostCategory> categories)
{
    m_categories = std::move(categories);
    emit formChanged();
}

void CreatePostCubit::initUpdateForm(const PostModel &post)
{
    m_editedPost = post;
    m_content = post.content.value_or(QStringLiteral(" "));
    m_link = post.link.value_or(QString());
    m_linkTitle = post.linkTitle.value_or(QString());
    m_anonymous = post.anonymous.value_or(false);
    m_hashtags = post.hashtags.join(QLatin1Char(' '));
    m_category.reset();
    // A post without a category gives -1, and the test for a non-negative id keeps that from
    // matching a listed category that also lacks an id. With no match m_category stays empty, and
    // submit() stops at NoCategorySelected.
    const int categoryId = post.category ? post.category->id.value_or(-1) : -1;
    for (const PostCategory &category : std::as_const(m_categories)) {
        if (category.id.value_or(-1) == categoryId && categoryId >= 0) {
            m_category = category;
            break;
        }
    }
    emit formChanged();
    emitNew<RenderPost>();
}

// Accepts a JSON object or a non-empty map; anything else leaves the form as it was.
void CreatePostCubit::open(const QVariant &editedPost)
{
    QJsonObject post;
    if (editedPost.typeId() == QMetaType::QJsonObject)
        post = editedPost.toJsonObject();
    else if (editedPost.canConvert<QVariantMap>() && !editedPost.toMap().isEmpty())
        post = QJsonObject::fromVariantMap(editedPost.toMap());
    if (!post.isEmpty()) {
        try {
            // fromJson() is evaluated before initUpdateForm() is entered, so a post that cannot be
            // parsed changes no field.
            initUpdateForm(PostModel::fromJson(post));
        } catch (const std::exception &e) {
            qCWarning(lcNet) << "The post to edit could not be read:" << e.what();
        }
    }
}

void CreatePostCubit::selectCategory(int categoryId)
{
    if (isEdit())
        return; // an edited post keeps its category
    for (const PostCategory &category : std::as_const(m_categories)) {
        if (category.id.value_or(-1) == categoryId) {
            m_category = category;
            emit formChanged();
            emitNew<SelectCategory>();
            return;
        }
    }
}

void CreatePostCubit::switchAnonymous()
{
    m_anonymous = !m_anonymous;
    emit formChanged();
    emitNew<RenderPost>();
}

void CreatePostCubit::setContent(const QString &content)
{
    // Setting the same text again emits nothing, which ends the cycle when a field writes its text
    // back on formChanged.
    if (content == m_content)
        return;
    m_content = content;
    emit formChanged();
    emitNew<RenderPost>();
}

QCoro::Task<void> CreatePostCubit::selectAttachment()
{
    const auto op = begin();
    // The local copy lives in the coroutine frame and keeps the picker alive while the user is
    // choosing.
    std::shared_ptr<ImagePicker> picker = m_imagePicker;
    const std::optional<QString> picked = co_await picker->pickMedia();
    if (!picked || picked->isEmpty())
        co_return; // cancelled
    acceptAttachment(*picked);
}

void CreatePostCubit::pickAttachment()
{
    runDetached(selectAttachment(), "selectAttachment");
}

void CreatePostCubit::acceptAttachment(const QString &path)
{
    if (!Utils::isValidMedia(path)) {
        emitNew<InvalidFileExtension>();
        return; // the previous attachment stays
    }
    m_attachment = path;
    emit formChanged();
    emitNew<SelectImage>();
}

void CreatePostCubit::removeAttachment()
{
    m_attachment.clear();
    emit formChanged();
    emitNew<SelectImage>();
}

bool CreatePostCubit::attachmentIsVideo() const
{
    return !m_attachment.isEmpty() && Utils::isVideo(m_attachment);
}

// The edited post's own attachment is offered only while no new file is picked; removing the new
// file brings it back.
QString CreatePostCubit::currentAttachment() const
{
    if (!m_attachment.isEmpty() || !m_editedPost)
        return QString();
    return m_editedPost->attachement.value_or(QString());
}

// A post that names no attachment type counts as an image.
bool CreatePostCubit::currentAttachmentIsVideo() const
{
    return m_editedPost && m_editedPost->attachementType.value_or(QStringLiteral("image")) == QLatin1String("video");
}

bool CreatePostCubit::canAttach() const
{
    return isAdmin() || (m_category && m_category->allowAttachments);
}

// A limit of zero or less means no limit, the same rule lengthErrorFor() applies.
std::optional<int> CreatePostCubit::maxLength() const
{
    if (!m_category || !m_category->maxContentLength || *m_category->maxContentLength <= 0)
        return std::nullopt;
    return m_category->maxContentLength;
}

// Both limits are inclusive: with 10 and 500, lengths 10 and 500 pass while 9 and 501 fail. A
// missing minimum is 0, so without a category every length passes.
QString CreatePostCubit::lengthErrorFor(const QString &content, const std::optional<PostCategory> &category, bool admin)
{
    if (admin)
        return QString();
    const int min = category ? category->minContentLength.value_or(0) : 0;
    const std::optional<int> max = category && category->maxContentLength && *category->maxContentLength > 0
        ? category->maxContentLength
        : std::nullopt;
    // An emoji outside the basic plane therefore counts as two.
    const qsizetype n = content.size(); // UTF-16 code units, spaces and line breaks included
    if (n < min)
        return tr("The post must be at least %1 characters long").arg(min);
    if (max && n > *max)
        return tr("The post must be at most %1 characters long").arg(*max);
    return QString();
}

QString CreatePostCubit::lengthError() const
{
    return lengthErrorFor(m_content, m_category, isAdmin());
}

bool CreatePostCubit::showLengthCounter() const
{
    return !isAdmin();
}

// Twelve characters read "12/500" under a limit of 500, and "12" without one.
QString CreatePostCubit::lengthCounter() const
{
    const std::optional<int> max = maxLength();
    const QString n = QString::number(m_content.size());
    return max ? n + QLatin1Char('/') + QString::number(*max) : n;
}

bool CreatePostCubit::lengthExceeded() const
{
    const std::optional<int> max = maxLength();
    return max && m_content.size() > *max;
}

bool CreatePostCubit::hasChanges() const
{
    return !m_attachment.isEmpty() || !m_link.isEmpty() || !m_content.isEmpty();
}

QVariantList CreatePostCubit::categories() const
{
    QVariantList list;
    for (const PostCategory &c : m_categories) {
        const int id = c.id.value_or(-1);
        if (id < 0)
            continue; // the feed's "All" tab is not a category
        list.append(QVariantMap{
            {QStringLiteral("id"), id},
            {QStringLiteral("name"), c.name.value_or(QString())},
            {QStringLiteral("icon"), c.icon.value_or(QString())},
            {QStringLiteral("textColor"), Utils::getColorFromHex(c.textColor)},
            {QStringLiteral("backgroundColor"), Utils::getColorFromHex(c.backgroundColor)},
            {QStringLiteral("selected"), id == categoryId()},
        });
    }
    return list;
}

QString CreatePostCubit::categoryDescription() const
{
    return m_category ? m_category->description.value_or(QString()) : QString();
}

QColor CreatePostCubit::categoryTextColor() const
{
    return m_category ? Utils::getColorFromHex(m_category->textColor) : QColor();
}

QColor CreatePostCubit::categoryBackgroundColor() const
{
    return m_category ? Utils::getColorFromHex(m_category->backgroundColor) : QColor();
}

// Must run before submit() first suspends: the fields come from the live members, and
// attachmentIsVideo() looks at m_attachment, not at the path passed in, so the two have to name
// the same file.
HttpFormData CreatePostCubit::buildForm(const QString &attachmentPath) const
{
    HttpFormData form;
    form.addField(QStringLiteral("title"), QStringLiteral("title"));
    form.addField(QStringLiteral("anonymous"), m_anonymous ? QStringLiteral("1") : QStringLiteral("0"));
    form.addField(QStringLiteral("content"), m_content);
    // Only an edit sends the link fields, so the values loaded from the post go back with it.
    if (isEdit()) {
        form.addField(QStringLiteral("link"), m_link);
        form.addField(QStringLiteral("link_title"), m_linkTitle);
    }
    if (m_category && m_category->id)
        form.addField(QStringLiteral("category_id"), QString::number(*m_category->id));
    for (const QString &tag : post_rules::inlineHashtags(m_content))
        form.addField(QStringLiteral("inline_hashtags[]"), tag);
    for (const QString &tag : post_rules::hashtagFieldEntries(m_hashtags))
        form.addField(QStringLiteral("hashtags[]"), tag);
    if (!attachmentPath.isEmpty()) {
        form.addFile(QStringLiteral("attachment"), attachmentPath, QFileInfo(attachmentPath).fileName());
        form.addField(QStringLiteral("attachment_type"), attachmentIsVideo() ? QStringLiteral("video") : QStringLiteral("image"));
    }
    return form;
}

QCoro::Task<void> CreatePostCubit::submit()
{
    const auto op = begin(m_submitting, &CreatePostCubit::submittingChanged);
    if (!op || !canSend())
        co_return;
    // The category comes before the length check, which would find no limits without one.
    if (!m_category) {
        emitNew<NoCategorySelected>();
        co_return;
    }
    m_bodyError = lengthError();
    // Emitted for an empty error too, so a message left by an earlier attempt disappears.
    emit formChanged();
    if (!m_bodyError.isEmpty())
        co_return; // shown under the field
    // A closed category stops new posts only; an edit of a post already in it goes through.
    if (!isEdit() && !m_category->activated && !isAdmin()) {
        emitNew<ClosedCategory>();
        co_return;
    }
    // The id and the review flag are taken before the request, so a category change during the
    // wait cannot alter what is reported afterwards.
    const int categoryId = m_category->id.value_or(-2);
    const bool forReview = !m_category->autoApprove && !isAdmin();
    // The picked file goes up as it is, under its own name.
    const QString attachmentPath = m_attachment;
    emitNew<CreatePostLoading>();
    if (isEdit()) {
        const auto result = co_await m_repository->editPost(buildForm(attachmentPath), m_editedPost->id.value_or(-1));
        if (result.isFailure()) {
            emitNew<CreatePostError>(NetworkExceptions::getErrorMessage(result.error()));
        } else if (!result.data().status) {
            emitNew<CreatePostError>(result.data().message);
        } else {
            // Set before CreatePostSuccess is emitted, so whoever handles that state already reads
            // the right review flag.
            m_sentForReview = forReview;
            emit formChanged();
            if (m_onPosted)
                m_onPosted(categoryId);
            emitNew<CreatePostSuccess>(result.data().message);
        }
        co_return;
    }
    const auto result = co_await m_repository->createPost(buildForm(attachmentPath));
    if (result.isFailure()) {
        emitNew<CreatePostError>(NetworkExceptions::getErrorMessage(result.error()));
        co_return;
    }
    const CreatePostResponse &answer = result.data();
    if (!answer.success) {
        emitNew<CreatePostError>(answer.message);
        co_return;
    }
    // A successful answer can still mean the post was not taken: posted set to false leads to
    // PostingClosed with the next allowed time. A missing flag counts as posted.
    if (answer.data && answer.data->posted.has_value() && !*answer.data->posted) {
        emitNew<PostingClosed>(answer.data->nextPostAt);
        co_return;
    }
    m_sentForReview = forReview;
    emit formChanged();
    if (m_onPosted)
        m_onPosted(categoryId);
    emitNew<CreatePostSuccess>(answer.message);
}

// Days, hours and minutes are each raised to at least 0, so {0, -3, -20} becomes {0, 0, 0}.
QVariantList CreatePostCubit::timeUntil(const QString &isoTime)
{
    const std::array<int, 3> dhm = AppDateFormatter::getDateDifferenceInDHM(isoTime);
    return {std::max(0, dhm[0]), std::max(0, dhm[1]), std::max(0, dhm[2])};
}

void CreatePostCubit::send()
{
    runDetached(submit(), "createPost");
}

} // namespace tamsel
