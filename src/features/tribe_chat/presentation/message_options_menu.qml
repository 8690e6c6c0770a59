import QtQuick
import QtQuick.Controls
import Tamsel

// A message's options: reply, a quick reaction, pin or unpin (with the right to pin).
Menu {
    id: root
    property SingleTribeCubit cubit
    property string messageId

    PopupAccessibleName { popup: root; name: L.t("Message options", "خيارات الرسالة") }

    MenuItem {
        objectName: "replyOption"
        text: L.t("Reply", "رد")
        onTriggered: root.cubit.selectReply(root.messageId)
    }
    MenuItem {
        objectName: "pinOption"
        visible: root.cubit !== null && root.cubit.canPin
        height: visible ? implicitHeight : 0
        text: root.cubit !== null && root.cubit.isPinned(root.messageId) ? L.t("Unpin", "إلغاء التثبيت") : L.t("Pin", "تثبيت")
        onTriggered: root.cubit.togglePin(root.messageId)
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
