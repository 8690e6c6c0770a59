import QtQuick
import Tamsel

// "Message": the leader's broadcast editor is emptied, then its sheet opens (`tapped`).
CustomButton {
    id: root
    property MyTribeCubit cubit: null
    signal tapped()

    objectName: "tribeMessageButton"
    width: visible ? 84 : 0
    text: qsTr("Message")
    onTap: {
        root.cubit.openBroadcast()
        root.tapped()
    }
}
