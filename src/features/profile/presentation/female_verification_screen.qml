import QtQuick
import QtQuick.Controls
import Tamsel

// "/female-verification": what a verified account brings, and "Next" to the recording.
Page {
    id: page
    title: qsTr("Verification Advantages")
    Accessible.name: title
    property var route
    readonly property FemaleVerificationCubit cubit: route ? route.holder("femaleVerificationCubit") : null
    readonly property ProfileCubit profileCubit: route ? route.holder("profileCubit") : null

    background: Rectangle { color: Theme.scaffoldBackground }
    header: SidePageAppBar { title: page.title }

    Flickable {
        anchors.fill: parent
        anchors.bottomMargin: nextButton.height + 32
        contentHeight: cards.height + 32
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: cards
            objectName: "verificationCards"
            x: 16
            y: 16
            width: parent.width - 32
            spacing: 12

            VerificationInfoCard {
                icon: "qrc:/assets/icons/microphone.svg"
                text: qsTr("Your account is authenticated by sending a clear audio recording that we specify and you send to be reviewed by the moderators")
            }
            VerificationInfoCard {
                icon: "qrc:/assets/icons/group.svg"
                text: qsTr("Accepting your account authentication allows you to take advantage of periodic support meetings with moderators with links that send notifications when meetings are available")
            }
            VerificationInfoCard {
                icon: "qrc:/assets/icons/playlist.svg"
                text: qsTr("Adding female-specific recovery courses that will appear upon successful authentication")
            }
        }
    }

    CustomButton {
        id: nextButton
        objectName: "nextButton"
        x: 16
        width: parent.width - 32
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        text: qsTr("Next")
        onTap: recordingSheet.open()
    }

    RecordingSheet {
        id: recordingSheet
        objectName: "recordingSheet"
        cubit: page.cubit
        profileCubit: page.profileCubit
    }
}
