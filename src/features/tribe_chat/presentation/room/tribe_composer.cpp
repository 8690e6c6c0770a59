/*
 * Holds the draft of a tribe room's send bar: the stored text with its mention markup, a picked
 * picture and the voice recorder. The field sends its shown text to `edited`, which carries the
 * change into the stored text and hands back what to display and where the caret goes. Text
 * changes pass through `setText`, which then updates the member list and record button states from
 * the new text. Sending goes out through a callback, and the draft is emptied when the room
 * signals `sent`, so a failed send leaves it in place.
 */
#include "features/tribe_chat/presentation/room/tribe_composer.h"

#include "core/bloc/run_detached.h"
#include "core/platform/image_picker/image_picker.h"
#include "core/utilities/toast_service.h"
#include "core/utilities/utils.h"
#include "shared/account/current_user.h"
#include "shared/tribe_chat/chat_room.h"
#include "shared/tribe_chat/mention_markup.h"
#include "shared/tribes/tribe_store.h"

#include <QStandardPaths>
#include <QUrl>

namespace tamsel {

namespace {

// The field's view of the draft: the text with each mention shown as "@" and the first name.
QVariantMap composerFieldValue(const QString &stored, int cursor)
{
    return {{QStringLiteral("display"), mention::displayText(stored)}, {QStringLiteral("cursor"), cursor}};
}

} // namespace

// The room is kept by reference and must outlive the composer. The voice composer is given
// `m_toasts` because the `toasts` parameter has already been moved from, so that member has to be
// initialised before `m_voice`.
TribeComposer::TribeComposer(ChatRoom &room, const HeldTribe &tribe, std::shared_ptr<CurrentUser> user,
                             std::shared_ptr<ToastService> toasts, TribeComposerInputs composerInputs, SendText sendText,
                             TribeVoiceComposer::Send sendVoice, std::function<Cubit::Operation()> keep,
                             std::function<bool()> closed, std::function<void(StatePtr)> report, LoadMembers loadMembers,
                             QObject *parent)
    : QObject(parent),
      m_room(room),
      m_tribe(tribe),
      m_user(std::move(user)),
      m_toasts(std::move(toasts)),
      m_picker(std::move(composerInputs.picker)),
      m_sendText(std::move(sendText)),
      m_keep(std::move(keep)),
      m_closed(std::move(closed)),
      m_report(std::move(report)),
      m_loadMembers(std::move(loadMembers)),
      m_voice(std::make_unique<TribeVoiceComposer>(
          std::move(composerInputs.permission), std::move(composerInputs.makeRecorder), std::move(sendVoice),
          QStandardPaths::writableLocation(QStandardPaths::TempLocation) + QStringLiteral("/tribe_voice_messages"), m_toasts))
{
    // Connected before any view: the draft is empty by the time the view hears of the send.
    connect(&m_room, &ChatRoom::sent, this, &TribeComposer::clear);
    // `recordsVoice` is computed on each call from the text, the picture, the tribe's rights and
    // the user, so a change in one of them has to announce the button again.
    for (auto changed : {&TribeComposer::textChanged, &TribeComposer::pictureChanged, &TribeComposer::roomChanged})
        connect(this, changed, this, &TribeComposer::voiceButtonChanged);
    if (m_user)
        connect(m_user.get(), &CurrentUser::profileChanged, this, &TribeComposer::voiceButtonChanged);
    // The voice message's steps are the holder's events too.
    using namespace tribe_chat;
    connect(m_voice.get(), &TribeVoiceComposer::recordingStarted, this, [this] { m_report(std::make_shared<const StartTribeRecordState>()); });
    connect(m_voice.get(), &TribeVoiceComposer::recordingStopped, this, [this] { m_report(std::make_shared<const StopTribeRecordState>()); });
    connect(m_voice.get(), &TribeVoiceComposer::microphoneRefused, this, [this] {
        m_report(std::make_shared<const RecorderPermissionsDeniedState>());
    });
}

TribeComposer::~TribeComposer() = default;

// Finds the edit by comparing the old and new shown texts from both ends. Shortening "hello" to
// "helo" gives prefix 3 and suffix 1, so the stored text becomes "hel" + "" + "o" and the caret
// lands at 4 - 1 = 3.
QVariantMap TribeComposer::edited(const QString &display, int)
{
    const QString before = m_text;
    const QString shown = mention::displayText(before);
    // The changed span of the shown text, carried over to the stored text (same positions).
    int prefix = 0;
    while (prefix < shown.size() && prefix < display.size() && shown.at(prefix) == display.at(prefix))
        ++prefix;
    int suffix = 0;
    // Both bounds subtract the prefix so that no character is counted twice: for "aa" becoming
    // "aaa" the prefix is 2 and the suffix must stay 0, which leaves the one added "a" as the
    // change.
    while (suffix < shown.size() - prefix && suffix < display.size() - prefix
           && shown.at(shown.size() - 1 - suffix) == display.at(display.size() - 1 - suffix))
        ++suffix;
    const QString after = before.left(prefix) + display.mid(prefix, display.size() - prefix - suffix) + before.right(suffix);
    // The caret follows the edit (the field's own may not have moved yet).
    const int caret = int(display.size()) - suffix;
    const mention::EditValue value = mention::applyEdit({before, int(shown.size()), int(shown.size())},
                                                        {after, caret, caret});
    setText(value.text);
    return composerFieldValue(m_text, value.selectionBase);
}

QVariantMap TribeComposer::caretMoved(const QString &display, int base, int extent) const
{
    mention::EditValue value{m_text, base, extent};
    // Positions are adjusted only while the field shows the current draft; with other text they
    // would refer to different characters, so they go back unchanged.
    if (display == mention::displayText(m_text))
        value = mention::keepCaretOutside(value);
    return {{QStringLiteral("base"), value.selectionBase}, {QStringLiteral("extent"), value.selectionExtent}};
}

// An equal text stops here, so writing the same draft back emits nothing and does not run
// `followText` again.
void TribeComposer::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    emit textChanged();
    followText();
}

// The member list is open exactly while the draft ends with "@": "hi @" opens it and "hi @a"
// closes it. Flags are set before their signals and reports go out, so listeners read the new
// value.
void TribeComposer::followText()
{
    using namespace tribe_chat;
    const bool endsWithAt = m_text.endsWith(QLatin1Char('@'));
    if (endsWithAt != m_showMemberList) {
        m_showMemberList = endsWithAt;
        emit memberListChanged();
        m_report(std::make_shared<const SwitchTaggable>());
        runDetached(fillTaggable(), "tribe room taggable members");
    }
    const bool empty = m_text.isEmpty();
    if (empty != m_showRecordButton) {
        m_showRecordButton = empty;
        m_report(std::make_shared<const SwitchShowRecordButton>());
    }
}

// Runs each time the member list opens or closes. If the tribe has no members yet, they are loaded
// first.
QCoro::Task<void> TribeComposer::fillTaggable()
{
    const auto op = m_keep();
    if (!hasMembers() && m_loadMembers) {
        QCoro::Task<void> loading = m_loadMembers();
        co_await std::move(loading);
        // The room may have closed during the wait. The check for an already filled list also
        // comes after it, so of two overlapping calls only the first to resume fills the list.
        if (m_closed())
            co_return;
    }
    // Filled once, from the members the room knew then: a member who joins later is offered
    // once the room is opened again.
    if (!m_taggable.isEmpty())
        co_return;
    const QString me = m_room.currentUserId();
    for (const TribeMember &m : m_tribe.members()) {
        // The user is left out of their own suggestions; a missing name or picture becomes an
        // empty string.
        const QString userId = m.userId.value_or(QString());
        if (userId == me)
            continue;
        const QString firstName = m.user ? m.user->firstName.value_or(QString()) : QString();
        m_taggable.append(QVariantMap{{QStringLiteral("userId"), userId},
                                      {QStringLiteral("firstName"), firstName},
                                      {QStringLiteral("picture"), m.memberImage.value_or(QString())},
                                      {QStringLiteral("markup"), mention::markup(firstName, m.user ? m.user->userName : std::nullopt)}});
    }
    emit taggableChanged();
    m_report(std::make_shared<const tribe_chat::SetTaggableMembers>());
}

// Swaps the trailing "@" for the chosen member's markup. An index outside the list leaves the
// draft alone and returns it with the caret at the end.
QVariantMap TribeComposer::addTag(int memberIndex)
{
    if (memberIndex < 0 || memberIndex >= m_taggable.size())
        return composerFieldValue(m_text, int(m_text.size()));
    QString text = m_text;
    if (text.endsWith(QLatin1Char('@')))
        text.chop(1); // the "@" that opened the list
    // The closing space separates the mention from what is typed next, and since the draft no
    // longer ends with "@", `followText` closes the list.
    setText(text + m_taggable.at(memberIndex).toMap().value(QStringLiteral("markup")).toString() + QLatin1Char(' '));
    emit focusRequested();
    return composerFieldValue(m_text, int(m_text.size()));
}

bool TribeComposer::hasMembers() const
{
    return !m_tribe.members().isEmpty();
}

// Blank text goes out only with a picture. The text is passed on untrimmed, and the draft is not
// cleared here but on the room's `sent`.
void TribeComposer::send()
{
    if (m_room.sending())
        return;
    if (m_text.trimmed().isEmpty() && !m_pickedImage)
        return;
    m_sendText(m_text);
}

void TribeComposer::clear()
{
    // The picture goes first, so listeners to the text change already find both gone. When only a
    // picture was sent the text is already empty and `setText` does nothing.
    m_pickedImage.reset();
    emit pictureChanged();
    setText(QString());
}

void TribeComposer::pickImage(const QString &path)
{
    // An empty path never clears the current picture; that is left to `removeImage`.
    if (path.isEmpty())
        return;
    m_pickedImage = path;
    emit pictureChanged();
    m_report(std::make_shared<const tribe_chat::SelectImage>());
}

void TribeComposer::removeImage()
{
    m_pickedImage.reset();
    emit pictureChanged();
    m_report(std::make_shared<const tribe_chat::SelectImage>());
}

void TribeComposer::selectImage()
{
    runDetached(chooseImage(), "tribe room picture");
}

QCoro::Task<void> TribeComposer::chooseImage()
{
    const auto op = m_keep(); // the room, and this part of it, stay while the picker is open
    const std::shared_ptr<ImagePicker> picker = m_picker; // held while the user is choosing
    if (!picker)
        co_return;
    const std::optional<QString> path = co_await picker->pickImage();
    // The room can close while the picker is open. In that case, or without a path or with a file
    // that `Utils::isValidMedia` rejects, an earlier picture stays as it was.
    if (m_closed() || !path || !Utils::isValidMedia(*path))
        co_return;
    pickImage(*path);
}

QString TribeComposer::pickedImageUrl() const
{
    return m_pickedImage ? QUrl::fromLocalFile(*m_pickedImage).toString() : QString();
}

bool TribeComposer::canSendImages() const
{
    return m_tribe.rights().canSendImageMessages;
}

// True when the button should record instead of send. Text or a picture rules it out, even a
// single space; otherwise the right to send voice messages, being an admin or leading the tribe is
// each enough.
bool TribeComposer::recordsVoice() const
{
    if (!m_text.isEmpty() || m_pickedImage)
        return false;
    return m_tribe.rights().canSendVoiceMessage || (m_user && m_user->isAdmin()) || m_tribe.isLeader(m_room.currentUserId());
}

// The mute check comes before the choice, so it holds back recordings as well as messages.
void TribeComposer::sendPressed()
{
    if (m_user && m_user->muted()) {
        m_toasts->show(tr("You have been muted from tribe your mute ends at")
                           + QLatin1Char(' ') + Utils::getUnMuteDateString(),
                       ToastStates::info);
        return;
    }
    if (recordsVoice())
        m_voice->start();
    else
        send();
}

// Leaves the text and picture untouched; a member load or picker still waiting stops by itself
// once `m_closed` returns true.
void TribeComposer::close()
{
    m_voice->remove(); // leaving the room drops a recording under way and frees the microphone
}

} // namespace tamsel
