import QtQuick
import QtQuick.Controls
import Tamsel

// The counter tab: the start view while no counter runs; otherwise the champions strip,
// the shareable header and counter (shape, days and clock) and the action cards.
Page {
    id: page
    title: qsTr("Recovery Counter")
    Accessible.name: title
    property var route
    property bool inLayout: false
    signal backRequested()

    CounterPageState { id: pageState }
    readonly property CounterCubit cubit: pageState.counter

    Component.onCompleted: {
        cubit.initCounterData()
        pageState.selectStoredShape()
    }

    background: Rectangle { color: Theme.scaffoldBackground }
    header: SidePageAppBar {
        title: page.title
        popsRoute: !page.inLayout
        onBackClicked: page.backRequested()
        Row {
            anchors.right: parent.right
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            spacing: 6
            AppSVGImage {
                objectName: "counterShareButton"
                visible: page.cubit.counterActive
                width: 26; height: 26
                source: "qrc:/assets/icons/share.svg"
                tint: Theme.appBarForeground
                Accessible.role: Accessible.Button
                Accessible.name: qsTr("Share")
                Accessible.onPressAction: shareDialog.capture(shareBoundary)
                MouseArea { anchors.fill: parent; onClicked: shareDialog.capture(shareBoundary) }
            }
            AppSVGImage {
                objectName: "counterInfoButton"
                width: 26; height: 26
                source: "qrc:/assets/icons/counter_info.svg"
                tint: Theme.appBarForeground
                Accessible.role: Accessible.Button
                Accessible.name: qsTr("About the counter")
                Accessible.onPressAction: Context.pushNamed("/counterInfo")
                MouseArea { anchors.fill: parent; onClicked: Context.pushNamed("/counterInfo") }
            }
            AppSVGImage {
                objectName: "counterSettingsButton"
                width: 26; height: 26
                source: "qrc:/assets/icons/settings.svg"
                tint: Theme.appBarForeground
                Accessible.role: Accessible.Button
                Accessible.name: qsTr("Counter settings")
                Accessible.onPressAction: Context.pushNamed("/counter-settings")
                MouseArea { anchors.fill: parent; onClicked: Context.pushNamed("/counter-settings") }
            }
        }
    }

    // The card is shared at the size it is shown.
    ShareImageDialog {
        id: shareDialog
        objectName: "counterShareDialog"
        pixelRatio: 1
        imageHeight: 300
    }

    CounterDateDialog {
        id: dateDialog
        objectName: "counterDateDialog"
        counter: page.cubit
        onPicked: (year, month, day, hour, minute) => page.cubit.setCounterStart(year, month, day, hour, minute)
    }

    ErrorContainer {
        objectName: "counterProfileError"
        anchors.centerIn: parent
        visible: pageState.errorShown
        message: pageState.profileError
    }

    CounterStartView {
        objectName: "counterStartView"
        visible: pageState.startOffered
        x: 24
        width: parent.width - 48
        anchors.verticalCenter: parent.verticalCenter
        onStartRequested: {
            page.cubit.markWidgetCounterActive()
            dateDialog.show()
        }
    }

    Flickable {
        objectName: "counterBody"
        visible: page.cubit.counterActive
        anchors.fill: parent
        contentHeight: body.height + 2 * ScreenUtil.h(15)
        clip: true
        boundsBehavior: Flickable.DragAndOvershootBounds

        Column {
            id: body
            x: 16
            y: ScreenUtil.h(15)
            width: parent.width - 32
            spacing: 14

            ChampionsShortList {
                width: parent.width
            }

            Row {
                width: parent.width
                spacing: 10
                Rectangle { width: (parent.width - counterTitle.width - 20) / 2; height: 1; color: Theme.dividerColor
                    anchors.verticalCenter: parent.verticalCenter }
                Text {
                    id: counterTitle
                    text: qsTr("Counter")
                    textFormat: Text.PlainText
                    font: Theme.font(16, 700)
                    color: Theme.textTheme.bodyMedium.color
                }
                Rectangle { width: (parent.width - counterTitle.width - 20) / 2; height: 1; color: Theme.dividerColor
                    anchors.verticalCenter: parent.verticalCenter }
            }

            // The shareable part: what the share button captures.
            Item {
                id: shareBoundary
                objectName: "counterShareBoundary"
                width: parent.width
                height: shareColumn.height
                Rectangle { anchors.fill: parent; color: Theme.scaffoldBackground }
                Column {
                    id: shareColumn
                    width: parent.width
                    spacing: 14

                    // Header: points and start date.
                    Item {
                        width: parent.width
                        height: 40
                        UserPointsCard {
                            anchors.left: parent.left
                            anchors.verticalCenter: parent.verticalCenter
                            points: pageState.points
                        }
                        Rectangle {
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            height: 34
                            width: startText.implicitWidth + 48
                            radius: 17
                            color: Theme.colors.cardBackground
                            border.color: Theme.dividerColor
                            Row {
                                anchors.centerIn: parent
                                spacing: 6
                                Image { width: 20; height: 20; source: "qrc:/assets/images/swords.png"; fillMode: Image.PreserveAspectFit }
                                Text {
                                    id: startText
                                    objectName: "startDateChip"
                                    text: qsTr("Start - %1").arg(page.cubit.startDateText)
                                    textFormat: Text.PlainText
                                    font: Theme.font(13, 600)
                                    color: Theme.textTheme.bodyMedium.color
                                }
                            }
                        }
                    }

                    CounterShapeView {
                        objectName: "counterShape"
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: page.width * 0.6
                        height: width
                        fillRatio: page.cubit.fillRatio
                        image: pageState.counterImage
                    }

                    // The value pager: full value with the clock, then total hours, minutes, seconds.
                    ListView {
                        id: pager
                        objectName: "valuePager"
                        width: parent.width
                        height: ScreenUtil.h(170)
                        clip: true
                        orientation: ListView.Horizontal
                        snapMode: ListView.SnapOneItem
                        highlightRangeMode: ListView.StrictlyEnforceRange
                        boundsBehavior: Flickable.StopAtBounds
                        // The pages follow the swipe, not the reading direction.
                        LayoutMirroring.enabled: false
                        LayoutMirroring.childrenInherit: true
                        Component.onCompleted: currentIndex = page.cubit.valueIndex
                        onCurrentIndexChanged: page.cubit.changeValueIndex(currentIndex)
                        model: [
                            { label: qsTr("Days") },
                            { label: qsTr("Hours") },
                            { label: qsTr("Minutes") },
                            { label: qsTr("Seconds") }
                        ]
                        delegate: Loader {
                            required property int index
                            required property var modelData
                            readonly property string label: modelData.label
                            readonly property var value: index === 1 ? page.cubit.totalHours
                                                         : index === 2 ? page.cubit.totalMinutes : page.cubit.totalSeconds
                            width: pager.width
                            height: pager.height
                            sourceComponent: index === 0 ? fullValue : detailedValue
                        }
                    }
                    Component {
                        id: fullValue
                        Column {
                            spacing: 6
                            Row {
                                anchors.horizontalCenter: parent.horizontalCenter
                                spacing: 10
                                Rectangle { width: 40; height: 3; radius: 1.5; color: Qt.alpha(Theme.primaryColor, 0.2)
                                    anchors.verticalCenter: parent.verticalCenter }
                                Text {
                                    text: qsTr("Days")
                                    textFormat: Text.PlainText
                                    font: Theme.font(14, 600)
                                    color: Theme.primaryColor
                                }
                                Rectangle { width: 40; height: 3; radius: 1.5; color: Qt.alpha(Theme.primaryColor, 0.2)
                                    anchors.verticalCenter: parent.verticalCenter }
                            }
                            Text {
                                objectName: "daysValue"
                                anchors.horizontalCenter: parent.horizontalCenter
                                text: page.cubit.days + "/" + page.cubit.ringMax
                                textFormat: Text.PlainText
                                lineHeight: 0.9
                                font: Theme.font(38, 800)
                                color: Theme.textTheme.bodyMedium.color
                            }
                            Row {
                                objectName: "flatClock"
                                anchors.horizontalCenter: parent.horizontalCenter
                                layoutDirection: Localization.rightToLeft ? Qt.RightToLeft : Qt.LeftToRight
                                spacing: 10
                                TimeSectorWidget { value: page.cubit.hours; label: qsTr("Hours") }
                                TimeSectorWidget { value: page.cubit.minutes; label: qsTr("Minutes") }
                                TimeSectorWidget { value: page.cubit.seconds; label: qsTr("Seconds") }
                            }
                        }
                    }
                    Component {
                        id: detailedValue
                        Rectangle {
                            radius: 14
                            color: "transparent"
                            border.color: Qt.alpha(Theme.primaryColor, 0.1)
                            Image {
                                anchors.fill: parent
                                source: "qrc:/assets/images/counter_value_pattern.png"
                                fillMode: Image.PreserveAspectCrop
                            }
                            Rectangle {
                                anchors.horizontalCenter: parent.horizontalCenter
                                y: 12
                                width: chip.implicitWidth + 24
                                height: 28
                                radius: 14
                                color: Qt.alpha(Theme.primaryColor, 0.3)
                                Text { id: chip; anchors.centerIn: parent; text: parent.parent.parent ? parent.parent.parent.label : ""
                                    textFormat: Text.PlainText; font: Theme.font(13, 600); color: Theme.textTheme.bodyMedium.color }
                            }
                            Text {
                                anchors.centerIn: parent
                                text: parent.parent ? parent.parent.value : ""
                                textFormat: Text.PlainText
                                font: Theme.font(34, 800)
                                color: Theme.textTheme.bodyMedium.color
                            }
                        }
                    }
                    // The clock ticks while the pager is on screen.
                    CounterClockViewer {
                        objectName: "counterClockViewer"
                        counter: page.cubit
                        target: pager
                    }
                    WormPageIndicator {
                        objectName: "valuePageIndicator"
                        anchors.horizontalCenter: parent.horizontalCenter
                        count: pager.count
                        currentIndex: pager.currentIndex
                    }
                }
            }

            Grid {
                objectName: "counterActions"
                readonly property real cell: (width - columnSpacing) / 2
                width: parent.width
                columns: 2
                columnSpacing: 12
                rowSpacing: 12
                FollowUpCard {
                    objectName: "settingsCard"
                    width: parent.cell
                    title: qsTr("Counter Settings")
                    icon: "qrc:/assets/icons/settings.svg"
                    onTapped: Context.pushNamed("/counter-settings")
                }
                FollowUpCard {
                    objectName: "historyCard"
                    width: parent.cell
                    title: qsTr("History")
                    icon: "qrc:/assets/icons/history.svg"
                    onTapped: Context.pushNamed("/warEvents")
                }
                FollowUpCard {
                    objectName: "decorationsCard"
                    width: parent.cell
                    title: qsTr("Decorations")
                    icon: "qrc:/assets/icons/decorations.svg"
                    onTapped: Context.pushNamed("/shields")
                }
                FollowUpCard {
                    objectName: "statisticsCard"
                    width: parent.cell
                    title: qsTr("Statistics")
                    icon: "qrc:/assets/icons/statistcs.svg"
                    onTapped: Context.pushNamed("/war-statistics")
                }
            }
        }
    }
}
