import QtQuick
import QtQuick.Controls
import Tamsel

// "/last-certificate": announces a certificate; closes itself when the server's list has
// no certificate at that number.
Page {
    id: page
    title: qsTr("You have won a certificate")
    Accessible.name: title
    property var route
    property int number: 0
    readonly property CounterCubit cubit: route ? route.holder("counterCubit") : null

    LastCertificateState {
        id: announcement
        cubit: page.cubit
        number: page.number
        onCloseRequested: Context.popRoute()
    }
    Component.onCompleted: announcement.load()

    background: Rectangle { color: Theme.scaffoldBackground }
    AppLoading { anchors.centerIn: parent; visible: !announcement.hasCertificate }

    Flickable {
        anchors.fill: parent
        visible: announcement.hasCertificate
        contentHeight: column.height + 40
        clip: true
        Column {
            id: column
            x: 24
            y: 30
            width: parent.width - 48
            spacing: 14
            Text { width: parent.width; horizontalAlignment: Text.AlignHCenter
                text: qsTr("You have won a certificate"); textFormat: Text.PlainText
                font: Theme.font(20, 800); color: Theme.primaryColor }
            Image { width: parent.width; height: width * 0.7; fillMode: Image.Stretch
                source: announcement.image }
            Text { objectName: "certificateCaption"; width: parent.width; horizontalAlignment: Text.AlignHCenter
                text: qsTr("Certificate %1 Days").arg(announcement.days)
                textFormat: Text.PlainText; font: Theme.font(16, 800); color: Theme.textTheme.bodyMedium.color }
            Text { width: parent.width; horizontalAlignment: Text.AlignHCenter
                text: qsTr("Congratulations! You have completed the challenge")
                textFormat: Text.PlainText; wrapMode: Text.Wrap; font: Theme.font(15, 600); color: Theme.textTheme.bodyMedium.color }
            Text { width: parent.width; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.Wrap
                text: qsTr("Congratulations on receiving this certificate, which is the fruit of your patience, effort, and perseverance in overcoming challenges. Today, the sun of your success rises to illuminate your path.\n\nWe are proud of you and every step you’ve taken toward healing and achievement. We wish you continued health and happiness, and may God bless all your days to come!")
                textFormat: Text.PlainText; font: Theme.font(14, 500); color: Theme.hintColor }
            CustomButton { width: parent.width; text: qsTr("Ok"); onTap: Context.popRoute() }
        }
    }
}
