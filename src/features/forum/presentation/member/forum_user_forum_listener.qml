import QtQuick
import Tamsel

// The member page's reactions to the feed holder's actions on its post cards: a deleted post
// reloads the member's posts, a saved one the saved posts; pins say nothing here.
ForumPageState {
    id: root
    property ForumUserCubit memberCubit
    tellsPins: false
    onPostDeleted: if (root.memberCubit) root.memberCubit.reloadPosts()
    onPostSaved: if (root.memberCubit) root.memberCubit.reloadSavedPosts()
}
