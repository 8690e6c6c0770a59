import QtQuick
import Tamsel

// The "My Tribe" tab: the tribe's card, its location and required cups, the members' header
// with the member's actions, and the members.
Column {
    id: root
    property MyTribeCubit cubit: null
    signal memberTapped(string userId, string firstName)
    signal settingsTapped()
    signal messageTapped()

    objectName: "myTribeDetails"
    spacing: 24
    MyTribeDetailsHeader {
        width: parent.width
        cubit: root.cubit
    }
    MyTribeLocationAndCupsContainer {
        width: parent.width
        location: root.cubit ? root.cubit.location : ""
        requiredCups: root.cubit ? String(root.cubit.requiredCups) : "0"
    }
    MyTribeMembersListHeader {
        width: parent.width
        cubit: root.cubit
        onSettingsTapped: root.settingsTapped()
        onMessageTapped: root.messageTapped()
    }
    MyTribeMembersList {
        width: parent.width
        cubit: root.cubit
        onMemberTapped: (userId, firstName) => root.memberTapped(userId, firstName)
    }
}
