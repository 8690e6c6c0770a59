import QtQuick
import Tamsel

// What the member may do with the tribe: its settings and the leader's message, as the
// member's rights allow, and leaving, always.
Row {
    id: root
    property MyTribeCubit cubit: null
    signal settingsTapped()
    signal messageTapped()

    spacing: 12
    TribeSettingsButton {
        anchors.verticalCenter: parent.verticalCenter
        cubit: root.cubit
        visible: root.cubit !== null && root.cubit.canEditTribe
        onTapped: root.settingsTapped()
    }
    MessageLeaderButton {
        cubit: root.cubit
        visible: root.cubit !== null && root.cubit.canBroadcast
        onTapped: root.messageTapped()
    }
    LeaveTribeButton {
        cubit: root.cubit
    }
}
