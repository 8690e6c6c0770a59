import QtQuick
import Tamsel

// The warning above the rules.
Text {
    text: qsTr("Any violation of the forum rules may lead to a ban from the whole application without further notice, and to the loss of your progress. Please keep to the rules so that the forum stays a safe place and we all recover together in a clean environment.")
    textFormat: Text.PlainText
    wrapMode: Text.Wrap
    horizontalAlignment: Text.AlignLeft
    font: Theme.font(14, 500)
    color: Theme.textTheme.bodyMedium.color
}
