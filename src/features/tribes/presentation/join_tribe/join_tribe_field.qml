import QtQuick
import Tamsel

// The message to the tribe's leader: four lines, bound to the directory's join message.
AppFormField {
    id: root
    property TribesCubit cubit: null

    objectName: "joinMessageField"
    title: qsTr("Message")
    minLines: 4
    maxLines: 4
    isOptional: true
    text: cubit !== null ? cubit.joinMessage : ""
    onTextChanged: if (cubit && cubit.joinMessage !== text) cubit.joinMessage = text
}
