import QtQuick
import QtQuick.Controls
import QtTest
import Tamsel
import TamselTest
import "tap_through.js" as TapThrough

// The media section's views: the shared underline tab bar, and the pages of the media
// section loaded through their routes with the test doubles and a fake back end.
Item {
    id: root
    width: 360
    height: 690

    Component {
        id: tabBarComponent
        Item {
            property alias bar: bar
            property int current: 0
            width: 360
            height: 60
            UnderlineTabBar {
                id: bar
                anchors.fill: parent
                tabs: ["Home", "Playlists", "Sleep", "Urges", "Family", "Prayer", "Fasting", "Sport"]
                currentIndex: parent.current
                onSelected: index => parent.current = index
            }
        }
    }
    Component {
        id: bareBarComponent
        UnderlineTabBar { width: 360; height: 44; tabs: ["Home", "Playlists", "Sleep"] }
    }
    Component {
        id: mirroredBarComponent
        Item {
            property bool mirrored: false
            width: 360
            height: 44
            LayoutMirroring.enabled: mirrored
            LayoutMirroring.childrenInherit: true
            UnderlineTabBar { anchors.fill: parent; tabs: ["Home", "Playlists"] }
        }
    }
    Component {
        id: miniPlayerComponent
        Item {
            property bool mirrored: false
            width: 360
            height: 690
            LayoutMirroring.enabled: mirrored
            LayoutMirroring.childrenInherit: true
            RecordCircularIndicator {}
            // A sheet over the whole window.
            readonly property alias sheet: sheet
            Popup { id: sheet; modal: true; width: 360; height: 690; contentItem: Item {} }
        }
    }
    SignalSpy { id: tabSpy; signalName: "selected" }
    Component {
        id: playerSiteComponent
        // The video service's embedded player: a page that names the video it was asked for.
        LoopbackPageServer {
            html: "<html><head><title>player</title><script>document.title = 'player ' + location.pathname</script>"
                  + "</head><body style='background:#202020'></body></html>"
        }
    }

    TestCase {
        name: "UnderlineTabBar"
        when: windowShown

        function tab(holder, i) { return findChild(holder.bar, "underlineTab" + i) }
        function underlined(holder, i) { return findChild(tab(holder, i), "underline").visible }

        function test_tabsAndUnderlineFollowTheCallersIndex() {
            const holder = createTemporaryObject(tabBarComponent, root)
            compare(holder.bar.count, 8)
            verify(underlined(holder, 0))
            verify(!underlined(holder, 1))
            compare(findChild(tab(holder, 0), "underline").width, tab(holder, 0).width)

            // The bar asks; the caller moves the index.
            tabSpy.target = holder.bar
            tabSpy.clear()
            mouseClick(tab(holder, 1))
            compare(tabSpy.count, 1)
            compare(tabSpy.signalArguments[0][0], 1)
            compare(holder.current, 1)
            verify(underlined(holder, 1))
            verify(!underlined(holder, 0))

            // Tapping the tab already chosen still reports it.
            mouseClick(tab(holder, 1))
            compare(tabSpy.count, 2)
        }

        function test_theBarNeverMovesItsOwnIndex() {
            const bar = createTemporaryObject(bareBarComponent, root)
            mouseClick(findChild(bar, "underlineTab2"))
            compare(bar.currentIndex, 0)
            verify(findChild(findChild(bar, "underlineTab0"), "underline").visible)
        }

        function test_chosenTabScrollsIntoSight() {
            const holder = createTemporaryObject(tabBarComponent, root, { width: 200 })
            const list = findChild(holder.bar, "underlineTabList")
            verify(list.contentWidth > list.width)
            holder.current = 7
            const last = tab(holder, 7)
            tryVerify(() => last.x + last.width <= list.contentX + list.width + 1 && last.x >= list.contentX - 1)
        }

        function test_tabsStartAtTheReadingEdge() {
            const holder = createTemporaryObject(mirroredBarComponent, root, { mirrored: true })
            const x = i => findChild(holder, "underlineTab" + i).mapToItem(root, 0, 0).x
            // Right to left, the first tab sits at the right edge, not in the middle.
            tryVerify(() => x(0) > x(1))
            const first = findChild(holder, "underlineTab0")
            verify(x(0) + first.width > 340)

            holder.mirrored = false
            tryVerify(() => x(0) < x(1))
            verify(x(0) < 20)
        }
    }

    // The media section's pages through their routes. The sessions holder lives for the whole
    // run (as for a signed-in session), so the failed load comes first.
    TestCase {
        id: pages
        name: "MediaPages"
        when: windowShown

        property var page: null

        function sessionsAnswer() {
            const sessions = []
            for (let i = 1; i <= 5; ++i)
                sessions.push({ id: 100 + i, category_id: 1, title: "Session " + i, url: "https://drive.test/file/d/s" + i + "/view",
                                is_watched: i === 1, is_liked: i === 2 })
            return { success: true, message: "ok",
                     data: [{ id: 1, title: "Calm", description: "Breathing", sessions: sessions },
                            { id: 2, title: "Sleep", sessions: [{ id: 201, category_id: 2, title: "Night" }] }] }
        }
        function videosAnswer() {
            return { success: true, message: "ok", data: {
                paginate: { hasMore: false, current: 1, total: 1, total_items: 1 },
                items: [{ id: 11, title: "Understanding", items_count: "2",
                          videos: [{ id: 1101, youtube_id: "a", link: "https://www.youtube.com/watch?v=a", title: "One" },
                                   { id: 1102, youtube_id: "b", link: "https://www.youtube.com/watch?v=b", title: "Two" }] }] } }
        }
        function open(path, extra) {
            Router.goTo("/app-layout")
            if (extra === undefined)
                Router.goTo(path)
            else
                Router.goTo(path, extra)
            const entry = Router.top
            compare(entry.path, path)
            const component = Qt.createComponent(entry.view)
            verify(component.status === Component.Ready, component.errorString())
            page = createTemporaryObject(component, root, Object.assign({ route: entry, width: root.width, height: root.height },
                                                                         entry.properties))
            verify(page !== null)
            return page
        }
        function shown(name) {
            const found = findChild(page, name)
            return found !== null && found.visible
        }

        function init() {
            TestBackend.reset()
            TestBackend.setLanguage("ar")
            WidgetKit.language = "ar"
            TestBackend.reply("GET", "/api/v2/videos", 200, videosAnswer())
        }
        function cleanup() {
            page = null
            Router.goTo("/")
        }

        // Regression: the playlist card bound its count to itself and showed no count.
        function test_aPlaylistCardShowsHowManyItemsItHolds() {
            open("/media")
            tryVerify(() => shown("videosBody"))
            findChild(page, "videosBody").tab = 1
            const list = findChild(page, "videoPlaylistsList")
            tryVerify(() => list.visible && list.itemAtIndex(0) !== null)
            const count = findChild(list.itemAtIndex(0), "playlistCoverCount")
            verify(count.visible, "over the cover's corner")
            compare(count.children[0].text, "2")
            compare(TestBackend.queries("GET", "/api/v2/videos"), [""], "the playlists are asked without a query")
        }

        // The sessions are asked for when the voices first show, not with the page.
        function test_aBTheSessionsAreAskedForWhenTheVoicesFirstShow() {
            TestBackend.reply("GET", "/api/v2/sessions", 500, { success: false, message: "Busy" })
            open("/media")
            tryVerify(() => shown("videosBody"))
            wait(50)
            compare(TestBackend.queries("GET", "/api/v2/sessions").length, 0)
            page.mediaCubit.changeViewIndex(1)
            tryVerify(() => shown("recordsError"))
            compare(TestBackend.queries("GET", "/api/v2/sessions").length, 1)
        }

        // The error in place of the sessions; the media page opened again loads them.
        function test_aFailedSessionsLoadShowsTheErrorAndReopeningLoads() {
            TestBackend.reply("GET", "/api/v2/sessions", 500, { success: false, message: "Busy" })
            open("/media")
            page.mediaCubit.changeViewIndex(1)
            tryVerify(() => shown("recordsError"))
            verify(!shown("recordsBody"))
            verify(findChild(page, "retryButton") === null)
            TestBackend.reply("GET", "/api/v2/sessions", 200, sessionsAnswer())
            open("/media")
            page.mediaCubit.changeViewIndex(1)
            tryVerify(() => shown("recordsBody"))
            verify(!shown("recordsError"))
        }

        function test_bSectionsSwitchWithTheButtonsAndTheTabsFollowTheCategories() {
            open("/media")
            tryVerify(() => shown("videosBody"))
            // One playlist: Home, Playlists and its own tab.
            compare(findChild(page, "videosTabs").count, 3)
            mouseClick(findChild(page, "voicesSection"))
            compare(page.mediaCubit.currentViewIndex, 1)
            tryVerify(() => shown("recordsBody"))
            compare(findChild(page, "recordsTabs").count, 4)
            // A category of five shows four rows and the arrow.
            const home = findChild(page, "categoriesWithRecords")
            tryVerify(() => home.count === 2)
            mouseClick(findChild(page, "videosSection"))
            compare(page.mediaCubit.currentViewIndex, 0)
            verify(shown("videosBody"))
        }

        // A row of the home tab plays within the rows shown: the first four of a collapsed
        // category, all of them once it is expanded.
        function test_cCAHomeRowPlaysWithinTheRowsShown() {
            TestBackend.reply("GET", "/api/v2/sessions", 200, sessionsAnswer())
            open("/media")
            page.mediaCubit.changeViewIndex(1)
            tryVerify(() => shown("recordsBody"))
            const home = findChild(page, "categoriesWithRecords")
            tryVerify(() => home.itemAtIndex(0) !== null)
            const block = home.itemAtIndex(0)
            const player = page.playerCubit
            // The category stays held between visits (and its rows may have moved since).
            // The rows are placed once the column is laid out.
            tryVerify(() => findChild(block, "recordWidget1") !== null
                             && findChild(block, "recordWidget1").mapToItem(block, 0, 0).y > 0)
            mouseClick(findChild(block, "recordWidget1"))
            compare(player.currentId, block.sessions[1].id)
            compare(player.playlist.map(s => s.id), block.sessions.slice(0, 4).map(s => s.id))
            mouseClick(findChild(block, "recordsExpandArrow"))
            tryVerify(() => findChild(block, "recordWidget4") !== null
                             && findChild(block, "recordWidget4").mapToItem(block, 0, 0).y > 0)
            mouseClick(findChild(block, "recordWidget4"))
            compare(player.currentId, block.sessions[4].id)
            compare(player.playlist.length, 5)
            player.stop()
        }

        function test_cARowPlaysWithinItsCategoryAndThePlayerShowsTheControls() {
            open("/media")
            page.mediaCubit.changeViewIndex(1)
            tryVerify(() => shown("recordsBody"))
            const player = page.playerCubit
            const category = page.recordsCubit.category(1)
            player.start(category.sessions[1], category.sessions)
            compare(player.currentId, 102)
            compare(player.playlist.length, 5)

            open("/records-player")
            verify(!page.cubit.indicatorShown)
            compare(findChild(page, "recordTitle").text, "Session 2")
            verify(shown("nextButton"))
            verify(shown("playlistButton"))
            compare(findChild(page, "totalDuration").text, "01:05")
            mouseClick(findChild(page, "nextButton"))
            compare(player.currentId, 103)
            // Leaving by back keeps the session and lets the mini-player show.
            const held = page.cubit
            page.destroy()
            page = null
            tryVerify(() => held.miniPlayerShown)
            held.stop()
            verify(!held.miniPlayerShown)
        }

        // The player's play button is 30 across; the playlist's rows have a line between two,
        // "Done" under a watched one, and the current one a play button of 15.
        function test_cBThePlayerAndItsPlaylistTakeTheirMeasures() {
            TestBackend.reply("GET", "/api/v2/sessions", 200, sessionsAnswer())
            open("/media")
            page.mediaCubit.changeViewIndex(1)
            tryVerify(() => shown("recordsBody"))
            const player = page.playerCubit
            const category = page.recordsCubit.category(1)
            player.start(category.sessions[1], category.sessions)
            open("/records-player")
            compare(findChild(page, "playPause").width, 30)
            mouseClick(findChild(page, "playlistButton"))
            const sheet = findChild(page, "playlistSheet")
            tryVerify(() => sheet.opened)
            const list = sheet.contentItem
            tryVerify(() => list.itemAtIndex(2) !== null)
            verify(!findChild(list.itemAtIndex(0), "playlistSeparator").visible)
            verify(findChild(list.itemAtIndex(1), "playlistSeparator").visible)
            verify(findChild(list.itemAtIndex(0), "doneIndicator").visible)
            verify(!findChild(list.itemAtIndex(2), "doneIndicator").visible)
            const small = findChild(list.itemAtIndex(1), "playlistPlayPause")
            verify(small.visible)
            compare(small.width, 15)
            verify(!findChild(list.itemAtIndex(0), "playlistPlayPause").visible)
            sheet.close()
            tryVerify(() => !sheet.visible)
            player.stop()
        }

        // A session that cannot be loaded says nothing: the play button stops spinning, the
        // session stays current and the mini-player shows it once the page goes.
        function test_dBASessionThatCannotBeLoadedSaysNothing() {
            open("/records-player")
            const held = page.cubit
            held.start({ id: 9, categoryId: 1, title: "Broken", url: "https://media.test/9.wav" }, [])
            verify(!held.loading)
            verify(!findChild(page, "playLoading").visible)
            compare(findChild(page, "recordTitle").text, "Broken")
            page.destroy()
            page = null
            wait(0)
            verify(held.miniPlayerShown)
            held.stop()
        }

        function test_dASessionWithoutAPlaylistShowsOnlyPlayPause() {
            open("/records-player")
            page.cubit.start({ id: 7, categoryId: 1, title: "Alone", url: "https://drive.test/file/d/s7/view" }, [])
            verify(shown("playPause"))
            verify(!shown("nextButton"))
            verify(!shown("playlistButton"))
            page.cubit.stop()
        }

        function test_fReopeningAfterAFailureShowsTheErrorNotTheOldList() {
            // A first page with more after it: the reopened page may ask for the next one first.
            const more = videosAnswer()
            more.data.paginate.hasMore = true
            TestBackend.reply("GET", "/api/v2/videos", 200, more)
            open("/media")
            tryVerify(() => shown("videosBody"))
            TestBackend.reply("GET", "/api/v2/videos", 500, { success: false, message: "Busy" })
            open("/media")
            tryVerify(() => shown("videosError"))
            verify(!shown("videosBody"))
            compare(page.videosCubit.categories.count, 0)
        }

        function test_gTheMiniPlayerFloatsWhileASessionIsAwayFromItsPageAndStaysOnScreen() {
            open("/records-player")
            const player = page.cubit
            player.start({ id: 9, categoryId: 1, title: "Away", url: "https://drive.test/file/d/s9/view" }, [])
            const mini = createTemporaryObject(miniPlayerComponent, root, { mirrored: true })
            const disc = findChild(mini, "miniPlayer")
            verify(!disc.visible, "hidden while the player page is open")
            page.destroy()
            page = null
            tryVerify(() => disc.visible)
            // Right to left: 20 from the right edge, 100 above the bottom, both scaled.
            compare(disc.x, root.width - ScreenUtil.w(20) - disc.width)
            compare(disc.y, root.height - ScreenUtil.h(100) - disc.height)
            // Dragged far beyond the corner, it stays within the clamped area; a drag opens nothing.
            const before = Router.depth
            mouseDrag(disc, disc.width / 2, disc.height / 2, -600, 900)
            compare(Router.depth, before, "a drag is not a tap")
            verify(disc.y + disc.height <= root.height)
            verify(disc.x >= 0 && disc.x + disc.width <= root.width)
            // A sheet over it: a tap or a drag on the sheet neither opens nor moves the disc.
            const place = Qt.point(disc.x, disc.y)
            const depth = Router.depth
            mini.sheet.open()
            tryVerify(() => mini.sheet.opened)
            const over = mini.sheet.contentItem.mapFromItem(disc, disc.width / 2, disc.height / 2)
            TapThrough.tapOver(pages, mini.sheet.contentItem, mini, "sheet over the mini-player", { at: over,
                check: (what) => compare(Router.depth, depth, what + ": the player opened") })
            mouseDrag(mini.sheet.contentItem, over.x, over.y, 80, -80)
            compare(Qt.point(disc.x, disc.y), place, "the disc moved under the sheet")
            mini.sheet.close()
            tryVerify(() => !mini.sheet.visible)
            // Without the sheet, a tap opens the player.
            mouseClick(disc)
            compare(Router.depth, depth + 1)
            compare(Router.top.path, NowPlaying.route)
            player.stop()
            verify(!disc.visible)
        }

        function test_eAPlaylistPageListsItsVideos() {
            TestBackend.reply("GET", "/api/v2/videos", 200, { success: true, data: {
                paginate: { hasMore: false }, category: { id: 11, title: "Understanding" },
                items: [{ id: 1101, title: "One" }, { id: 1102, title: "Two" }, { id: 1103, title: "Three" }] } })
            open("/category-media", { categoryId: 11, title: "Understanding" })
            tryVerify(() => shown("playlistVideos"))
            compare(findChild(page, "playlistVideos").children.length - 1, 3)
        }

        // Regression: the options button's tap reached the row too, which opened the session
        // (or the video) under the menu.
        function test_hTheOptionsButtonAlsoOpenedTheRow() {
            const row = createTemporaryObject(Qt.createComponent("qrc:/qt/qml/Tamsel/features/media/presentation/records/record_widget.qml"),
                                              root, { width: root.width, session: { id: 5, title: "Five" } })
            verify(row !== null)
            let taps = 0
            row.tap.connect(() => ++taps)
            const options = findChild(row, "recordOptions")
            mouseClick(options)
            const menu = findChild(options, "optionsMenu")
            tryVerify(() => menu.opened)
            compare(taps, 0, "the row stays closed")
            menu.close()
            tryVerify(() => !menu.visible)
            mouseClick(row, row.width / 2, row.height / 2)
            compare(taps, 1, "a tap beside the button opens the row")
        }

        // Regression: a tap on the player's playlist or on a row's options menu also reached
        // the control under it (the player's buttons, the session rows): the playlist played
        // and paused, and a row opened its session under the menu.
        function test_kATapOnTheSheetOrMenuReachesNothingUnderIt() {
            TestBackend.reply("GET", "/api/v2/sessions", 200, sessionsAnswer())
            open("/media")
            page.mediaCubit.changeViewIndex(1)
            tryVerify(() => shown("recordsBody"))
            const player = page.playerCubit
            const category = page.recordsCubit.category(1)
            const current = player.currentId

            // A row's options menu over the rows below it.
            const options = findChild(page, "recordOptions")
            tryVerify(() => options !== null && options.visible)
            waitForRendering(page)
            mouseClick(options)
            const menu = findChild(options, "optionsMenu")
            tryVerify(() => menu.opened)
            TapThrough.tapOver(pages, menu.background, page, "options menu", { check: (what) => {
                compare(player.currentId, current, what + ": a session opened")
                compare(Router.top.path, "/media", what)
            } })
            menu.close()
            tryVerify(() => !menu.visible)

            // The playlist over the player's controls: its rows start a session, and nothing else.
            player.start(category.sessions[1], category.sessions)
            open("/records-player")
            mouseClick(findChild(page, "playlistButton"))
            const sheet = findChild(page, "playlistSheet")
            tryVerify(() => sheet.opened)
            const list = sheet.contentItem
            tryVerify(() => list.itemAtIndex(4) !== null)
            waitForRendering(list)
            let tapped = 0
            for (let i = 0; i < 5; ++i) {
                const row = list.itemAtIndex(i)
                if (i === 1 || TapThrough.pointOverAControl(row, page, true) === null)
                    continue // the session playing, or a row over none of the player's controls
                TapThrough.tapOver(pages, row, page, "playlist row " + i, { ownControls: true, check: (what) => {
                    compare(player.currentId, category.sessions[i].id, what)
                    compare(Router.top.path, "/records-player", what)
                } })
                ++tapped
            }
            verify(tapped > 0, "no row of the playlist lies over the player's controls")
            sheet.close()
            tryVerify(() => !sheet.visible)
            player.stop()
        }

        // The favourites grid hands its end to the list (Qt's fetchMore): a first page shorter
        // than the page asks for the second without a scroll.
        function test_jAShortFirstPageOfFavouritesAsksForTheNextWithoutAScroll() {
            TestBackend.reply("GET", "/api/v2/user/favorites/video", 200, { success: true, data: {
                paginate: { hasMore: true }, items: [{ id: 7, youtube_id: "tmslv7", title: "Seven" }] } })
            open("/favourites")
            findChild(page, "favouritesTabs").currentIndex = 1
            tryVerify(() => shown("favouriteVideo7"))
            tryVerify(() => TestBackend.queries("GET", "/api/v2/user/favorites/video").some((q) => q.indexOf("page=2") >= 0))
            // The same video again changes nothing on the page, so nothing more is asked.
            wait(200)
            compare(TestBackend.requestCount("GET", "/api/v2/user/favorites/video"), 2)
        }

        // A favourite video opened outside the application: it now plays in a dialog, in the
        // video service's embedded player, built only while the dialog is open.
        function test_iAFavouriteVideoPlaysInsideInTheEmbeddedPlayer() {
            const site = createTemporaryObject(playerSiteComponent, root)
            site.serveVideoPlayer()
            TestBackend.reply("GET", "/api/v2/user/favorites/video", 200, { success: true, data: {
                paginate: { hasMore: false },
                items: [{ id: 7, youtube_id: "tmslv7", title: "Seven", link: "https://www.youtube.com/watch?v=tmslv7" },
                        { id: 8, title: "Without an id" }] } })
            open("/favourites")
            findChild(page, "favouritesTabs").currentIndex = 1
            tryVerify(() => shown("favouriteVideo7"))
            const dialog = findChild(page, "favouriteVideoDialog")
            verify(!dialog.visible)
            compare(dialog.player, null)

            mouseClick(findChild(page, "favouriteVideo7"))
            tryVerify(() => dialog.opened)
            verify(dialog.player !== null)
            tryCompare(dialog.player, "title", "player /embed/tmslv7", 30000)
            compare(site.paths[0], "/embed/tmslv7")
            verify(!findChild(dialog.contentItem, "favouriteVideoEngineUnavailable").visible)
            verify(findChild(dialog.contentItem, "favouriteVideoClose") === null)
            compare(TestBackend.webViewsOpen(), 1)

            // A tap beside the player closes it and lets the engine know its view went, so it
            // gives its memory back.
            mouseClick(page, 5, 5)
            tryVerify(() => !dialog.visible)
            compare(dialog.player, null)
            compare(TestBackend.webViewsOpen(), 0)

            // Without the service's id there is nothing to play.
            mouseClick(findChild(page, "favouriteVideo8"))
            tryVerify(() => dialog.opened)
            compare(dialog.player, null)
            mouseClick(page, 5, 5)
            tryVerify(() => !dialog.visible)
        }

        // A player whose page process ends, or whose page cannot load, goes with its page, and
        // the dialog says the video cannot be played in its place (it was left black).
        function test_iCAVideoWhosePageCannotLoadOrRunGoesWithItsPage() {
            const site = createTemporaryObject(playerSiteComponent, root)
            site.serveVideoPlayer()
            TestBackend.reply("GET", "/api/v2/user/favorites/video", 200, { success: true, data: {
                paginate: { hasMore: false },
                items: [{ id: 7, youtube_id: "tmslv7", title: "Seven", link: "https://www.youtube.com/watch?v=tmslv7" }] } })
            open("/favourites")
            findChild(page, "favouritesTabs").currentIndex = 1
            tryVerify(() => shown("favouriteVideo7"))
            const dialog = findChild(page, "favouriteVideoDialog")

            const failed = () => findChild(dialog.contentItem, "favouriteVideoFailed")

            // The page process ends (it could not start, or it crashed).
            TestBackend.setLanguage("en")
            mouseClick(findChild(page, "favouriteVideo7"))
            tryVerify(() => dialog.opened)
            tryCompare(dialog.player, "title", "player /embed/tmslv7", 30000)
            verify(!failed().visible)
            dialog.player.renderProcessTerminated(2, 1)
            tryCompare(dialog, "player", null)
            compare(TestBackend.webViewsOpen(), 0)
            verify(failed().visible)
            compare(failed().text, "The video cannot be played")
            mouseClick(page, 5, 5)
            tryVerify(() => !dialog.visible)
            verify(!failed().visible)

            // The page cannot be reached.
            TestBackend.setLanguage("ar")
            site.refuse()
            mouseClick(findChild(page, "favouriteVideo7"))
            tryVerify(() => dialog.opened)
            tryCompare(dialog, "player", null, 30000)
            compare(TestBackend.webViewsOpen(), 0)
            verify(failed().visible)
            compare(failed().text, "لا يمكن تشغيل الفيديو")
            verify(!findChild(dialog.contentItem, "favouriteVideoEngineUnavailable").visible)
            mouseClick(page, 5, 5)
            tryVerify(() => !dialog.visible)
        }

        // Regression: where the web engine could not start (as root with its sandbox on) it
        // ended the whole process when the dialog made the player. The dialog now asks first:
        // it says so, makes no player, and the page goes on working.
        function test_iBAVideoWhereTheWebEngineCannotStartSaysSoAndThePageStaysUsable() {
            TestBackend.setWebEngineStarts(false)
            TestBackend.reply("GET", "/api/v2/user/favorites/video", 200, { success: true, data: {
                paginate: { hasMore: false },
                items: [{ id: 7, youtube_id: "tmslv7", title: "Seven", link: "https://www.youtube.com/watch?v=tmslv7" }] } })
            TestBackend.reply("GET", "/api/v2/user/favorites/article", 200, { success: true, data: {
                paginate: { hasMore: false }, items: [{ id: 31, title: "Thirty-one" }] } })
            open("/favourites")
            const tabs = findChild(page, "favouritesTabs")
            tabs.currentIndex = 1
            tryVerify(() => shown("favouriteVideo7"))
            const dialog = findChild(page, "favouriteVideoDialog")

            for (const language of ["ar", "en"]) {
                TestBackend.setLanguage(language)
                mouseClick(findChild(page, "favouriteVideo7"))
                tryVerify(() => dialog.opened)
                const notice = findChild(dialog.contentItem, "favouriteVideoEngineUnavailable")
                verify(notice.visible)
                compare(notice.text, language === "en" ? "The video player cannot start on this device"
                                                       : "لا يمكن تشغيل مشغل الفيديو على هذا الجهاز")
                compare(dialog.player, null)
                compare(TestBackend.webViewsOpen(), 0)
                mouseClick(page, 5, 5)
                tryVerify(() => !dialog.visible)
            }

            // The page goes on: another tab shows its list.
            tabs.currentIndex = 0
            tryVerify(() => shown("favouriteArticles"))
            tryCompare(page.cubit.articles, "count", 1)
        }
    }
}
