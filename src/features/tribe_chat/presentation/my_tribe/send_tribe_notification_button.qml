import QtQuick
import Tamsel

// "Send": the leader's broadcast goes to the members (busy while it goes).
CustomButton {
    id: root
    property MyTribeCubit cubit: null

    objectName: "sendBroadcast"
    text: qsTr("Send")
    isLoading: cubit !== null && cubit.broadcasting
    onTap: cubit.sendBroadcast()
}
