import QtQuick
import Tamsel

// Sends the recording as a comment, or as a reply when one is answered.
CustomButton {
    property SinglePostCubit cubit
    objectName: "sendRecord"
    width: 36
    circle: true
    isLoading: cubit !== null && cubit.sending
    Accessible.name: qsTr("Send")
    child: Component {
        AppSVGImage { width: 18; height: 18; source: "qrc:/assets/icons/send.svg" }
    }
    onTap: cubit.sendRecording()
}
