import QtQuick
import Tamsel

// The single post page's reactions to the feed holder's actions on its post card: a pin or a
// change of the comments setting reloads the post; a chosen hashtag leaves for the feed.
ForumPageState {
    id: root
    property SinglePostCubit postCubit
    onPostSettingsChanged: if (root.postCubit) root.postCubit.refresh()
    // The feed shows the hashtag's posts: this page makes way for it.
    onHashtagChosen: Context.popRoute()
}
