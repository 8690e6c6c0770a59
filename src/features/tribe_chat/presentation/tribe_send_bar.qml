import QtQuick
import QtQuick.Controls
import Tamsel

// The send bar: the reply preview, the text field and the send button. The field keeps its
// text until the room says the message left (a failed send keeps it for another try).
Rectangle {
    id: root
    property SingleTribeCubit cubit
    readonly property bool sending: cubit !== null && cubit.room.sending
    readonly property TribeComposer composer: cubit ? cubit.composer : null
    readonly property TribeVoiceComposer voice: composer ? composer.voice : null
    readonly property bool recording: voice !== null && voice.open

    width: parent ? parent.width : 360
    height: column.implicitHeight + 16
    color: Colours.roomBackground

    Connections {
        target: root.cubit ? root.cubit.room : null
        function onSent() { root.show({ display: "", cursor: 0 }) }
    }

    // Puts the room's view of the composer in the field.
    property bool applying: false
    function show(value) {
        applying = true
        if (field.text !== value.display)
            field.text = value.display
        field.cursorPosition = Math.min(value.cursor, field.length)
        applying = false
    }

    Column {
        id: column
        x: 16
        y: 8
        width: parent.width - 32
        spacing: 6

        Rectangle {
            objectName: "memberList"
            visible: root.composer !== null && root.composer.showMemberList && members.count > 0
            width: parent.width
            height: visible ? Math.min(members.contentHeight, 200) : 0
            radius: 8
            color: Colours.composerField
            ListView {
                id: members
                anchors.fill: parent
                clip: true
                model: root.composer && root.composer.showMemberList ? root.composer.taggableMembers() : []
                delegate: Item {
                    required property var modelData
                    required property int index
                    objectName: "member" + index
                    width: members.width
                    height: 40
                    Accessible.role: Accessible.Button
                    Accessible.name: modelData.firstName
                    Accessible.onPressAction: root.show(root.composer.addTag(index))
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        x: 12
                        width: parent.width - 24
                        text: parent.modelData.firstName
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font.family: Theme.fontFamily
                        font.pixelSize: 14
                        color: Colours.text
                    }
                    MouseArea { anchors.fill: parent; onClicked: root.show(root.composer.addTag(parent.index)) }
                }
            }
        }

        Item {
            objectName: "pickedImage"
            visible: root.composer !== null && root.composer.pickedImageUrl.length > 0
            width: parent.width
            height: visible ? 96 : 0
            Image {
                id: picked
                width: 96
                height: 96
                source: root.composer ? root.composer.pickedImageUrl : ""
                fillMode: Image.PreserveAspectCrop
                sourceSize.width: 192
                asynchronous: true
            }
            Rectangle {
                objectName: "removeImage"
                x: picked.width - width - 4
                y: 4
                width: 22
                height: 22
                radius: 11
                color: Colours.picturePreviewShade
                Text {
                    anchors.centerIn: parent
                    text: "✕"
                    color: Colours.onAccent
                    font.pixelSize: 11
                }
                Accessible.role: Accessible.Button
                Accessible.name: qsTr("Remove the picture")
                Accessible.onPressAction: root.composer.removeImage()
                MouseArea { anchors.fill: parent; onClicked: root.composer.removeImage() }
            }
        }

        Rectangle {
            objectName: "replyBox"
            visible: root.cubit !== null && root.cubit.room.hasReply
            width: parent.width
            height: visible ? 44 : 0
            radius: 8
            color: Colours.composerField
            Column {
                anchors.left: parent.left
                anchors.right: closeReply.left
                anchors.leftMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                Text {
                    width: parent.width
                    text: qsTr("Replying to %1").arg(root.cubit ? root.cubit.room.replyName : "")
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font.pixelSize: 11
                    font.weight: Font.Bold
                    color: Theme.primaryColor
                }
                Text {
                    width: parent.width
                    text: !root.cubit ? "" : (root.cubit.room.replyKind === 1 ? qsTr("Voice Message")
                          : (root.cubit.room.replyKind === 2 ? qsTr("Image") : root.cubit.room.replyText))
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font.pixelSize: 12
                    color: Colours.bubbleMeta
                }
            }
            Text {
                id: closeReply
                objectName: "closeReply"
                anchors.right: parent.right
                anchors.rightMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                text: "✕"
                color: Colours.text
                Accessible.role: Accessible.Button
                Accessible.name: qsTr("Cancel reply")
                Accessible.onPressAction: root.cubit.room.clearReply()
                MouseArea { anchors.fill: parent; onClicked: root.cubit.room.clearReply() }
            }
        }

        Row {
            width: parent.width
            spacing: 8

            // While a voice message is recorded: drop it, its levels and time, and send it.
            Rectangle {
                objectName: "recordingPanel"
                visible: root.recording
                width: visible ? parent.width - sendButton.width - 8 : 0
                height: 44
                radius: 22
                color: Colours.composerField
                Rectangle {
                    id: dropRecording
                    objectName: "dropRecording"
                    x: 6
                    anchors.verticalCenter: parent.verticalCenter
                    width: 32
                    height: 32
                    radius: 16
                    color: "transparent"
                    AppSVGImage {
                        anchors.centerIn: parent
                        width: 20
                        height: 20
                        source: "qrc:/assets/icons/delete_record.svg"
                        tint: Colours.destructive
                    }
                    Accessible.role: Accessible.Button
                    Accessible.name: qsTr("Delete the recording")
                    Accessible.onPressAction: root.voice.remove()
                    MouseArea { anchors.fill: parent; onClicked: root.voice.remove() }
                }
                Row {
                    id: levelBars
                    anchors.left: dropRecording.right
                    anchors.right: recordingTime.left
                    anchors.margins: 8
                    anchors.verticalCenter: parent.verticalCenter
                    height: 28
                    spacing: 4
                    clip: true
                    layoutDirection: Qt.RightToLeft
                    Repeater {
                        model: root.voice ? root.voice.levels.slice().reverse() : []
                        Rectangle {
                            required property var modelData
                            anchors.verticalCenter: parent.verticalCenter
                            width: 3
                            height: Math.max(3, levelBars.height * modelData)
                            radius: 1.5
                            color: Colours.recordingDot
                        }
                    }
                }
                Text {
                    id: recordingTime
                    objectName: "recordingTime"
                    anchors.right: sendRecording.left
                    anchors.rightMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.voice ? root.voice.elapsedText : ""
                    font.pixelSize: 14
                    font.bold: true
                    color: Colours.text
                }
                Rectangle {
                    id: sendRecording
                    objectName: "sendRecording"
                    anchors.right: parent.right
                    anchors.rightMargin: 6
                    anchors.verticalCenter: parent.verticalCenter
                    width: 34
                    height: 34
                    radius: 17
                    color: Colours.brandAccent
                    AppSpinner {
                        anchors.centerIn: parent
                        size: 18
                        color: Colours.onAccent
                        visible: root.sending || (root.voice !== null && root.voice.busy)
                    }
                    AppSVGImage {
                        objectName: "sendRecordingIcon"
                        anchors.centerIn: parent
                        width: 18
                        height: 18
                        visible: !root.sending && root.voice !== null && !root.voice.busy
                        source: "qrc:/assets/icons/send.svg"
                        tint: Colours.onAccent
                    }
                    Accessible.role: Accessible.Button
                    Accessible.name: qsTr("Send the voice message")
                    Accessible.onPressAction: root.voice.send()
                    MouseArea { anchors.fill: parent; onClicked: root.voice.send() }
                }
            }

            Rectangle {
                visible: !root.recording
                width: visible ? parent.width - sendButton.width - 8 : 0
                height: Math.max(44, field.implicitHeight)
                radius: 22
                color: Colours.composerField
                TextArea {
                    id: field
                    objectName: "messageField"
                    anchors.fill: parent
                    anchors.leftMargin: 6
                    anchors.rightMargin: pictureButton.visible ? pictureButton.width + 8 : 6
                    placeholderText: qsTr("Message")
                    wrapMode: TextEdit.Wrap
                    font.family: Theme.fontFamily
                    font.pixelSize: 14
                    color: Colours.text
                    background: null
                    Accessible.name: qsTr("Message")
                    onTextChanged: {
                        if (!root.applying && root.composer)
                            root.show(root.composer.edited(text, cursorPosition))
                    }
                }
                Rectangle {
                    id: pictureButton
                    objectName: "pictureButton"
                    visible: root.composer !== null && root.composer.canSendImages
                    anchors.right: parent.right
                    anchors.rightMargin: 6
                    anchors.verticalCenter: parent.verticalCenter
                    width: 32
                    height: 32
                    radius: 16
                    color: "transparent"
                    AppSVGImage {
                        anchors.centerIn: parent
                        width: 20
                        height: 20
                        source: "qrc:/assets/icons/gallery.svg"
                        tint: Colours.brandAccent
                    }
                    Accessible.role: Accessible.Button
                    Accessible.name: qsTr("Send a picture")
                    Accessible.onPressAction: root.composer.selectImage()
                    MouseArea { anchors.fill: parent; onClicked: root.composer.selectImage() }
                }
            }

            Rectangle {
                id: sendButton
                objectName: "sendButton"
                width: 42
                height: 42
                radius: 21
                color: Colours.composerField
                Accessible.role: Accessible.Button
                Accessible.name: root.composer && root.composer.recordsVoice ? qsTr("Record a voice message")
                                                                       : qsTr("Send")
                Accessible.onPressAction: root.composer.sendPressed()
                AppSpinner {
                    anchors.centerIn: parent
                    size: 20
                    color: Colours.brandAccent
                    visible: root.sending
                }
                DirectionalIcon {
                    anchors.centerIn: parent
                    width: 18
                    height: 18
                    visible: !root.sending && !(root.composer && root.composer.recordsVoice)
                    tint: Colours.brandAccent
                }
                AppSVGImage {
                    objectName: "microphoneIcon"
                    anchors.centerIn: parent
                    width: 26
                    height: 26
                    visible: !root.sending && root.composer !== null && root.composer.recordsVoice
                    source: "qrc:/assets/icons/microphone.svg"
                    tint: Colours.brandAccent
                }
                MouseArea { anchors.fill: parent; onClicked: root.composer.sendPressed() }
            }
        }
    }
}
