import QtQuick
import Tamsel

// A bordered box with an arrow button at each end, pointing out of the box, and the value
// between them: the leading arrow to the reading edge (right in Arabic), the trailing one to
// the other.
Rectangle {
    id: stepper
    property string value
    property string valueName
    // What the arrows do, for a screen reader.
    property string leadingName: qsTr("Increase")
    property string trailingName: qsTr("Decrease")
    signal leading()
    signal trailing()

    implicitHeight: 48
    radius: 5
    color: "transparent"
    border.color: Theme.dividerColor

    component StepperArrow: Item {
        id: arrow
        property bool atLeadingEdge: false
        property string name
        signal tapped()
        // Whether the drawn arrow points to the right.
        readonly property bool pointsRight: atLeadingEdge === LayoutMirroring.enabled
        width: 40
        height: 40
        activeFocusOnTab: true
        Accessible.role: Accessible.Button
        Accessible.name: name
        Accessible.onPressAction: arrow.tapped()
        AppSVGImage {
            objectName: "stepperArrowImage"
            anchors.centerIn: parent
            width: 24
            height: 24
            source: arrow.pointsRight ? "qrc:/assets/icons/arrow_right.svg" : "qrc:/assets/icons/arrow_left.svg"
        }
        MouseArea {
            anchors.fill: parent
            onClicked: arrow.tapped()
        }
    }

    StepperArrow {
        objectName: stepper.valueName + "Leading"
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        atLeadingEdge: true
        name: stepper.leadingName
        onTapped: stepper.leading()
    }
    Text {
        objectName: stepper.valueName
        anchors.centerIn: parent
        text: stepper.value
        font: Theme.font(15, 700)
        color: Colours.tribeText
    }
    StepperArrow {
        objectName: stepper.valueName + "Trailing"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        name: stepper.trailingName
        onTapped: stepper.trailing()
    }
}
