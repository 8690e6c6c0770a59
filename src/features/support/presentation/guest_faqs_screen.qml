import QtQuick
import QtQuick.Controls
import Qt.labs.lottieqt
import Tamsel

// "/guest-faqs": the questions shown before login and a note on contacting support.
Page {
    id: page
    title: qsTr("FAQs")
    Accessible.name: title

    property var route
    readonly property FaqCubit faqCubit: route ? route.holder("FaqCubit") : null

    background: Rectangle { color: Theme.scaffoldBackground }
    header: SidePageAppBar { title: "" }

    Component.onCompleted: if (faqCubit) faqCubit.loadGuestFAQs()

    Flickable {
        anchors.fill: parent
        contentHeight: column.height + 32
        clip: true
        Column {
            id: column
            x: 16
            y: 8
            width: parent.width - 32
            spacing: 16
            AppLottie {
                anchors.horizontalCenter: parent.horizontalCenter
                width: ScreenUtil.w(150)
                height: ScreenUtil.w(150)
                source: "qrc:/assets/lottie/faq.json"
                loops: LottieAnimation.Infinite
                autoPlay: true
            }
            Text {
                objectName: "guestFaqsTitle"
                width: parent.width
                text: qsTr("FAQs")
                horizontalAlignment: Text.AlignHCenter
                font: Theme.font(18, 700)
                color: Theme.textTheme.bodyMedium.color
            }
            AppLoading {
                height: 48
                anchors.centerIn: undefined
                width: parent.width
                visible: page.faqCubit && page.faqCubit.loading
            }
            FaqListView {
                objectName: "guestFaqList"
                width: parent.width
                faqs: page.faqCubit ? page.faqCubit.guestFaqs : []
            }
            Rectangle {
                width: parent.width
                height: contactRow.implicitHeight + 24
                radius: 8
                color: Theme.colors.cardBackground
                border.width: 1
                border.color: Theme.dividerColor
                Row {
                    id: contactRow
                    anchors.centerIn: parent
                    spacing: 12
                    AppLottie {
                        width: 64
                        height: 64
                        source: "qrc:/assets/lottie/support.json"
                        loops: LottieAnimation.Infinite
                        autoPlay: true
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: "لا يوجد حل لمشكلتك ؟\n تواصل مع الدعم الفني"
                        textFormat: Text.PlainText
                        font: Theme.font(14, 700)
                        color: Theme.textTheme.bodyMedium.color
                    }
                }
            }
        }
    }
}
