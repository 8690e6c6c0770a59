import QtQuick
import Tamsel

// A hashtag as the promises show it: "# " and the hashtag, in green.
Text {
    property string hashtag
    property int fontSize: 13
    text: "# " + hashtag
    textFormat: Text.PlainText
    font: Theme.font(fontSize, 700)
    color: Colours.promiseCount
}
