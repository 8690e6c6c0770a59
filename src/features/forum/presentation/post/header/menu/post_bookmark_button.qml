import QtQuick
import Tamsel

// The menu's "Add To Favourites" entry ("Remove From Favourites" for a saved post): saves the post or takes it out of the saved posts, and closes the menu.
PostMenuButton {
    action: "bookmark"
    onTap: { sheet.cubit.toggleBookmark(sheet.postId); sheet.close() }
}
