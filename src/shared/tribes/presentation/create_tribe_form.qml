import QtQuick
import QtQuick.Controls
import Tamsel

// The tribe form: badge, name (fixed while editing), description, location (a country),
// type and required cups.
Column {
    id: root
    property CreateTribeCubit cubit
    readonly property bool editing: cubit !== null && cubit.editing
    // While one of the form's own sheets is up over the sheet holding the form.
    readonly property bool pickerOpen: iconsSheet.visible || countrySheet.visible

    spacing: 16

    Rectangle {
        width: parent.width
        height: 56
        radius: 10
        color: Colours.tribeFormField
        Text {
            anchors.centerIn: parent
            width: parent.width - 24
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: qsTr("Create Your Own Tribe And Lead Your Members To Glory")
            font: Theme.font(14, 700)
            color: Colours.tribeText
        }
    }

    // Captions start at the reading edge: the sheet's mirroring turns left into right in Arabic.
    component FieldCaption: Text {
        width: parent ? parent.width : 0
        horizontalAlignment: Text.AlignLeft
        font: Theme.font(13, 400)
        color: Colours.tribeFormLabel
    }

    FieldCaption { text: qsTr("Badge") }
    Row {
        width: parent.width
        spacing: 16
        Rectangle {
            width: 64
            height: 64
            radius: 8
            color: "transparent"
            border.color: Theme.dividerColor
            CachedImage {
                objectName: "tribeBadgePreview"
                anchors.fill: parent
                anchors.margins: 6
                imageUrl: root.cubit !== null ? root.cubit.selectedIcon : ""
                localPicture: root.cubit !== null && root.cubit.selectedIcon.length > 0 ? "" : "qrc:/assets/icons/app_logo.png"
                fit: Image.PreserveAspectFit
            }
        }
        CustomButton {
            objectName: "exploreBadges"
            anchors.verticalCenter: parent.verticalCenter
            width: 120
            text: qsTr("Explore")
            onTap: iconsSheet.open()
        }
    }

    FieldCaption { id: nameCaption; text: qsTr("Tribe Name") }
    TextField {
        objectName: "tribeNameField"
        Accessible.name: nameCaption.text
        width: parent.width
        readOnly: root.editing
        text: root.cubit !== null ? root.cubit.name : ""
        onTextEdited: if (root.cubit) root.cubit.name = text
    }

    FieldCaption { id: descriptionCaption; text: qsTr("description") }
    TextArea {
        objectName: "tribeDescriptionField"
        Accessible.name: descriptionCaption.text
        width: parent.width
        height: 100
        wrapMode: TextEdit.Wrap
        padding: 8
        text: root.cubit !== null ? root.cubit.description : ""
        onTextChanged: if (root.cubit && root.cubit.description !== text) root.cubit.description = text
        background: Rectangle { radius: 4; color: "transparent"; border.color: Theme.dividerColor }
    }

    FieldCaption { text: qsTr("Location") }
    Rectangle {
        objectName: "tribeLocationField"
        width: parent.width
        height: 44
        radius: 4
        color: "transparent"
        border.color: Theme.dividerColor
        Accessible.role: Accessible.Button
        Accessible.name: qsTr("Location")
        Accessible.onPressAction: countrySheet.open()
        Row {
            anchors.fill: parent
            anchors.margins: 10
            spacing: 8
            AppSVGImage { width: 20; height: 20; source: "qrc:/assets/icons/location.svg"; tint: Theme.hintColor }
            Text {
                text: root.cubit !== null ? root.cubit.location : ""
                textFormat: Text.PlainText
                font: Theme.font(14, 400)
                color: Colours.tribeText
            }
        }
        MouseArea { anchors.fill: parent; onClicked: countrySheet.open() }
    }

    component Stepper: Rectangle {
        id: stepper
        property string value
        property string valueName
        // What the arrows do, for a screen reader.
        property string leadingName: qsTr("Increase")
        property string trailingName: qsTr("Decrease")
        signal leading()
        signal trailing()
        width: parent ? parent.width : 300
        height: 48
        radius: 5
        color: "transparent"
        border.color: Theme.dividerColor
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

    // A stepper's arrow, pointing out of the box: the leading one to the reading edge (right
    // in Arabic), the trailing one to the other.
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

    FieldCaption { text: qsTr("Type") }
    Stepper {
        valueName: "tribeTypeValue"
        value: root.cubit !== null && root.cubit.invitationType === 2 ? qsTr("Closed") : qsTr("Invitation Only")
        onLeading: if (root.cubit) root.cubit.changeInvitationType()
        onTrailing: if (root.cubit) root.cubit.changeInvitationType()
    }

    FieldCaption { text: qsTr("Required Cups") }
    Stepper {
        valueName: "tribeCupsValue"
        value: root.cubit !== null ? String(root.cubit.requiredCups) : "0"
        onLeading: if (root.cubit) root.cubit.increaseRequiredCups()
        onTrailing: if (root.cubit) root.cubit.decreaseRequiredCups()
    }

    TribeIconsSheet {
        id: iconsSheet
        objectName: "tribeIconsSheet"
        cubit: root.cubit
    }
    TribeCountrySheet {
        id: countrySheet
        objectName: "tribeCountrySheet"
        cubit: root.cubit
    }
}
