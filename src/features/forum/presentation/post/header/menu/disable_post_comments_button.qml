import QtQuick
import Tamsel

// The menu's "Disable Comments" entry ("Enable Comments" when they are closed): closes or reopens the post's comments and closes the menu.
PostMenuButton {
    action: "comments"
    onTap: { sheet.cubit.toggleComments(sheet.postId); sheet.close() }
}
