import QtQuick
import QtQuick.Controls
import Tamsel

// "/otp": confirms the e-mail address with the six-digit code from the mail.
Item {
    id: page

    property var route
    property string email
    readonly property OtpCubit cubit: route ? route.holder("otpCubit") : null

    OtpPageState {
        id: pageState
        cubit: page.cubit
    }

    // The address comes first: everything else works on it.
    onCubitChanged: if (cubit) cubit.email = page.email
    Component.onCompleted: if (cubit) cubit.email = page.email

    Rectangle {
        anchors.fill: parent
        color: Theme.scaffoldBackground
    }

    BackBar {
        id: appBar
        width: parent.width
    }

    Flickable {
        id: flick
        anchors.top: appBar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        contentWidth: width
        contentHeight: Math.max(height, column.implicitHeight + 32)
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollIndicator.vertical: ScrollIndicator {}

        Column {
            id: column
            x: 20
            y: Math.max(16, (flick.height - implicitHeight) / 2)
            width: flick.width - 40
            spacing: 16

            OtpHeader {
                objectName: "header"
                width: parent.width
            }

            OtpTipsBox {
                width: parent.width
            }

            Column {
                width: parent.width
                spacing: 0
                TextFieldTitle {
                    width: parent.width
                    text: qsTr("Verification Code")
                }
                PinCodeField {
                    id: pinField
                    objectName: "codeField"
                    width: parent.width
                    text: page.cubit ? page.cubit.code : ""
                    onEdited: function(value) { if (page.cubit) page.cubit.code = value }
                    onSubmitted: pageState.confirm()
                }
            }

            CustomButton {
                objectName: "confirmButton"
                width: parent.width
                text: qsTr("Check Mail")
                isLoading: page.cubit !== null && page.cubit.verifying
                onTap: {
                    page.forceActiveFocus()
                    pageState.confirm()
                }
            }

            OtpCounterWidget {
                objectName: "otpCounter"
                anchors.horizontalCenter: parent.horizontalCenter
                onSend: if (page.cubit) page.cubit.startRequestVerification()
            }
        }
    }

    Component.onDestruction: pageState.cubit = null
    Keys.onEscapePressed: Context.popRoute()
}
