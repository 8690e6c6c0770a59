import QtQuick
import QtTest
import Qt.labs.lottieqt
import Tamsel

// The drawn pictures and animations of the first pages, the counter, the battle tours and the
// forum: each file loads, a picture is drawn for the shape of the box it is shown in, and the
// pieces that show one show it.
Item {
    id: root
    width: 360
    height: 690

    Component { id: stillComponent; Image {} }
    Component { id: animationComponent; AppLottie { width: 100; height: 100 } }
    Component { id: gifComponent; AnimatedImage { playing: false } }

    Component { id: bannerComponent; HomeCounterStartBanner { width: 330 } }
    Component { id: pointsComponent; UserPointsCard { points: 12 } }
    Component { id: anonymousComponent; ForumPostUserImage { isAnonymous: true; size: 30 } }
    Component { id: authorComponent; ForumPostUserImage { imageUrl: ""; size: 34 } }
    Component { id: supportComponent; LoginSupportWidget {} }
    Component { id: codeComponent; OtpHeader { width: 300 } }
    Component { id: drawerComponent; DrawerTitle { width: 300 } }
    Component { id: statisticsComponent; ForumUserStatisticsWidget { width: 328 } }
    Component { id: memberActionComponent; PostUserActionsDialog {} }
    Component { id: completeInfoComponent; CompleteInfoDialog {} }
    Component { id: postsLimitComponent; PostsLimitDialog {} }
    Component { id: reportSentComponent; ReportSuccessSheet {} }

    TestCase {
        name: "NamedPictures"
        when: windowShown

        // shown: the box the picture is drawn in (width, height), for the pictures drawn to fit one.
        function test_each_picture_loads_data() {
            return [
                { tag: "splash background", file: "images/splash_backgroud.png", shown: [360, 690] },
                { tag: "splash logo", file: "images/splash_logo.png", shown: [1, 1] },
                { tag: "wide logo", file: "images/tamsel_logo_wide.png", shown: [80, 40] },
                { tag: "victory wave", file: "icons/green_wave.png", shown: [124, 96] },
                { tag: "slip wave", file: "icons/red_wave.png", shown: [124, 96] },
                { tag: "failed tour", file: "images/failure.png", shown: [72, 72] },
                { tag: "start rocket", file: "images/counter_rocket.png", shown: [96, 120] },
                { tag: "start banner", file: "images/start_banner_background.png", shown: [330, 150] },
                { tag: "closed category", file: "images/lock.png", shown: [150, 150] },
                { tag: "posts limit", file: "images/posts_limit.png", shown: [178, 139] },
                { tag: "statistic chart", file: "images/graph.png", shown: [2, 1] },
                { tag: "report sent", file: "images/report_success.svg" },
                { tag: "heart full", file: "icons/heart_fill.svg" },
                { tag: "heart outline", file: "icons/heart_line.svg" },
                { tag: "anonymous author", file: "icons/anonymous.svg" },
                { tag: "anonymous on", file: "icons/anonymous_switch_on.svg" },
                { tag: "anonymous off", file: "icons/anonymous_switch_off.svg" },
                { tag: "anonymous post", file: "icons/anonymous_post.svg" },
                { tag: "comment image", file: "icons/comment_image.svg" },
                { tag: "post image", file: "icons/image.svg" },
                { tag: "record", file: "icons/record.svg" },
                { tag: "pause record", file: "icons/pause_record.svg" },
                { tag: "play record", file: "icons/play_record.svg" },
                { tag: "delete record", file: "icons/delete_record.svg" },
                { tag: "send", file: "icons/send.svg" },
                { tag: "posts", file: "icons/posts.svg" },
                { tag: "comments", file: "icons/comments.svg" },
                { tag: "reactions", file: "icons/reactions.svg" },
                { tag: "acquired", file: "icons/acquired.svg" },
                { tag: "mute", file: "gifs/mute.gif" },
                { tag: "ban", file: "gifs/block.gif" },
                { tag: "partial ban", file: "gifs/stop.gif" },
                { tag: "help", file: "lottie/question_mark.json" },
                { tag: "code", file: "lottie/otp_code.json" },
                { tag: "one tour at a time", file: "lottie/outlined_info.json" },
                { tag: "points", file: "lottie/fire.json" },
                { tag: "complete info", file: "lottie/warning.json" },
                { tag: "closed clock", file: "lottie/clock.json" },
                { tag: "sent for review", file: "lottie/done_post.json" },
                { tag: "no member posts", file: "lottie/not_found.json" }
            ]
        }
        function test_each_picture_loads(data) {
            const source = "qrc:/assets/" + data.file
            if (data.file.endsWith(".json")) {
                const animation = createTemporaryObject(animationComponent, root, { source: source })
                tryCompare(animation, "status", LottieAnimation.Ready)
                verify(animation.implicitWidth > 0 && animation.implicitHeight > 0)
                return
            }
            const picture = createTemporaryObject(data.file.endsWith(".gif") ? gifComponent : stillComponent, root,
                                                  { source: source })
            tryCompare(picture, "status", Image.Ready)
            verify(picture.implicitWidth > 0 && picture.implicitHeight > 0)
            if (data.shown === undefined)
                return
            fuzzyCompare(picture.implicitWidth / picture.implicitHeight, data.shown[0] / data.shown[1], 0.01,
                         "drawn for the shape of its box")
            verify(picture.implicitWidth >= 2 * data.shown[0] || data.shown[0] < 10, "drawn at twice its size or more")
        }

        // The pieces show the drawn files where the stand-ins were.
        function test_pieces_show_their_pictures_data() {
            return [
                { tag: "start banner ground", piece: bannerComponent, child: "startBannerBackground",
                  property: "localPicture", file: "images/start_banner_background.png" },
                { tag: "start banner rocket", piece: bannerComponent, child: "startBannerRocket",
                  property: "source", file: "images/counter_rocket.png", ready: true },
                { tag: "points fire", piece: pointsComponent, child: "pointsFire", property: "source",
                  file: "lottie/fire.json" },
                { tag: "anonymous author", piece: anonymousComponent, child: "anonymousAuthor", property: "source",
                  file: "icons/anonymous.svg" },
                { tag: "help animation", piece: supportComponent, child: "supportAnimation", property: "source",
                  file: "lottie/question_mark.json" },
                { tag: "code animation", piece: codeComponent, child: "codeAnimation", property: "source",
                  file: "lottie/otp_code.json" },
                { tag: "drawer logo", piece: drawerComponent, child: "drawerLogo", property: "source",
                  file: "images/tamsel_logo_wide.png", ready: true },
                { tag: "statistic chart", piece: statisticsComponent, child: "forumStatisticGraph", property: "source",
                  file: "images/graph.png", ready: true },
                { tag: "statistic icon", piece: statisticsComponent, child: "forumStatisticIcon", property: "source",
                  file: "icons/posts.svg" }
            ]
        }
        function test_pieces_show_their_pictures(data) {
            const piece = createTemporaryObject(data.piece, root)
            const child = findChild(piece, data.child)
            verify(child !== null, data.child)
            verify(child.visible)
            compare(String(child[data.property]), "qrc:/assets/" + data.file)
            if (data.ready)
                tryCompare(child, "status", Image.Ready)
        }

        // The dialogs show theirs once open.
        function test_dialogs_show_their_pictures_data() {
            return [
                { tag: "mute", dialog: memberActionComponent, properties: { action: "mute" }, child: "memberActionPicture",
                  file: "gifs/mute.gif" },
                { tag: "permanent ban", dialog: memberActionComponent, properties: { action: "ban" },
                  child: "memberActionPicture", file: "gifs/block.gif" },
                { tag: "partial ban", dialog: memberActionComponent, properties: { action: "partial_ban" },
                  child: "memberActionPicture", file: "gifs/stop.gif" },
                { tag: "complete info", dialog: completeInfoComponent, child: "completeInfoAnimation",
                  file: "lottie/warning.json" },
                { tag: "report sent", dialog: reportSentComponent, child: "reportSuccessPicture",
                  file: "images/report_success.svg" }
            ]
        }
        function test_dialogs_show_their_pictures(data) {
            const dialog = createTemporaryObject(data.dialog, root, data.properties || {})
            dialog.open()
            tryCompare(dialog, "opened", true)
            const child = findChild(dialog.contentItem, data.child)
            verify(child !== null, data.child)
            verify(child.visible)
            compare(String(child.source), "qrc:/assets/" + data.file)
            // An SVG icon is read by the image inside it.
            const shown = child.status === undefined ? findChild(child, "svgImage") : child
            tryCompare(shown, "status", data.file.endsWith(".json") ? LottieAnimation.Ready : Image.Ready)
        }

        function test_the_posts_limit_shows_its_picture_at_its_size() {
            const dialog = createTemporaryObject(postsLimitComponent, root)
            dialog.open()
            tryCompare(dialog, "opened", true)
            const picture = findChild(dialog.contentItem, "noticePicture").item
            compare(String(picture.source), "qrc:/assets/images/posts_limit.png")
            compare(picture.width, 178)
            compare(picture.height, 139)
            tryCompare(picture, "status", Image.Ready)
        }

        function test_a_named_author_shows_no_anonymous_mark() {
            const piece = createTemporaryObject(authorComponent, root)
            verify(!findChild(piece, "anonymousAuthor").visible)
        }
    }
}
