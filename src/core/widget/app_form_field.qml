import QtQuick
import QtQuick.Controls
import Qt5Compat.GraphicalEffects
import Tamsel

// The text field with an optional title. `validate()` shows the field's error: the result of
// `validator(text)` when one is given, else "Required Field" for an empty value unless
// `isOptional`. `errorText` may also be set from outside (a server field error).
// One line by default; `minLines` and `maxLines` (0: as many as the text takes) make it a
// field of several lines, which scrolls beyond `maxLines`. `initialValue` is the text it starts
// with, and `inputFormatters` a validator that filters what can be typed.
Column {
    id: root

    property string title
    property string hint
    property alias text: field.text
    property alias textField: field
    property string initialValue
    property alias inputFormatters: field.validator
    property int minLines: 1
    property int maxLines: 1
    readonly property bool multiLine: maxLines !== 1 || minLines > 1
    property bool obscureText: false
    property bool readOnly: false
    property bool isOptional: false
    property var validator: null
    property string errorText
    property real borderRadius: 8
    property color focusedBorderColor: Colours.fieldFocus
    property bool showFocusBorder: false
    property int keyboardType: Qt.ImhNone
    property Component prefix: null
    property Component suffix: null
    readonly property bool hasError: errorText.length > 0

    signal changed(string text)
    signal submitted(string text)
    signal tapped()

    Component.onCompleted: if (initialValue.length > 0 && field.text.length === 0) field.text = initialValue

    function validate() {
        errorText = validator ? (validator(field.text) || "") : WidgetKit.requiredFieldError(field.text, isOptional)
        return errorText.length === 0
    }

    spacing: 0
    width: parent ? parent.width : 280

    Text {
        objectName: "fieldTitle"
        width: parent.width
        visible: root.title.length > 0
        text: root.title
        textFormat: Text.PlainText
        bottomPadding: ScreenUtil.h(8)
        font: Theme.font(ScreenUtil.sp(14), 500)
        color: Theme.textTheme.titleLarge.color
        wrapMode: Text.Wrap
    }

    Item {
        width: parent.width
        height: root.multiLine ? areaLoader.height : field.implicitHeight

        DropShadow {
            anchors.fill: box
            source: box
            radius: 3
            samples: 7
            color: Theme.cardShadowColor
        }
        Rectangle {
            id: box
            anchors.fill: parent
            radius: ScreenUtil.r(root.borderRadius)
            color: Theme.cardColor
            border.width: !root.hasError && (root.textField.activeFocus || areaLoader.focused) && root.showFocusBorder ? 1 : 0
            border.color: root.focusedBorderColor
        }
        Rectangle { // the error's outline
            objectName: "errorBorder"
            anchors.fill: parent
            visible: root.hasError
            radius: ScreenUtil.r(10)
            color: "transparent"
            border.width: 1
            border.color: Theme.colorScheme.error
        }
        Row {
            anchors.fill: parent
            anchors.leftMargin: ScreenUtil.w(16)
            anchors.rightMargin: ScreenUtil.w(16)
            spacing: 8
            Loader {
                id: prefixLoader
                active: root.prefix !== null
                sourceComponent: root.prefix
                anchors.verticalCenter: parent.verticalCenter
            }
            TextField {
                id: field
                visible: !root.multiLine
                width: parent.width - (prefixLoader.active ? prefixLoader.width + 8 : 0)
                                    - (suffixLoader.active ? suffixLoader.width + 8 : 0)
                height: parent.height
                placeholderText: root.hint
                placeholderTextColor: Colours.placeholderText
                // The cursor of an empty field and a typed number start at the reading edge
                // (the implicit alignment follows the keyboard's direction there).
                horizontalAlignment: TextInput.AlignLeft
                echoMode: root.obscureText ? TextInput.Password : TextInput.Normal
                readOnly: root.readOnly
                enabled: root.enabled
                inputMethodHints: root.keyboardType
                font: Theme.font(ScreenUtil.sp(14), 500)
                color: Theme.textTheme.bodyMedium.color
                topPadding: ScreenUtil.h(13.5)
                bottomPadding: ScreenUtil.h(13.5)
                leftPadding: 0
                rightPadding: 0
                background: null
                // Named by its title (or, without one, its hint); a hidden text is a password.
                // Qt gives a password edit's Accessible.name to nobody: the label is kept here too.
                property string accessibleLabel: root.title.length > 0 ? root.title : root.hint
                Accessible.name: accessibleLabel
                Accessible.description: root.errorText
                Accessible.passwordEdit: root.obscureText
                onTextEdited: root.changed(text)
                onAccepted: root.submitted(text)
                onPressed: root.tapped()
                onTextChanged: if (areaLoader.item && areaLoader.item.text !== text) areaLoader.item.text = text

            }
            // The field of several lines, which keeps its text in `field` as well.
            Loader {
                id: areaLoader
                readonly property bool focused: item !== null && item.areaFocused
                active: root.multiLine
                visible: active
                width: field.width
                height: item ? item.boxHeight : 0
                sourceComponent: Flickable {
                    id: flick
                    property alias text: area.text
                    readonly property real lineHeight: fontMetrics.height
                    readonly property int shownLines: Math.max(root.minLines,
                        root.maxLines > 0 ? Math.min(area.lineCount, root.maxLines) : area.lineCount)
                    readonly property real boxHeight: shownLines * lineHeight + area.topPadding + area.bottomPadding
                    readonly property bool areaFocused: area.activeFocus
                    height: boxHeight
                    contentHeight: area.implicitHeight
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    FontMetrics { id: fontMetrics; font: area.font }
                    TextArea.flickable: TextArea {
                        id: area
                        text: field.text
                        horizontalAlignment: TextEdit.AlignLeft
                        wrapMode: TextEdit.Wrap
                        readOnly: root.readOnly
                        enabled: root.enabled
                        inputMethodHints: root.keyboardType
                        font: Theme.font(ScreenUtil.sp(14), 500)
                        color: Theme.textTheme.bodyMedium.color
                        topPadding: ScreenUtil.h(13.5)
                        bottomPadding: ScreenUtil.h(13.5)
                        leftPadding: 0
                        rightPadding: 0
                        background: null
                        placeholderText: root.hint
                        placeholderTextColor: Colours.placeholderText
                        Accessible.name: field.accessibleLabel
                        Accessible.description: root.errorText
                        onTextChanged: {
                            if (field.text !== text) {
                                field.text = text
                                root.changed(text)
                            }
                        }
                        onPressed: root.tapped()
                    }
                }
            }
            Loader {
                id: suffixLoader
                active: root.suffix !== null
                sourceComponent: root.suffix
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }

    Text {
        width: parent.width
        visible: root.hasError
        topPadding: 4
        leftPadding: ScreenUtil.w(16)
        rightPadding: ScreenUtil.w(16)
        text: root.errorText
        textFormat: Text.PlainText
        font: Theme.font(ScreenUtil.sp(10), 500)
        color: Colours.errorText
        wrapMode: Text.Wrap
    }
}
