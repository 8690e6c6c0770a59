import QtQuick
import Tamsel

// "Assign Leader": the leader leaves with the chosen member as the new one (nothing while none
// is chosen); busy while the user leaves.
CustomButton {
    id: root
    property MyTribeCubit cubit: null

    objectName: "assignLeader"
    text: qsTr("Assign Leader")
    isLoading: cubit !== null && cubit.leaving
    onTap: cubit.assignLeader()
}
