import QtQuick
import Tamsel

// The composer's scrolling column: author and send, the anonymous switch and hashtag, the rules
// notice, then the text.
Flickable {
    id: body
    property CreatePromiseCubit cubit: null
    property string shieldPicture: ""
    signal rulesRequested()

    contentHeight: column.height + 32
    clip: true
    Column {
        id: column
        x: 16
        y: 16
        width: parent.width - 32
        spacing: 14

        CreatePromiseHeader {
            width: parent.width
            cubit: body.cubit
            shieldPicture: body.shieldPicture
        }

        SwitcherAndHashtags {
            width: parent.width
            cubit: body.cubit
        }

        PromisesRulesButton {
            width: parent.width
            onTap: body.rulesRequested()
        }

        PromiseFormField {
            width: parent.width
            cubit: body.cubit
        }
    }
}
