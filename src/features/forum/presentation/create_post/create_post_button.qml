import QtQuick
import Tamsel

// "Send" for a new post, "Edit" for an edit: enabled once there is text or a new file, busy
// while it goes.
CustomButton {
    property CreatePostCubit cubit
    objectName: "createPostSend"
    text: cubit && cubit.isEdit ? qsTr("Edit") : qsTr("Send")
    isEnabled: cubit !== null && cubit.canSend
    isLoading: cubit !== null && cubit.submitting
    onTap: cubit.send()
}
