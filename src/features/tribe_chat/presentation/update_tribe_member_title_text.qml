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
    // Read again as the member or the titles change.
    text: actions ? (actions.memberName, actions.currentTitle, actions.promoteTitle,
                     actions.demoteTitle, actions.titleQuestion(promotion)) : ""
}
