import QtQuick
import QtQuick.Controls
import Tamsel

// A bottom sheet listing every country by its name in the current language; a tap picks its
// two-letter code.
Popup {
    id: root
    PopupAccessibleName { popup: root; name: qsTr("Country") }
    property CreateNotificationCubit cubit
    signal picked(string code)

    parent: Overlay.overlay
    modal: true
    width: parent ? parent.width : 360
    height: parent ? parent.height * 0.7 : 400
    x: 0
    y: parent ? parent.height - height : 0
    padding: 0
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    background: Rectangle { color: Theme.cardColor; radius: 16 }

    ListView {
        id: list
        objectName: "countryList"
        anchors.fill: parent
        anchors.topMargin: 12
        clip: true
        model: root.visible && root.cubit ? root.cubit.countryChoices() : []
        delegate: ItemDelegate {
            required property var modelData
            width: list.width
            text: modelData.label
            font: Theme.font(14, 400)
            onClicked: {
                root.close()
                root.picked(modelData.value)
            }
        }
    }
}
