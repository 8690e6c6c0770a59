import QtQuick
import QtQuick.Controls
import Tamsel

// A tappable date box: shows `dateText` ("yyyy-MM-dd", empty when none) with the calendar
// icon; a tap opens the date wheel at the bottom of the window, which starts on the shown day
// (today without one) and offers nothing before `earliest` (when set) nor after 1 January
// 2050. The chosen day goes to `picked`; the owner keeps the value.
Rectangle {
    id: root
    property string dateText
    property var earliest: undefined
    property string accessibleName
    signal picked(date day)

    implicitWidth: parent ? parent.width : 160
    implicitHeight: 44
    radius: 8
    color: Theme.colorScheme.onSecondary
    border.color: Theme.hintColor
    border.width: 0.5

    Accessible.role: Accessible.Button
    Accessible.name: accessibleName + (dateText.length > 0 ? " " + dateText : "")
    Accessible.onPressAction: root.openPicker()

    function openPicker() {
        picker.show(FormKit.pickerDay(dateText, earliest === undefined ? new Date(NaN) : earliest))
    }

    Text {
        anchors.left: parent.left
        anchors.right: icon.left
        anchors.margins: 10
        anchors.verticalCenter: parent.verticalCenter
        text: root.dateText
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font: Theme.font(ScreenUtil.sp(12), 400)
        color: Theme.textTheme.titleLarge.color
    }
    AppSVGImage {
        id: icon
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        width: ScreenUtil.w(20)
        height: ScreenUtil.h(20)
        source: "qrc:/assets/icons/calendar_field_icon.svg"
    }
    MouseArea {
        anchors.fill: parent
        objectName: "dateFieldArea"
        onClicked: root.openPicker()
    }

    DayPickerDialog {
        id: picker
        objectName: "dayPicker"
        parent: Overlay.overlay
        earliest: root.earliest
        onPicked: (day) => root.picked(day)
    }
}
