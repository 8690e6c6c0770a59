import QtQuick
import QtQuick.Controls
import Tamsel

// The add-promise button; it waits while the cool-down is being checked.
RoundButton {
    id: root
    property PromisesCubit cubit: null
    objectName: "addPromiseButton"
    width: 60
    height: 60
    Accessible.name: qsTr("Create Promise")
    enabled: cubit !== null && !cubit.checkingTimer
    background: Rectangle { radius: 30; color: Colours.brandAccent }
    contentItem: Image {
        source: "qrc:/assets/icons/add_promise_floating_icon_button.svg"
        sourceSize: Qt.size(60, 60)
        fillMode: Image.PreserveAspectFit
    }
    onClicked: cubit.requestComposer()
}
