import QtQuick
import Tamsel

// The menu's "Pin" entry ("Unpin" for a pinned post): pins or unpins the post and closes the menu.
PostMenuButton {
    action: "pin"
    onTap: { sheet.cubit.togglePin(sheet.postId); sheet.close() }
}
