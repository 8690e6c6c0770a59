#pragma once

#include "core/bloc/bloc_state.h"
#include "core/bloc/cubit.h"
#include "core/controllers/voice_note_recorder.h"
#include "features/tribe_chat/presentation/room/tribe_voice_composer.h"

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

namespace tamsel {

class ChatRoom;
class CurrentUser;
class ImagePicker;
class MicrophonePermission;
class ToastService;
class HeldTribe;

namespace tribe_chat {
// The field's text came to end with "@" or stopped ending with it (the member list).
TAMSEL_SIMPLE_STATE(SwitchTaggable)
// The members a mention can name were filled.
TAMSEL_SIMPLE_STATE(SetTaggableMembers)
// The field became empty or stopped being empty (the microphone or the send arrow).
TAMSEL_SIMPLE_STATE(SwitchShowRecordButton)
// A picture was picked or removed.
TAMSEL_SIMPLE_STATE(SelectImage)
// A voice message is being recorded / the recording panel closed.
TAMSEL_SIMPLE_STATE(StartTribeRecordState)
TAMSEL_SIMPLE_STATE(StopTribeRecordState)
// The microphone was refused (nothing on the screen changes).
TAMSEL_SIMPLE_STATE(RecorderPermissionsDeniedState)
} // namespace tribe_chat

// What the send bar takes from the platform (the module hands it over): the microphone and the
// recorders of voice messages, and the picker of pictures.
struct TribeComposerInputs {
    std::shared_ptr<MicrophonePermission> permission;
    VoiceNoteRecorder::RecorderFactory makeRecorder;
    std::shared_ptr<ImagePicker> picker;
};

// The room's send bar: the text being written with its mention markup, the member list that a
// "@" opens, the picked picture, the voice message, and what the send button does. It keeps
// only the draft: the members, the leader and the user's rights are read from the tribe's
// record, which the room follows in the tribe store and hands over by reference; sending is
// the room's.
class TribeComposer : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the room")
    // The field ends with "@": the member list is open.
    Q_PROPERTY(bool showMemberList READ showMemberList NOTIFY memberListChanged)
    // The tribe has members (the member list opens only then).
    Q_PROPERTY(bool hasMembers READ hasMembers NOTIFY roomChanged)
    // The members a mention can name (everyone but the user), filled once, the first time the
    // list opens: [{userId, firstName, picture, markup}].
    Q_PROPERTY(QVariantList taggableMembers READ taggableMembers NOTIFY taggableChanged)
    // The picked picture as an address for an image ("" when none).
    Q_PROPERTY(QString pickedImageUrl READ pickedImageUrl NOTIFY pictureChanged)
    Q_PROPERTY(bool canSendImages READ canSendImages NOTIFY roomChanged)
    // The send button records a voice message (shows the microphone) instead of sending.
    Q_PROPERTY(bool recordsVoice READ recordsVoice NOTIFY voiceButtonChanged)
    // The voice message of the send bar.
    Q_PROPERTY(tamsel::TribeVoiceComposer *voice READ voice CONSTANT)

public:
    // Starts sending a text (with the picked picture and the room's reply target).
    using SendText = std::function<void(const QString &text)>;
    // Loads the tribe's details (and so its members) to the end.
    using LoadMembers = std::function<QCoro::Task<void>()>;

    // `keep` is the room holder's begin() and `closed` whether it has closed: a picture picked
    // after the room closed is dropped. `sendVoice` sends a finished recording; `report` hands
    // the composer's events to the holder.
    TribeComposer(ChatRoom &room, const HeldTribe &tribe, std::shared_ptr<CurrentUser> user,
                  std::shared_ptr<ToastService> toasts, TribeComposerInputs composerInputs, SendText sendText,
                  TribeVoiceComposer::Send sendVoice, std::function<Cubit::Operation()> keep,
                  std::function<bool()> closed, std::function<void(StatePtr)> report, LoadMembers loadMembers,
                  QObject *parent = nullptr);
    ~TribeComposer() override;

    // The message field. It shows the draft with every mention as "@" and the first name (as
    // long as the markup, so positions match); the composer keeps the text with its markup. An
    // edit gives {display, cursor}: a deletion that touches a mention removes it whole, and the
    // caret never stays inside one. (The caret comes from the edit itself; `cursor` is the
    // field's, which may lag.)
    Q_INVOKABLE QVariantMap edited(const QString &display, int cursor);
    // The field's caret or selection moved to {base, extent} while it shows `display`: an end
    // strictly inside a shown mention goes to the mention's end. Gives {base, extent}; a field
    // whose text is not the composer's yet (an edit on its way) is left as it is.
    Q_INVOKABLE QVariantMap caretMoved(const QString &display, int base, int extent) const;
    // Replaces the "@" that opened the member list with the member's mention and a space.
    Q_INVOKABLE QVariantMap addTag(int memberIndex);
    const QVariantList &taggableMembers() const { return m_taggable; }
    // Sends the draft (markup included), unless the room is sending or there is nothing to send.
    Q_INVOKABLE void send();
    Q_INVOKABLE void pickImage(const QString &path);
    Q_INVOKABLE void removeImage();
    // Picks a picture from the photo library (a file that is not a picture is ignored).
    Q_INVOKABLE void selectImage();
    QCoro::Task<void> chooseImage();
    // The send button: a muted user is told when the mute ends; otherwise it records a voice
    // message (recordsVoice) or sends the draft.
    Q_INVOKABLE void sendPressed();
    // The send bar takes the focus / lets it go.
    void focus() { emit focusRequested(); }
    void unfocus() { emit focusReleased(); }
    // The room closed: a recording under way is dropped and the microphone freed.
    void close();

    const QString &text() const { return m_text; }
    bool showMemberList() const { return m_showMemberList; }
    bool hasMembers() const;
    const std::optional<QString> &pickedImage() const { return m_pickedImage; }
    QString pickedImageUrl() const;
    bool canSendImages() const;
    // The field is empty, no picture is picked, and the user may send voice messages (by the
    // tribe's rights, as an administrator, or as the tribe's leader).
    bool recordsVoice() const;
    TribeVoiceComposer *voice() const { return m_voice.get(); }

signals:
    // The send bar takes the focus (a member was tagged, a message answered).
    void focusRequested();
    void focusReleased();
    void textChanged();
    // A picture was picked or dropped.
    void pictureChanged();
    // The room's details or the user's rights changed (the room signals it).
    void roomChanged();
    void voiceButtonChanged();
    void memberListChanged();
    void taggableChanged();

private:
    // The field's text changed: the member list opens while it ends with "@" (its members
    // filled the first time), and the send button follows whether it is empty.
    void followText();
    QCoro::Task<void> fillTaggable();
    void setText(const QString &text);
    // A message left: the picture's preview goes and the draft empties completely, mentions
    // included.
    void clear();

    ChatRoom &m_room;
    const HeldTribe &m_tribe;
    std::shared_ptr<CurrentUser> m_user;
    std::shared_ptr<ToastService> m_toasts;
    std::shared_ptr<ImagePicker> m_picker;
    SendText m_sendText;
    std::function<Cubit::Operation()> m_keep;
    std::function<bool()> m_closed;
    std::function<void(StatePtr)> m_report;
    LoadMembers m_loadMembers;
    QString m_text; // the field's text with its mention markup
    std::optional<QString> m_pickedImage;
    std::unique_ptr<TribeVoiceComposer> m_voice;
    bool m_showMemberList = false;
    bool m_showRecordButton = true; // the field is empty
    QVariantList m_taggable; // filled once, the first time the list opens
};

} // namespace tamsel
