import QtQuick
import Tamsel

// The universal chat's send bar over the room's pattern: the reply preview above the field,
// the send button beside it.
Item {
    id: root
    property UniversalChatCubit cubit: null

    height: sendColumn.implicitHeight + 16
    Image {
        anchors.fill: parent
        source: Theme.darkMode ? "qrc:/assets/images/tribes_chat_dark_bg.jpg" : "qrc:/assets/images/tribe_bg.png"
        fillMode: Image.PreserveAspectCrop
        sourceSize.width: width * Screen.devicePixelRatio
        asynchronous: true
        Accessible.ignored: true
    }
    Column {
        id: sendColumn
        x: 16
        width: parent.width - 32
        spacing: 6
        SelectedUniversalChatWidget {
            width: parent.width
            visible: root.cubit !== null && root.cubit.room.hasReply
            name: root.cubit ? root.cubit.room.replyName : ""
            onCloseTapped: root.cubit.selectMessage("")
        }
        UniversalChatMessageField {
            width: parent.width
            cubit: root.cubit
        }
    }
}
