import QtQuick
import QtQuick.Controls
import Tamsel

// The verification recording sheet: the instruction, the text to read aloud and the
// recorder (microphone button; live waveform with finish, pause/resume and delete; the
// finished recording's player with "Back" and "Send").
Drawer {
    id: root
    PopupAccessibleName { popup: root; name: qsTr("Voice verification") }
    property FemaleVerificationCubit cubit
    property ProfileCubit profileCubit
    readonly property bool recording: cubit !== null && cubit.isRecording
    readonly property bool finished: cubit !== null && cubit.hasRecording

    edge: Qt.BottomEdge
    width: parent ? parent.width : 360
    height: Math.min(parent ? parent.height * 0.85 : 600, sheetContent.implicitHeight + 48)
    modal: true
    background: Rectangle { color: Theme.cardColor; radius: 16 }

    onOpened: if (cubit) cubit.initializeRecorder()

    FemaleVerificationSheetState {
        id: sheetState
        cubit: root.cubit
        profileCubit: root.profileCubit
        onCloseSheet: root.close()
    }

    Flickable {
        anchors.fill: parent
        anchors.margins: 24
        contentHeight: sheetContent.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: sheetContent
            width: parent.width
            spacing: 16

            Text {
                objectName: "recordInstruction"
                width: parent.width
                text: qsTr("Record the following text clearly and adhere to the specific text so that the authentication will be accepted without any issues")
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                font: Theme.font(14, 700)
                color: Theme.textTheme.titleLarge.color
            }
            Text {
                objectName: "textToRead"
                width: parent.width
                text: sheetState.textToRead
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                font: Theme.font(14, 400)
                color: Theme.primaryColor
            }

            // 1. Nothing recorded yet.
            Item {
                objectName: "recordStart"
                visible: !root.recording && !root.finished
                width: parent.width
                height: 72
                CustomButton {
                    objectName: "micButton"
                    anchors.centerIn: parent
                    width: 64
                    circle: true
                    child: Component {
                        AppSVGImage {
                            width: 30
                            height: 30
                            source: "qrc:/assets/icons/microphone.svg"
                            tint: Colours.onAccent
                        }
                    }
                    Accessible.name: qsTr("Record")
                    onTap: root.cubit.startRecordAudio()
                }
            }

            // 2. Recording.
            Column {
                objectName: "recordLive"
                visible: root.recording
                width: parent.width
                spacing: 12
                Item {
                    width: parent.width
                    height: 56
                    Row {
                        objectName: "waveform"
                        anchors.centerIn: parent
                        height: parent.height
                        spacing: 3
                        Repeater {
                            model: root.cubit ? root.cubit.levels : []
                            Rectangle {
                                required property var modelData
                                anchors.verticalCenter: parent.verticalCenter
                                width: 4
                                radius: 2
                                height: Math.max(4, modelData * 56)
                                color: Theme.primaryColor
                            }
                        }
                    }
                }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 28
                    RecorderControl {
                        objectName: "finishButton"
                        text: qsTr("Finish")
                        iconSource: "qrc:/assets/icons/outlined_send.svg"
                        onTapped: root.cubit.startFinishRecording()
                    }
                    RecorderControl {
                        objectName: "pauseButton"
                        text: root.cubit && root.cubit.isPaused ? qsTr("Resume") : qsTr("Pause")
                        iconSource: root.cubit && root.cubit.isPaused ? "qrc:/assets/icons/play.svg"
                                                                : "qrc:/assets/icons/outlined_pause.svg"
                        onTapped: root.cubit.pauseResumeRecord()
                    }
                    RecorderControl {
                        objectName: "deleteButton"
                        text: qsTr("Delete")
                        iconSource: "qrc:/assets/icons/outlined_trash.svg"
                        onTapped: root.cubit.startDeleteRecord()
                    }
                }
            }

            // 3. A finished recording.
            Column {
                objectName: "recordFinished"
                visible: root.finished
                width: parent.width
                spacing: 16
                Loader {
                    width: parent.width
                    active: root.finished
                    sourceComponent: CustomAudioPlayer {
                        objectName: "recordPlayer"
                        localFile: root.cubit.recordingPath
                    }
                }
                Row {
                    width: parent.width
                    spacing: 10
                    CustomButton {
                        objectName: "backButton"
                        width: (parent.width - 10) / 2
                        fillColor: Colours.cancelButton
                        text: qsTr("Back")
                        onTap: root.close()
                    }
                    CustomButton {
                        objectName: "sendButton"
                        width: (parent.width - 10) / 2
                        text: qsTr("Send")
                        isLoading: root.cubit !== null && root.cubit.uploading
                        onTap: root.cubit.startVerifyFemale()
                    }
                }
            }
        }
    }

    component RecorderControl: AbstractButton {
        id: control
        property url iconSource
        signal tapped()
        width: 44
        height: 44
        onClicked: tapped()
        // The text is not drawn (the icon is): it is the button's name for screen readers.
        Accessible.name: text
        background: Rectangle { radius: 22; color: Colours.recordingButtonBackground }
        contentItem: Item {
            AppSVGImage {
                anchors.centerIn: parent
                width: 26
                height: 26
                source: control.iconSource
            }
        }
    }
}
