import QtQuick
import Tamsel

// Discards the recording and brings the input row back.
CommentBarIcon {
    property SinglePostCubit cubit
    objectName: "deleteRecord"
    implicitWidth: 36
    implicitHeight: 36
    icon: "qrc:/assets/icons/delete_record.svg"
    accessibleName: qsTr("Delete")
    onTap: cubit.dropRecording()
}
