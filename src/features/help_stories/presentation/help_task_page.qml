import QtQuick
import QtQuick.Controls
import Tamsel

// "/help-task": a treasure box that, once opened, gives one distraction task drawn at
// random; "I did it" closes the page.
Page {
    id: page
    title: qsTr("Your Task")
    Accessible.name: title

    property var route

    background: Rectangle { color: Theme.scaffoldBackground }
    header: SidePageAppBar { title: page.title }

    HelpTaskBox { id: box }

    // The closed box: it pulses until it is tapped.
    Item {
        id: openBoxView
        objectName: "openBoxView"
        anchors.fill: parent
        visible: !box.opened || flip.running
        opacity: box.opened ? 0 : 1

        Column {
            anchors.centerIn: parent
            width: parent.width - 48
            spacing: 12

            Text {
                width: parent.width
                text: qsTr("Open the box and do the task")
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                font: Theme.font(20, 700)
                color: Theme.textTheme.bodyMedium.color
            }
            Text {
                width: parent.width
                text: qsTr("Press to open the lock")
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                font: Theme.font(14, 400)
                color: Theme.colors.mutedText
            }
            Item {
                width: parent.width
                height: ScreenUtil.w(230)

                Image {
                    id: treasure
                    objectName: "treasureBox"
                    property real size: 205
                    anchors.centerIn: parent
                    width: ScreenUtil.w(size)
                    height: width
                    source: "qrc:/assets/help_images/treasure_box.png"
                    fillMode: Image.PreserveAspectFit
                    smooth: true
                    mipmap: true
                    Accessible.role: Accessible.Button
                    Accessible.name: qsTr("Open the box")
                    Accessible.onPressAction: box.open()

                    SequentialAnimation on size {
                        running: !box.opened
                        loops: Animation.Infinite
                        NumberAnimation { from: 205; to: 30; duration: 6000 }
                        NumberAnimation { from: 30; to: 205; duration: 6000 }
                    }
                    MouseArea {
                        objectName: "openBoxButton"
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: box.open()
                    }
                }
            }
        }
    }

    // The task, turned in with a 500 ms rotation once the box is open.
    Item {
        id: taskView
        objectName: "taskView"
        anchors.fill: parent
        visible: box.opened
        transform: Rotation {
            id: turn
            origin.x: taskView.width / 2
            origin.y: taskView.height / 2
            axis { x: 0; y: 1; z: 0 }
            angle: 0
        }

        Column {
            anchors.centerIn: parent
            width: parent.width - 48
            spacing: 18

            Text {
                width: parent.width
                text: qsTr("Do this task now")
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                font: Theme.font(20, 700)
                color: Theme.textTheme.bodyMedium.color
            }
            Image {
                objectName: "taskImage"
                anchors.horizontalCenter: parent.horizontalCenter
                width: ScreenUtil.w(160)
                height: width
                source: box.taskImage
                fillMode: Image.PreserveAspectFit
                smooth: true
                mipmap: true
            }
            Text {
                objectName: "taskText"
                width: parent.width
                text: box.taskText
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                font: Theme.font(17, 700)
                color: Theme.textTheme.bodyMedium.color
            }
            CustomButton {
                objectName: "taskDoneButton"
                width: parent.width
                text: qsTr("I did it")
                onTap: Context.popRoute()
            }
        }
    }

    NumberAnimation {
        id: flip
        target: turn
        property: "angle"
        from: -90
        to: 0
        duration: 500
        easing.type: Easing.Linear
    }
    Connections {
        target: box
        function onOpenedChanged() { if (box.opened) flip.start() }
    }
}
