import QtQuick
import Tamsel

// The application's filled button: `text` or a child item, the primary colour by default,
// grey and deaf to taps while disabled, a spinner and deaf to taps while loading. With
// `radialGradient` set it is lit from its middle, `gradientCentre` to `gradientEdge`.
Rectangle {
    id: root

    property string text
    property Component child: null
    property bool isLoading: false
    property bool isEnabled: true
    property bool circle: false
    property color loadingColor: Colours.onAccent
    property color fillColor: Theme.primaryColor
    property var textStyle: Theme.textTheme.labelMedium
    property real horizontalPadding: 0
    property real verticalPadding: 0
    property bool radialGradient: false
    property color gradientCentre: fillColor
    property color gradientEdge: fillColor
    readonly property bool acceptsTap: WidgetKit.buttonAcceptsTap(isLoading, isEnabled)

    signal tap()

    implicitWidth: parent ? parent.width : 200
    implicitHeight: ScreenUtil.w(WidgetKit.isTablet(Window.width) ? 30 : 42)
    width: implicitWidth
    height: circle ? width : implicitHeight
    radius: circle ? width / 2 : ScreenUtil.r(8)
    color: isEnabled ? fillColor : Colours.disabledButton
    activeFocusOnTab: true

    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: if (acceptsTap) root.tap()

    RadialFill {
        objectName: "buttonRadialGradient"
        anchors.fill: parent
        visible: root.radialGradient && root.isEnabled
        radius: root.radius
        centre: root.gradientCentre
        edge: root.gradientEdge
    }

    Item {
        anchors.fill: parent
        anchors.leftMargin: root.horizontalPadding
        anchors.rightMargin: root.horizontalPadding
        anchors.topMargin: root.verticalPadding
        anchors.bottomMargin: root.verticalPadding

        AppSpinner {
            anchors.centerIn: parent
            visible: root.isLoading
            running: root.isLoading
            color: root.loadingColor
            size: 20
        }
        Loader {
            anchors.centerIn: parent
            active: !root.isLoading && root.child !== null
            sourceComponent: root.child
        }
        Text {
            anchors.fill: parent
            visible: !root.isLoading && root.child === null
            text: root.text
            textFormat: Text.PlainText
            font: root.textStyle.font
            color: root.textStyle.color
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }
    }

    MouseArea {
        anchors.fill: parent
        cursorShape: root.acceptsTap ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: if (root.acceptsTap) root.tap()
    }
    Keys.onSpacePressed: if (acceptsTap) tap()
    Keys.onReturnPressed: if (acceptsTap) tap()
}
