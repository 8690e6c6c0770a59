import QtQuick
import Tamsel

// The round send button of a text or image comment: enabled when there is something to send,
// busy while it goes.
CustomButton {
    id: root
    property SinglePostCubit cubit
    objectName: "sendComment"
    width: 36
    circle: true
    isEnabled: cubit !== null && cubit.canSend
    isLoading: cubit !== null && cubit.sending
    Accessible.name: qsTr("Send")
    child: Component {
        AppSVGImage { width: 18; height: 18; source: "qrc:/assets/icons/send.svg" }
    }
    onTap: {
        Qt.inputMethod.hide()
        root.cubit.send()
    }
}
