import QtQuick
import Tamsel

// The menu's "Partial Ban" entry: asks the moderator before partly banning the author.
PostMenuButton {
    action: "partialBan"
    onTap: sheet.memberActionRequested(sheet.postId, "partial_ban")
}
