import QtQuick
import QtQuick.Controls
import Tamsel

// The tribe's name, on one line; a tribe being edited keeps its name.
Column {
    id: root
    property CreateTribeCubit cubit

    spacing: 16
    TribeFieldCaption { id: caption; text: qsTr("Tribe Name") }
    TextField {
        objectName: "tribeNameField"
        Accessible.name: caption.text
        width: parent.width
        readOnly: root.cubit !== null && root.cubit.editing
        text: root.cubit !== null ? root.cubit.name : ""
        onTextEdited: if (root.cubit) root.cubit.name = text
    }
}
