import QtQuick
import QtQuick.Controls
import Tamsel

// A message's options: reply, copy, the author's actions, editing the pin of one's own pinned
// message, pin or unpin, and a quick reaction; each entry only as the room offers it
// (messageOptions). `roomActions` opens the room page's pin dialog and member sheet.
Menu {
    id: root
    property SingleTribeCubit cubit
    property string messageId
    property var roomActions: null
    // {reactions, copy, settings, edit, pin, unpin}, read when the menu opens.
    property var options: ({})
    onAboutToShow: options = cubit ? cubit.messageOptions(messageId) : ({})

    PopupAccessibleName { popup: root; name: L.t("Message options", "خيارات الرسالة") }

    MenuItem {
        objectName: "replyOption"
        text: L.t("Reply", "رد")
        onTriggered: root.cubit.selectReply(root.messageId)
    }
    MenuItem {
        objectName: "copyOption"
        visible: root.options.copy === true
        height: visible ? implicitHeight : 0
        text: L.t("Copy", "نسخ")
        onTriggered: root.cubit.copyMessage(root.messageId)
    }
    MenuItem {
        objectName: "settingsOption"
        visible: root.options.settings === true && root.roomActions !== null
        height: visible ? implicitHeight : 0
        text: L.t("Settings", "الإعدادات")
        onTriggered: root.roomActions.openMember(root.options.authorId, root.options.authorName, root.messageId)
    }
    MenuItem {
        objectName: "editPinOption"
        visible: root.options.edit === true && root.roomActions !== null
        height: visible ? implicitHeight : 0
        text: L.t("Edit", "تعديل")
        onTriggered: root.roomActions.openPin(root.messageId, true)
    }
    MenuItem {
        objectName: "pinOption"
        visible: root.options.pin === true || root.options.unpin === true
        height: visible ? implicitHeight : 0
        text: root.options.unpin === true ? L.t("Unpin", "إلغاء التثبيت") : L.t("Pin", "تثبيت")
        onTriggered: {
            if (root.options.unpin === true || root.roomActions === null)
                root.cubit.togglePin(root.messageId)
            else
                root.roomActions.openPin(root.messageId, false)
        }
    }
    Row {
        padding: 8
        spacing: 6
        Repeater {
            model: root.cubit ? root.cubit.shortlistEmojis() : []
            delegate: Text {
                required property string modelData
                text: modelData
                font.pixelSize: 20
                Accessible.role: Accessible.Button
                Accessible.name: modelData
                TapHandler {
                    onTapped: {
                        root.cubit.react(root.messageId, parent.modelData)
                        root.close()
                    }
                }
            }
        }
    }
}
