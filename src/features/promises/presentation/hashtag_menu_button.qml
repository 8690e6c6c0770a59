import QtQuick
import QtQuick.Controls
import Tamsel

// An entry of the hashtag menu: "# " and the hashtag in green, its number of promises under it.
MenuItem {
    id: entry
    property var hashtag: ({})
    text: "# " + hashtag.hashtag
    contentItem: Column {
        spacing: 2
        HashtagText {
            hashtag: entry.hashtag.hashtag
            fontSize: 14
        }
        Text {
            text: qsTr("%1 Story").arg(entry.hashtag.promisesNum)
            textFormat: Text.PlainText
            font: Theme.font(12, 400)
            color: Theme.hintColor
        }
    }
}
