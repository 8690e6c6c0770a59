import QtQuick
import Tamsel

// "Ok", which closes the rules page.
CustomButton {
    objectName: "forumRulesOk"
    text: qsTr("Ok")
    onTap: Context.popRoute()
}
