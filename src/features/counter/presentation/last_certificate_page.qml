import QtQuick
import QtQuick.Controls
import Tamsel

// "/last-certificate": announces a certificate; closes itself when the server's list has
// no certificate at that number.
Page {
    id: page
    title: L.t("You have won a certificate", "لقد حصلت على شهادة")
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
                text: L.t("You have won a certificate", "لقد حصلت على شهادة"); textFormat: Text.PlainText
                font: Theme.font(20, 800); color: Theme.primaryColor }
            Image { width: parent.width; height: width * 0.7; fillMode: Image.Stretch
                source: announcement.image }
            Text { objectName: "certificateCaption"; width: parent.width; horizontalAlignment: Text.AlignHCenter
                text: L.t("Certificate", "شهادة") + " " + announcement.days + " " + L.t("Days", "يوم")
                textFormat: Text.PlainText; font: Theme.font(16, 800); color: Theme.textTheme.bodyMedium.color }
            Text { width: parent.width; horizontalAlignment: Text.AlignHCenter
                text: L.t("Congratulations! You have completed the challenge", "مبروك! لقد أكملت التحدي")
                textFormat: Text.PlainText; wrapMode: Text.Wrap; font: Theme.font(15, 600); color: Theme.textTheme.bodyMedium.color }
            Text { width: parent.width; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.Wrap
                text: L.t("Congratulations on receiving this certificate, which is the fruit of your patience, effort, and perseverance in overcoming challenges. Today, the sun of your success rises to illuminate your path.\n\nWe are proud of you and every step you’ve taken toward healing and achievement. We wish you continued health and happiness, and may God bless all your days to come!",
                          "ألف مبروك حصولك على هذه الشهادة التي هي ثمرة صبرك وجهدك وتحديك لكل صعب، اليوم تشرق شمس نجاحك لتضيء طريقك. \n\nفخورون بك وبكل خطوة قطعتها نحو الشفاء والنجاح. نتمنى لك دوام الصحة والفرح، وأن يبارك الله لك في كل أيامك القادمة!")
                textFormat: Text.PlainText; font: Theme.font(14, 500); color: Theme.hintColor }
            CustomButton { width: parent.width; text: L.t("Ok", "حسنا"); onTap: Context.popRoute() }
        }
    }
}
