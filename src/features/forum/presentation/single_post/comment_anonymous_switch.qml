import QtQuick
import QtQuick.Controls
import Tamsel

// The anonymous toggle: its thumb is the anonymous mark itself, on a track that is teal when
// on and grey when off.
Switch {
    id: root
    property SinglePostCubit cubit
    objectName: "anonymousSwitch"
    checked: cubit !== null && cubit.anonymous
    onToggled: cubit.switchAnonymous()
    Accessible.name: qsTr("Anonymous")
    indicator: Rectangle {
        implicitWidth: 44
        implicitHeight: 24
        x: root.leftPadding
        y: (root.height - height) / 2
        radius: height / 2
        color: root.checked ? Colours.brandAccent : Colours.silverText
        Behavior on color { ColorAnimation { duration: 150 } }
        AppSVGImage {
            objectName: "anonymousThumb"
            width: 24
            height: 24
            x: root.checked !== root.mirrored ? parent.width - width : 0
            source: root.checked ? "qrc:/assets/icons/anonymous_switch_on.svg"
                                 : "qrc:/assets/icons/anonymous_switch_off.svg"
            Behavior on x { NumberAnimation { duration: 150 } }
        }
    }
}
