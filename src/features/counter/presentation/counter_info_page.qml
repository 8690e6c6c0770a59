import QtQuick
import QtQuick.Controls
import Tamsel

// "/counterInfo": what the counter is for.
Page {
    id: page
    property var route
    background: Rectangle { color: Theme.scaffoldBackground }
    header: SidePageAppBar { title: L.t("Recovery Counter", "عداد التعافي") }

    Flickable {
        anchors.fill: parent
        contentHeight: column.height + 40
        clip: true
        Column {
            id: column
            x: 20
            y: 20
            width: parent.width - 40
            spacing: 18
            Text {
                objectName: "infoText"
                width: parent.width
                wrapMode: Text.Wrap
                text: L.t("Recovery is not just about counting the days that pass, but about making real, lasting change. Don't treat the counter with perfectionism; it is a motivating tool based on your commitment to the recovery path.",
                          "التعافي ليس عد أيام تمضي ، وإنما تغيير حقيقي يسري، لا تتعامل بمثالية مع العداد فهو أداة محفزة مرتكزة على التزامك بنهج التعافي.\n\nلا ننصحك بتصفير العداد إلا لو كان سقوطك طويلًا وعدت بشراهة للانتكاس لفترة طويلة، أما لو زللت فقط فننصحك بمتابعة العد بشكل طبيعي مع تحديد وتدوين سبب السقوط بالمذكرات ووضع حل عملي تلتزم به لتسد هذه الثغرة.\n\nننصحك أيضا أن تشاهد فيديو صفّر عدادك لتفهم معنى الزلة والانتكاسة، والتعامل مع عد أيام التعافي بشكل أفضل.")
                textFormat: Text.PlainText
                font: Theme.font(15, 500)
                lineHeight: 1.3
                color: Theme.textTheme.bodyMedium.color
            }
            CustomButton {
                width: parent.width
                text: L.t("Ok", "حسنا")
                onTap: Context.popRoute()
            }
        }
    }
}
