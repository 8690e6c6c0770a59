import QtQuick
import QtQuick.Controls
import Tamsel

// The bar under the thread: nothing while the post loads, a notice where the user may not
// comment, else the composer: the picked image, the "Replying to" line and the input row, or
// the recorder while a voice comment is recorded.
Rectangle {
    id: root
    property SinglePostCubit cubit
    readonly property int mode: cubit !== null ? cubit.composer : SinglePostCubit.Hidden
    readonly property VoiceNoteRecorder voice: cubit !== null ? cubit.voice : null
    readonly property bool recording: voice !== null && voice.recording

    width: parent ? parent.width : 360
    implicitHeight: mode === SinglePostCubit.Hidden ? 0 : content.implicitHeight + 16
    visible: mode !== SinglePostCubit.Hidden
    color: Theme.cardColor

    Rectangle {
        width: parent.width
        height: 1
        color: Theme.dividerColor
    }

    Column {
        id: content
        x: 8
        y: 8
        width: parent.width - 16
        spacing: 8

        Text {
            objectName: "onlyAdminsNotice"
            visible: root.mode === SinglePostCubit.OnlyAdmins
            width: parent.width
            text: qsTr("Only admins can reply to this post")
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            font: Theme.font(12, 500)
            color: Theme.textTheme.bodyMedium.color
        }
        Text {
            objectName: "commentsDisabledNotice"
            visible: root.mode === SinglePostCubit.Disabled
            width: parent.width
            text: qsTr("Comments are disabled for this post")
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            font: Theme.font(12, 500)
            color: Theme.textTheme.bodyMedium.color
        }

        // The picked image, with its remove button.
        Item {
            objectName: "attachmentPreview"
            visible: root.mode === SinglePostCubit.Open && !root.recording && root.cubit.pickedFile.length > 0
            width: 72
            height: visible ? 72 : 0
            Image {
                anchors.fill: parent
                source: parent.visible ? "file://" + root.cubit.pickedFile : ""
                fillMode: Image.PreserveAspectCrop
                asynchronous: true
            }
            ForumIconButton {
                objectName: "removeAttachment"
                anchors.top: parent.top
                anchors.right: parent.right
                size: 22
                icon: "qrc:/assets/icons/close.svg"
                accessibleName: qsTr("Remove")
                onTap: root.cubit.removeAttachment()
            }
        }

        // Replying to ...
        Row {
            objectName: "replyTo"
            visible: root.mode === SinglePostCubit.Open && root.cubit.replyTargetId >= 0
            width: parent.width
            spacing: 6
            Text {
                text: qsTr("Replying to")
                textFormat: Text.PlainText
                font: Theme.font(12, 400)
                color: Theme.hintColor
            }
            Text {
                objectName: "replyToName"
                width: parent.width - 120
                text: root.cubit ? root.cubit.replyTargetName : ""
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font: Theme.font(12, 700)
                color: Theme.textTheme.bodyMedium.color
            }
            ForumIconButton {
                objectName: "cancelReply"
                size: 18
                icon: "qrc:/assets/icons/close.svg"
                accessibleName: qsTr("Cancel reply")
                onTap: root.cubit.unselectComment()
            }
        }

        // The input row.
        Row {
            objectName: "commentInput"
            visible: root.mode === SinglePostCubit.Open && !root.recording
            width: parent.width
            spacing: 6
            Switch {
                id: anonymousSwitch
                objectName: "anonymousSwitch"
                anchors.verticalCenter: parent.verticalCenter
                checked: root.cubit !== null && root.cubit.anonymous
                onToggled: root.cubit.switchAnonymous()
                Accessible.name: qsTr("Anonymous")
                // The thumb is the anonymous mark itself, teal when on and grey when off.
                indicator: Rectangle {
                    implicitWidth: 44
                    implicitHeight: 24
                    x: anonymousSwitch.leftPadding
                    y: (anonymousSwitch.height - height) / 2
                    radius: height / 2
                    color: Qt.alpha(anonymousSwitch.checked ? Colours.brandAccent : Colours.disabledButton, 0.3)
                    AppSVGImage {
                        objectName: "anonymousThumb"
                        width: 24
                        height: 24
                        x: anonymousSwitch.checked !== anonymousSwitch.mirrored ? parent.width - width : 0
                        source: anonymousSwitch.checked ? "qrc:/assets/icons/anonymous_switch_on.svg"
                                                        : "qrc:/assets/icons/anonymous_switch_off.svg"
                        Behavior on x { NumberAnimation { duration: 150 } }
                    }
                }
            }
            CommentFormField {
                id: field
                width: parent.width - anonymousSwitch.width - buttons.width - 2 * parent.spacing
                cubit: root.cubit
            }
            Row {
                id: buttons
                anchors.verticalCenter: parent.verticalCenter
                spacing: 4
                ForumIconButton {
                    objectName: "recordButton"
                    visible: root.cubit !== null && root.cubit.canRecord && !root.cubit.canSend
                    size: 34
                    icon: "qrc:/assets/icons/record.svg"
                    accessibleName: qsTr("Record a voice comment")
                    onTap: root.cubit.startRecording()
                }
                ForumIconButton {
                    objectName: "imageButton"
                    visible: root.cubit !== null && root.cubit.canAttachImage
                    size: 34
                    icon: "qrc:/assets/icons/comment_image.svg"
                    accessibleName: qsTr("Attach an image")
                    onTap: root.cubit.pickImage()
                }
                CustomButton {
                    objectName: "sendComment"
                    width: 36
                    circle: true
                    isEnabled: root.cubit !== null && root.cubit.canSend
                    isLoading: root.cubit !== null && root.cubit.sending
                    Accessible.name: qsTr("Send")
                    child: Component {
                        AppSVGImage { width: 18; height: 18; source: "qrc:/assets/icons/send.svg" }
                    }
                    onTap: root.cubit.send()
                }
            }
        }

        // The recorder.
        Column {
            objectName: "recorder"
            visible: root.recording
            width: parent.width
            spacing: 8
            Row {
                width: parent.width
                spacing: 8
                Text {
                    id: elapsed
                    objectName: "recordElapsed"
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.voice ? root.voice.elapsedText : "00:00"
                    textFormat: Text.PlainText
                    font: Theme.font(14, 500)
                    color: Theme.textTheme.bodyMedium.color
                }
                Row {
                    objectName: "waveform"
                    height: 24
                    width: parent.width - elapsed.width - 8
                    layoutDirection: Qt.RightToLeft
                    spacing: 2
                    clip: true
                    Repeater {
                        model: root.voice ? root.voice.levels : []
                        Rectangle {
                            required property var modelData
                            anchors.verticalCenter: parent.verticalCenter
                            width: 3
                            radius: 1.5
                            height: Math.max(3, modelData * 24)
                            color: Theme.primaryColor
                        }
                    }
                }
            }
            Text {
                objectName: "recordLimit"
                visible: root.voice !== null && root.voice.atLimit
                width: parent.width
                text: qsTr("The recording reached its longest length")
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: Theme.font(12, 400)
                color: Theme.hintColor
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 40
                ForumIconButton {
                    objectName: "deleteRecord"
                    size: 36
                    icon: "qrc:/assets/icons/delete_record.svg"
                    accessibleName: qsTr("Delete")
                    onTap: root.cubit.dropRecording()
                }
                ForumIconButton {
                    objectName: "pauseRecord"
                    size: 36
                    enabled: root.voice !== null && !root.voice.atLimit
                    icon: root.voice !== null && root.voice.paused ? "qrc:/assets/icons/play_record.svg" : "qrc:/assets/icons/pause_record.svg"
                    iconTint: root.voice !== null && root.voice.paused ? Colours.approveAction : Colours.pendingAction
                    accessibleName: root.voice !== null && root.voice.paused ? qsTr("Resume") : qsTr("Pause")
                    onTap: root.cubit.pauseResumeRecord()
                }
                CustomButton {
                    objectName: "sendRecord"
                    width: 36
                    circle: true
                    isLoading: root.cubit !== null && root.cubit.sending
                    Accessible.name: qsTr("Send")
                    child: Component {
                        AppSVGImage { width: 18; height: 18; source: "qrc:/assets/icons/send.svg" }
                    }
                    onTap: root.cubit.sendRecording()
                }
            }
        }
    }
}
