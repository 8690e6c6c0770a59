import QtQuick
import Tamsel

// The title change's question, the member and both titles in bold.
Text {
    id: root
    property TribeMemberActions actions: null
    property bool promotion: true

    objectName: "titleQuestion"
    wrapMode: Text.Wrap
    textFormat: Text.StyledText
    horizontalAlignment: Text.AlignHCenter
    color: Theme.colors.strongText
    font: Theme.font(14, 500)
    text: actions ? (promotion ? actions.promoteQuestion : actions.demoteQuestion) : ""
}
