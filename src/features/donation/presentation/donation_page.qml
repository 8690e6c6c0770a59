import QtQuick
import QtQuick.Controls
import Tamsel

// "/donation": why support matters, and three donation services opened in the browser.
Page {
    id: page
    title: qsTr("Donate to Tamsel")
    Accessible.name: title

    property var route
    readonly property DonationCubit cubit: route ? route.holder("DonationCubit") : null

    background: Rectangle { color: Theme.scaffoldBackground }
    header: SidePageAppBar { title: page.title }

    Flickable {
        anchors.fill: parent
        contentHeight: column.height + 48
        clip: true
        Column {
            id: column
            x: 16
            y: 24
            width: parent.width - 32
            spacing: 16

            Text {
                objectName: "donationText"
                width: parent.width
                text: qsTr("Your support for Tamsel (تامسل) is extremely important because it enables us to continue our vital work of raising awareness about the dangers of pornography, constantly developing tools and applications, helping addicts recover, and spreading our message more widely across the Arab world")
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                lineHeight: 1.3
                font: Theme.font(15, 400)
                color: Theme.textTheme.bodyMedium.color
            }

            Repeater {
                model: ["patreon", "paypal", "stripe"]
                delegate: Rectangle {
                    objectName: "donate_" + modelData
                    width: column.width
                    height: 56
                    radius: 10
                    // The services' logos are dark blue and black: they keep a light plate in dark mode.
                    color: Colours.donationCard
                    border.width: 1
                    border.color: Theme.dividerColor
                    Accessible.role: Accessible.Button
                    Accessible.name: ({ patreon: "Patreon", paypal: "PayPal", stripe: "Stripe" })[modelData]
                    Accessible.onPressAction: page.cubit.openDonationPage(modelData)
                    AppSVGImage {
                        anchors.centerIn: parent
                        width: 120
                        height: 32
                        source: "qrc:/assets/icons/" + modelData + ".svg"
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: page.cubit.openDonationPage(modelData)
                    }
                }
            }
        }
    }
}
