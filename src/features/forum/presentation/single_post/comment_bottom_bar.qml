import QtQuick
import QtQuick.Controls
import Qt5Compat.GraphicalEffects
import Tamsel

// The bar under the thread: nothing while the post loads, a notice where the user may not
// comment, else the composer: the picked image, the "Replying to" line and the input row, or
// the recorder while a voice comment is recorded. A full-width box with a soft shadow.
Item {
    id: root
    property SinglePostCubit cubit
    readonly property int mode: cubit !== null ? cubit.composer : SinglePostCubit.Hidden
    readonly property VoiceNoteRecorder voice: cubit !== null ? cubit.voice : null
    readonly property bool recording: cubit !== null && cubit.recording
    readonly property bool open: mode === SinglePostCubit.Open

    // A plain icon that acts on a tap.
    component IconTap: Item {
        id: iconTap
        property url icon
        property color tint: "transparent"
        property string accessibleName
        signal tap()
        implicitWidth: 32
        implicitHeight: 32
        opacity: enabled ? 1 : 0.4
        Accessible.role: Accessible.Button
        Accessible.name: accessibleName
        Accessible.onPressAction: if (iconTap.enabled) iconTap.tap()
        AppSVGImage {
            anchors.centerIn: parent
            width: 26
            height: 26
            source: iconTap.icon
            tint: iconTap.tint
        }
        MouseArea { anchors.fill: parent; enabled: iconTap.enabled; onClicked: iconTap.tap() }
    }
    // The round send button: the text or image comment.
    component AddCommentButton: CustomButton {
        width: 36
        circle: true
        isEnabled: root.cubit !== null && root.cubit.canSend
        isLoading: root.cubit !== null && root.cubit.sending
        Accessible.name: qsTr("Send")
        child: Component {
            AppSVGImage { width: 18; height: 18; source: "qrc:/assets/icons/send.svg" }
        }
        onTap: {
            Qt.inputMethod.hide()
            root.cubit.send()
        }
    }

    width: parent ? parent.width : 360
    implicitHeight: mode === SinglePostCubit.Hidden ? 0 : box.height
    visible: mode !== SinglePostCubit.Hidden

    DropShadow {
        anchors.fill: box
        source: box
        verticalOffset: 2
        radius: 6
        samples: 13
        color: Colours.commentBarShadow
    }
    Rectangle {
        id: box
        width: parent.width
        height: content.implicitHeight + 16
        color: Theme.cardColor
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
            font: Theme.font(12, 400)
            color: Colours.text
        }
        Text {
            objectName: "commentsDisabledNotice"
            visible: root.mode === SinglePostCubit.Disabled
            width: parent.width
            text: qsTr("Comments are disabled for this post")
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            font: Theme.font(12, 400)
            color: Colours.text
        }

        // The picked image, with its remove button over the corner.
        Item {
            objectName: "attachmentPreview"
            visible: root.open && !root.recording && root.cubit.pickedFile.length > 0
            width: 72
            height: visible ? 72 : 0
            CachedImage {
                anchors.fill: parent
                localPicture: parent.visible ? root.cubit.pickedPicture : ""
                borderRadius: 8
            }
            ForumIconButton {
                objectName: "removeAttachment"
                anchors.top: parent.top
                anchors.right: parent.right
                anchors.margins: -6
                size: 22
                icon: "qrc:/assets/icons/close.svg"
                accessibleName: qsTr("Remove")
                onTap: root.cubit.removeAttachment()
            }
        }

        // Replying to ..., with the cancel icon at the far end.
        Item {
            objectName: "replyTo"
            visible: root.open && root.cubit.replyTargetId >= 0
            width: parent.width
            height: visible ? Math.max(replyLabel.implicitHeight, cancelReply.height) : 0
            Row {
                anchors.left: parent.left
                anchors.right: cancelReply.left
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                spacing: 6
                Text {
                    id: replyLabel
                    text: qsTr("Replying to")
                    textFormat: Text.PlainText
                    font: Theme.font(12, 400)
                    color: Colours.text
                }
                Text {
                    objectName: "replyToName"
                    width: parent.width - replyLabel.implicitWidth - parent.spacing
                    text: root.cubit ? root.cubit.replyTargetName : ""
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font: Theme.font(12, 700)
                    color: Colours.text
                }
            }
            IconTap {
                id: cancelReply
                objectName: "cancelReply"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                implicitWidth: 24
                implicitHeight: 24
                icon: "qrc:/assets/icons/close.svg"
                tint: Theme.iconColor
                accessibleName: qsTr("Cancel reply")
                onTap: root.cubit.unselectComment()
            }
        }

        // The input row.
        Row {
            objectName: "commentInput"
            visible: root.open && !root.recording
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
                    Behavior on color { ColorAnimation { duration: 150 } }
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
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - anonymousSwitch.width - buttons.width - 2 * parent.spacing
                cubit: root.cubit
            }
            Row {
                id: buttons
                anchors.verticalCenter: parent.verticalCenter
                spacing: 4
                // The voice and image buttons, for administrators with the rights.
                Loader {
                    objectName: "recordSlot"
                    anchors.verticalCenter: parent.verticalCenter
                    active: root.cubit !== null && root.cubit.canRecord
                    visible: active
                    sourceComponent: root.cubit !== null && root.cubit.canSend ? secondSend : recordButton
                }
                IconTap {
                    objectName: "imageButton"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: root.cubit !== null && root.cubit.canAttachImage
                    icon: "qrc:/assets/icons/comment_image.svg"
                    accessibleName: qsTr("Attach an image")
                    onTap: root.cubit.pickImage()
                }
                AddCommentButton { objectName: "sendComment" }
            }
            Component {
                id: recordButton
                IconTap {
                    objectName: "recordButton"
                    icon: "qrc:/assets/icons/record.svg"
                    accessibleName: qsTr("Record a voice comment")
                    onTap: root.cubit.startRecording()
                }
            }
            Component {
                id: secondSend
                AddCommentButton { objectName: "recordSlotSend" }
            }
        }

        // The recorder: the elapsed time and the live waveform, then delete, pause or resume,
        // and send, spread across the width.
        Column {
            objectName: "recorder"
            visible: root.open && root.recording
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
                    font: Theme.font(14, 400)
                    color: Colours.text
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
            Item {
                width: parent.width
                height: 36
                IconTap {
                    objectName: "deleteRecord"
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    implicitWidth: 36
                    implicitHeight: 36
                    icon: "qrc:/assets/icons/delete_record.svg"
                    accessibleName: qsTr("Delete")
                    onTap: root.cubit.dropRecording()
                }
                IconTap {
                    objectName: "pauseRecord"
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.verticalCenter: parent.verticalCenter
                    implicitWidth: 36
                    implicitHeight: 36
                    enabled: root.voice !== null && !root.voice.atLimit
                    icon: root.voice !== null && root.voice.paused ? "qrc:/assets/icons/play_record.svg" : "qrc:/assets/icons/pause_record.svg"
                    tint: root.voice !== null && root.voice.paused ? Colours.approveAction : Colours.pendingAction
                    accessibleName: root.voice !== null && root.voice.paused ? qsTr("Resume") : qsTr("Pause")
                    onTap: root.cubit.pauseResumeRecord()
                }
                CustomButton {
                    objectName: "sendRecord"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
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
