import QtQuick
import Tamsel

// Over the members: their count against the tribe's capacity, then the member's actions at
// the row's end.
Item {
    id: root
    property MyTribeCubit cubit: null
    signal settingsTapped()
    signal messageTapped()

    implicitHeight: Math.max(count.implicitHeight, actions.implicitHeight)
    TribeMembersCountWidget {
        id: count
        anchors.verticalCenter: parent.verticalCenter
        anchors.left: parent.left
        count: root.cubit ? root.cubit.memberCount : 0
        capacity: root.cubit ? root.cubit.maxMembers : 0
    }
    MyTribeActions {
        id: actions
        anchors.verticalCenter: parent.verticalCenter
        anchors.right: parent.right
        cubit: root.cubit
        onSettingsTapped: root.settingsTapped()
        onMessageTapped: root.messageTapped()
    }
}
