import QtQuick
import Tamsel

// The scrolling map: the dotted path and one circle per day, placed where JourneyMapLayout
// computes them.
Flickable {
    id: root
    property int totalOpenedDays: 0
    property int totalLevels: 90
    signal openDay(int index)
    signal lockedDay()

    JourneyMapLayout {
        id: layout
        widthFactor: ScreenUtil.scaleWidth
        heightFactor: ScreenUtil.scaleHeight
    }

    clip: true
    contentWidth: width
    contentHeight: layout.contentHeight
    boundsBehavior: Flickable.StopAtBounds

    Item {
        id: drawing
        objectName: "journeyDrawing"
        width: layout.contentWidth
        height: layout.contentHeight
        x: Math.max(0, (root.width - width) / 2)
        // The path is drawn the same way in both directions.
        LayoutMirroring.enabled: false
        LayoutMirroring.childrenInherit: true

        Repeater {
            model: layout.dots
            Rectangle {
                required property point modelData
                x: modelData.x - layout.dotRadius
                y: modelData.y - layout.dotRadius
                width: 2 * layout.dotRadius
                height: width
                radius: layout.dotRadius
                color: Colours.journeyPath
            }
        }

        Repeater {
            model: layout.circles
            Item {
                id: day
                required property point modelData
                required property int index
                readonly property bool open: index <= root.totalOpenedDays
                objectName: "journeyDay" + (index + 1)
                x: modelData.x
                y: modelData.y
                width: layout.circleBox
                height: layout.circleBox
                visible: index < root.totalLevels
                Accessible.role: Accessible.Button
                Accessible.name: qsTr("Day %1").arg(index + 1) + (open ? "" : qsTr(", locked"))
                Accessible.onPressAction: day.open ? root.openDay(day.index) : root.lockedDay()

                Rectangle {
                    anchors.centerIn: parent
                    width: 2 * (layout.circleRadius + layout.circleBorder)
                    height: width
                    radius: width / 2
                    color: day.open ? Theme.primaryColor : Colours.journeyDayLocked
                    border.width: layout.circleBorder
                    border.color: day.open ? Colours.journeyDayOpenBorder : Colours.journeyDayLockedBorder

                    Text {
                        anchors.centerIn: parent
                        visible: day.open
                        text: day.index + 1
                        textFormat: Text.PlainText
                        font: Theme.font(20, 700)
                        color: Colours.onAccent
                    }
                    AppSVGImage {
                        anchors.centerIn: parent
                        visible: !day.open
                        width: parent.width * 0.5
                        height: width
                        source: "qrc:/assets/icons/lock.svg"
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: day.open ? root.openDay(day.index) : root.lockedDay()
                }
            }
        }
    }
}
