import QtQuick
import QtQuick.Controls
import Tamsel

// The tribe form: badge, name (fixed while editing), description, location (a country),
// type and required cups.
Column {
    id: root
    property CreateTribeCubit cubit
    // While one of the form's own sheets is up over the sheet holding the form.
    readonly property bool pickerOpen: iconsSheet.visible || countrySheet.visible

    spacing: 16

    CreateTribeFormHeader { width: parent.width }
    TribeBadgeSelector {
        width: parent.width
        cubit: root.cubit
        onExplore: iconsSheet.open()
    }
    TribeNameField { width: parent.width; cubit: root.cubit }
    TribeDescriptionField { width: parent.width; cubit: root.cubit }
    TribeLocationField {
        width: parent.width
        cubit: root.cubit
        onPick: countrySheet.open()
    }
    TribeInvitationTypeSelector { width: parent.width; cubit: root.cubit }
    TribeRequiredCupsSelector { width: parent.width; cubit: root.cubit }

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
