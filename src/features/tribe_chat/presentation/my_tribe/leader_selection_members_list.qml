import QtQuick
import Tamsel

// The tribe's other members, one of whom the leaving leader chooses.
Column {
    id: root
    property MyTribeCubit cubit: null

    spacing: 12
    Repeater {
        model: root.cubit ? root.cubit.leaderCandidates : []
        delegate: LeaderSelectionMemberWidget {
            required property var modelData
            required property int index
            objectName: "leaderCandidate" + index
            width: root.width
            firstName: modelData.firstName
            userName: modelData.userName
            picture: modelData.picture
            cups: modelData.cups
            chosen: modelData.chosen
            onTapped: root.cubit.selectNewLeader(modelData.userId)
        }
    }
}
