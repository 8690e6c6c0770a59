import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Qt.labs.lottieqt
import Tamsel

// "/support": the frequently asked questions and a way to talk to the support team.
Page {
    id: page
    title: qsTr("Support")
    Accessible.name: title

    property var route
    readonly property SupportCubit supportCubit: route ? route.holder("SupportCubit") : null
    readonly property FaqCubit faqCubit: route ? route.holder("FaqCubit") : null
    readonly property int tab: supportCubit ? supportCubit.selectedTab : 0

    background: Rectangle { color: Theme.scaffoldBackground }
    header: Column {
        SidePageAppBar { title: page.title }
        TabBar {
            id: tabs
            objectName: "supportTabs"
            width: parent.width
            currentIndex: page.tab
            Material.accent: Theme.primaryColor
            Material.foreground: Theme.appBarForeground
            background: Rectangle { color: Theme.appBarBackground }
            AppTabButton {
                objectName: "faqsTab"
                text: qsTr("FAQs")
                fontWeight: 700
                onClicked: page.supportCubit.changeTab(0)
            }
            AppTabButton {
                objectName: "contactTab"
                text: qsTr("Talk to us")
                fontWeight: 700
                onClicked: page.supportCubit.changeTab(1)
            }
        }
    }

    Component.onCompleted: if (faqCubit) faqCubit.loadFAQs()

    // Questions.
    Item {
        anchors.fill: parent
        visible: page.tab === 0
        AppLoading {
            objectName: "faqsLoading"
            visible: page.faqCubit && page.faqCubit.loading
        }
        Flickable {
            anchors.fill: parent
            visible: !(page.faqCubit && page.faqCubit.loading)
            contentHeight: faqList.height + 32
            clip: true
            FaqListView {
                id: faqList
                objectName: "faqList"
                x: 16
                y: 16
                width: parent.width - 32
                faqs: page.faqCubit ? page.faqCubit.faqs : []
            }
        }
    }

    // Contact.
    Flickable {
        objectName: "contactView"
        anchors.fill: parent
        visible: page.tab === 1
        contentHeight: contact.height + 48
        clip: true
        Column {
            id: contact
            x: 16
            y: 24
            width: parent.width - 32
            spacing: 20
            AppLottie {
                anchors.horizontalCenter: parent.horizontalCenter
                width: ScreenUtil.w(200)
                height: ScreenUtil.w(200)
                source: "qrc:/assets/lottie/support.json"
                loops: LottieAnimation.Infinite
                autoPlay: true
                quality: LottieAnimation.HighQuality
            }
            Text {
                objectName: "contactText"
                width: parent.width
                text: qsTr("We hope you're as happy with our service as we are with you. You can report any issues you're experiencing with the app or suggest improvements through our customer service account on Telegram. Click below to let us know how we can serve you better.")
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                font: Theme.font(14, 400)
                color: Theme.textTheme.bodyMedium.color
            }
            CustomButton {
                objectName: "contactButton"
                width: parent.width
                text: qsTr("Contact us now")
                onTap: page.supportCubit.contactUs()
            }
        }
    }
}
