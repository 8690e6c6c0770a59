import QtQuick
import Tamsel

// "Edit" on a card-coloured strip: ready while the name, the description and the location
// are filled in.
Rectangle {
    id: root
    property CreateTribeCubit cubit

    implicitHeight: submit.height + 32
    color: Colours.tribeSurface
    CustomButton {
        id: submit
        objectName: "editTribeSubmit"
        x: 16
        y: 16
        width: parent.width - 32
        text: qsTr("Edit")
        isEnabled: root.cubit !== null && root.cubit.canUpdate
        isLoading: root.cubit !== null && root.cubit.submitting
        onTap: if (root.cubit) root.cubit.update()
    }
}
