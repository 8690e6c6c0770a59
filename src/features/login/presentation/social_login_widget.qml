import QtQuick
import Tamsel

// "Or continue with" over the Apple and Google buttons.
Column {
    id: root

    property LoginCubit cubit

    spacing: 14

    Text {
        width: parent.width
        text: qsTr("Or continue with")
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        font: Theme.font(14, 400)
        color: Theme.textTheme.bodyMedium.color
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 20

        SocialButton {
            objectName: "appleButton"
            icon: "qrc:/assets/icons/apple.svg"
            label: "Apple"
            // The black mark would vanish on the dark card.
            iconTint: Colours.socialIcon
            onClicked: if (root.cubit) root.cubit.startAppleSignIn()
        }
        SocialButton {
            objectName: "googleButton"
            icon: "qrc:/assets/icons/google.svg"
            label: "Google"
            onClicked: if (root.cubit) root.cubit.startGoogleSignIn()
        }
    }
}
