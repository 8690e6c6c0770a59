import QtQuick
import Tamsel

// "Create" on a card-coloured strip: ready once a badge, a name and a location are chosen.
Rectangle {
    id: root
    property CreateTribeCubit cubit

    implicitHeight: submit.height + 32
    color: Colours.tribeSurface
    CustomButton {
        id: submit
        objectName: "createTribeSubmit"
        x: 16
        y: 16
        width: parent.width - 32
        text: qsTr("Create")
        isEnabled: root.cubit !== null && root.cubit.canCreate
        isLoading: root.cubit !== null && root.cubit.submitting
        onTap: if (root.cubit) root.cubit.create()
    }
}
