.pragma library
// Small, realistic back-end answers for the page renderer, in the language of the pages
// (server text comes in the user's language). `install(backend, language, scenario)`
// fills the TestBackend double for one scenario:
//   "content" - every page shows data;  "empty" - lists come back empty;
//   "error"   - every call fails with a server message;  "loading" - no call ever answers.

// Extra scenarios worth a look, per route; every route is rendered with "content".
var extraScenarios = {
    "/notifications": ["empty", "error", "loading"],
    "/support": ["error"],
    "/guest-faqs": ["empty", "error"],
    "/help": ["error", "loading"],
    "/invite-friends": ["empty", "error"],
    "/appInstructions": ["error"],
    "/terms-privacy": ["error"],
    "/static-page": ["error"],
    "/user-answers": ["error"],
    "/onboarding": ["error"],
    "/warEvents": ["empty", "error"],
    "/tamsel-champions": ["error"],
    "/recovery-guide": ["empty", "error", "loading"],
    "/app-layout": ["counter", "more", "community", "challenges"],
    "/recoveryNotes": ["empty", "error", "loading"],
    "/recoveryNote": ["error"],
    "/recovery-capsules": ["empty", "error", "loading"],
    "/pictures": ["empty", "error", "loading"],
    "/forum": ["feed", "hashtag", "error", "loading"],
    "/media": ["playlists", "voices", "voices-playlists", "error", "loading"],
    "/favourites": ["empty", "error"],
    "/tribes": ["empty", "loading", "details", "join", "create"],
    "/battle": ["details", "badge"],
    "/articles": ["empty", "error", "loading"],
    "/category-articles": ["error"],
    "/library": ["empty", "error", "loading"],
    "/category-books": ["empty"],
    "/single-tribe": ["error", "loading", "own-tribe", "member-actions", "reactions", "emoji-table", "mention"],
    "/challenges": ["error", "loading", "tasks", "task-sheet", "delete"],
    "/challenges-champions": ["error", "round"],
    "/promises": ["empty", "error"],
    "/promises-instructions": ["error"],
    "/single-post": ["error", "loading", "no-comments"],
    "/adminPosts": ["empty", "error"],
    "/forumUser": ["error"],
    "/forum-rules": ["loading"],
    "/admin-notifications": ["empty", "error"],
    "/admin-create-notification": ["error"],
    "/admin-advertisements": ["empty", "error"],
    "/female-verification-requests": ["empty", "error"],
    "/reports": ["empty", "error"]
};

// The first item named `name` in the tree under `item`.
function findItem(item, name) {
    if (!item)
        return null
    if (item.objectName === name)
        return item
    for (let i = 0; i < item.children.length; ++i) {
        const found = findItem(item.children[i], name)
        if (found)
            return found
    }
    return null
}

// What the renderer does once a page is open, per route and scenario (a choice made on the
// page, as a person would make it).
var afterOpen = {
    // The tasks as they show once the season's countdown is dismissed, and over them the sheet
    // that edits one of the member's own tasks or the question before one is deleted.
    "/challenges": function(page, scenario) {
        if (scenario !== "tasks" && scenario !== "task-sheet" && scenario !== "delete")
            return
        for (let i = 0; i < page.contentData.length; ++i) {
            const item = page.contentData[i]
            if (item.objectName === "seasonDialog")
                item.aboutToShow.connect(() => Qt.callLater(() => item.close()))
            else if (item.objectName === "challengeTaskSheet" && scenario === "task-sheet")
                item.openFor(901, installed.ar ? "أقرأ صفحتين من كتاب" : "Read two pages of a book")
            else if (item.objectName === "deleteChallengeDialog" && scenario === "delete")
                item.openFor(901)
        }
    },
    // The feed's holder outlives a page the renderer replaces: the latest list is read again
    // for this scenario's answers.
    "/promises": function(page, scenario) {
        if (page.cubit)
            page.cubit.refreshList(0)
    },
    // The room's own-tribe sheet, the actions sheet of a member's message, the reactions sheet
    // of a message and the whole emoji table.
    "/single-tribe": function(page, scenario) {
        const popup = name => {
            for (let i = 0; i < page.contentData.length; ++i) {
                if (page.contentData[i].objectName === name)
                    return page.contentData[i]
            }
            return null
        }
        if (scenario === "own-tribe")
            popup("myTribeSheet").open()
        else if (scenario === "member-actions")
            popup("tribeRoomActions").openMember("1601", page.cubit.room.messages.value(2, "senderName"), "92")
        else if (scenario === "reactions")
            popup("tribeRoomActions").openReactions("91")
        else if (scenario === "emoji-table")
            popup("tribeRoomActions").openEmojis("91", true)
        else if (scenario === "mention") {
            // A member mentioned in the send bar, and the member list opened again by an "@".
            const field = findItem(page.footer, "messageField")
            const composer = page.cubit.composer
            const mention = () => { field.text = composer.addTag(0).display + "and @" }
            field.text = "Hi @"
            if (composer.taggableMembers.length > 0)
                mention()
            else
                composer.taggableChanged.connect(mention) // once the tribe's members came
        }
    },
    // A tribe's details sheet over the directory, and the join request over them; or the
    // sheet that creates a tribe.
    "/tribes": function(page, scenario) {
        if (scenario !== "details" && scenario !== "join" && scenario !== "create")
            return
        for (let i = 0; i < page.contentData.length; ++i) {
            const item = page.contentData[i]
            if (scenario === "create") {
                if (item.objectName === "createTribeSheet")
                    item.open()
                continue
            }
            if (item.objectName === "tribeDetailsSheet")
                item.openFor("11")
            else if (item.objectName === "joinTribeSheet" && scenario === "join") {
                page.cubit.joinMessage = installed.ar ? "أود الإنضمام إلى قبيلتك" : "I'd love to join your tribe"
                item.open()
            }
        }
    },
    // The first tour's details before it starts, or its badge's details, once the tours are read.
    "/battle": function(page, scenario) {
        const name = scenario === "details" ? "challengeDetails" : scenario === "badge" ? "badgeDetails" : ""
        if (name === "")
            return
        const show = function() {
            if (page.cubit.allTours.length === 0)
                return false
            for (let i = 0; i < page.contentData.length; ++i) {
                const item = page.contentData[i]
                if (item.objectName === name) {
                    item.tour = page.cubit.allTours[0]
                    item.open()
                }
            }
            return true
        }
        if (!show()) {
            const once = function() {
                if (show())
                    page.cubit.changed.disconnect(once)
            }
            page.cubit.changed.connect(once)
        }
    },
    // The pinned page over a room whose history is loaded.
    "/tribePinnedMessages": function(page) {
        page.cubit.open("7")
    },
    // The videos' playlists tab, the voices section and the voices' playlists tab.
    "/media": function(page, scenario) {
        if (scenario === "voices" || scenario === "voices-playlists")
            page.mediaCubit.changeViewIndex(1)
        if (scenario === "playlists")
            findItem(page.contentItem, "videosTabs").selected(1)
        else if (scenario === "voices-playlists")
            findItem(page.contentItem, "recordsTabs").selected(1)
    },
    // The first calm session playing from its category's list.
    "/records-player": function(page) {
        const category = mediaSessions(installed.ar, installed.media).data[0]
        const playlist = category.sessions.map(s => ({ id: s.id, categoryId: s.category_id, title: s.title,
                                                       description: s.description, image: s.image, url: s.url,
                                                       watched: s.is_watched, liked: s.is_liked }))
        page.cubit.start(playlist[0], playlist)
    },
    "/forum": function(page, scenario) {
        if (scenario === "feed")
            page.cubit.chooseCategory(-2)
        else if (scenario === "hashtag")
            page.cubit.chooseHashtag("ثبات")
    }
};

// Route arguments in the language of the pages, where the route table's sample (in English)
// carries server text: the reader's book, as the Arabic library lists it.
function localExtra(path, ar, extra, scenario) {
    if (path === "/single-book" && ar)
        return Object.assign({}, extra, { title: "التسعون يوما الأولى" })
    // A round that ends in three hours: the results under the blurred panel.
    if (path === "/challenges-champions" && scenario === "round")
        return Object.assign({}, extra, { roundEndAt: Qt.formatDateTime(new Date(Date.now() + 3 * 3600 * 1000), "yyyy-MM-ddTHH:mm:ss") })
    return extra
}

// Routes whose page waits for the signed-in member's profile before it loads (a tribe room
// asks for its history for that member): the renderer signs the sample member in first.
var signedInRoutes = ["/single-tribe", "/tribePinnedMessages"];

// Routes whose page loads nothing itself (the main layout loads their holder): the renderer
// starts the page holder's load after opening them.
var loadOnOpen = ["/pictures"];

// Routes rendered with a running counter (47 days), and the scenarios that show the main
// layout on its counter, More, community and challenges tabs.
var counterRoutes = ["/app-layout", "/counterInfo", "/last-certificate", "/last-shield", "/counter-shapes",
                     "/counter-settings", "/shields", "/war-statistics", "/warEvents"]
function counterDays(path) { return counterRoutes.indexOf(path) >= 0 ? 47 : -1 }
function layoutTab(scenario) {
    return scenario === "counter" ? 3 : scenario === "more" ? 4 : scenario === "community" ? 1 : scenario === "challenges" ? 2 : 0
}

// Text preferences set before a route opens (the journey started twelve days ago).
function preferences(path) {
    if (path !== "/journey-map")
        return {}
    const start = new Date(Date.now() - 12 * 24 * 3600 * 1000)
    const two = n => (n < 10 ? "0" : "") + n
    return { journey_start_date: start.getFullYear() + "-" + two(start.getMonth() + 1) + "-" + two(start.getDate()) + "T08:30:00.000" }
}

// Routes rendered for an administrator.
var asAdministrator = ["/user-answers", "/promises-admin", "/adminPosts", "/forumUser", "/admin-notifications",
                       "/admin-create-notification", "/admin-advertisements", "/create-advertisement",
                       "/female-verification-requests", "/pending-verification-requests", "/reports"]

function envelope(data) { return { success: true, message: "ok", data: data } }

// The forum's single post with its thread, pending posts, a member's comments and the rules.
function forumAuthor(id, ar, female) {
    const names = ar ? { 9: "أبو يوسف", 12: "سارة", 15: "مشرف المنتدى", 42: "خالد" } : { 9: "Abu Yousef", 12: "Sara", 15: "Forum moderator", 42: "Khaled" }
    return { id: id, name: names[id], gender: female ? "F" : "M", is_admin: id === 15, tracker_points: "120" }
}
function forumComments(ar) {
    const at = h => new Date(Date.now() - h * 3600 * 1000).toISOString()
    return [
        { id: 101, comment: ar ? "ثبت الله قلبك، استمر يا أخي ولا تلتفت للوراء." : "Stay strong, brother, and do not look back.",
          likes_count: 12, liked: true, replies_count: 1, created_at: at(5), pinned_at: at(2), user: forumAuthor(15, ar),
          replies: [{ id: 111, comment: ar ? "جزاك الله خيراً" : "Thank you so much", likes_count: 1, created_at: at(4),
                      mention: ar ? "مشرف المنتدى" : "Forum moderator", user: forumAuthor(9, ar), replies: [] }] },
        { id: 102, comment: ar ? "ما ساعدني هو المشي بعد العصر وإغلاق الهاتف ليلاً. #التعافي" : "What helped me: a walk after the afternoon prayer and the phone off at night. #recovery",
          likes_count: 4, liked: false, replies_count: 3, created_at: at(3), user: forumAuthor(12, ar, true),
          replies: [1, 2, 3].map(i => ({ id: 120 + i, comment: ar ? "فكرة رائعة" : "Great idea", likes_count: 0, created_at: at(3 - i / 2), user: forumAuthor(42, ar), replies: [] })) },
        { id: 103, comment: ar ? "أنا في يومي العاشر، قصتك تعطيني أملاً" : "I am on day ten, your story gives me hope", likes_count: 0,
          created_at: at(1), anonymous: true, anonymous_name: ar ? "عضو مجهول" : "Anonymous member", user: forumAuthor(42, ar), replies: [] }
    ]
}
function forumPost(ar, id) {
    return { id: id || 5, user_id: 9, content: ar ? "اليوم أتممت ثلاثين يوماً بفضل الله. شكراً لكل من ساندني هنا #ثلاثون_يوماً"
                                             : "Thirty days today, thanks be to God. Thank you all for standing by me here #thirty_days",
             anonymous: false, allow_comments: true, likes_count: 48, comments_count: 5, created_at: new Date(Date.now() - 8 * 3600 * 1000).toISOString(),
             category: { id: 1, name: ar ? "قصص النجاح" : "Success stories", text_color: "1BC5CF", background_color: "E8FAFB",
                         allow_comments: true, activated: true, auto_approve: true, allow_attachments: true, min_content_length: 10, max_content_length: 1500 },
             user: forumAuthor(9, ar) }
}
function forumThreadAnswers(ar) {
    return [
        ["GET", "/api/v2/posts/5", envelope(Object.assign(forumPost(ar), { comments: forumComments(ar) }))],
        ["GET", "/api/v2/user/comments", envelope({ items: forumComments(ar).slice(0, 2).map(c => Object.assign(c, { commentable_id: 5, user: forumAuthor(42, ar) })) })],
        ["GET", "/api/v2/community/instructions", envelope(ar ? ["احترم الجميع ولا تسئ لأحد.", "لا تنشر روابط خاصة أو صوراً.", "اكتب في القسم المناسب لموضوعك."]
                                                            : ["Respect everyone and insult no one.", "Do not share private links or pictures.", "Post in the section that fits your topic."])]
    ]
}

// The inbox's creation time as the server writes it: how long ago, in the page's language.
function hoursAgo(hours, ar) {
    if (!ar)
        return hours === 1 ? "1 hour ago" : hours + " hours ago"
    return hours === 1 ? "منذ ساعة" : "منذ " + hours + (hours <= 10 ? " ساعات" : " ساعة")
}

function notifications(ar, count) {
    const kinds = ar ? [
        ["comment", "post", "تعليق جديد على منشورك", "علّق خالد: اثبت يا أخي، أنت أقوى مما تظن!", "5"],
        ["general", "announcement", "دورة تعافٍ جديدة", "دورة الثلاثين يوماً متاحة الآن: https://tamsel.app/courses", null],
        ["tribe-message", "message", "قبيلتك", "كتب ثلاثة أعضاء في قبيلتك اليوم.", "1"],
        ["like", "post", "أُعجب أحدهم بمنشورك", "أعجب اثنا عشر عضواً بمنشورك <b>الأخير</b>.", "5"]
    ] : [
        ["comment", "post", "New comment on your post", "Khaled commented: stay strong, brother! You are stronger than you think.", "5"],
        ["general", "announcement", "A new recovery course", "The 30-day course is now open: https://tamsel.app/courses", null],
        ["tribe-message", "message", "Your tribe", "Three members wrote in your tribe today.", "1"],
        ["like", "post", "Your post was liked", "Twelve members liked your <b>latest</b> post.", "5"]
    ]
    const items = []
    for (let i = 0; i < count; ++i) {
        const k = kinds[i % kinds.length]
        items.push({ id: 100 + i, type: k[0], subtype: k[1], title: k[2], read: i >= 3,
                     data: { body: k[3], model_type: k[1], model_id: k[4], parent_type: null, parent_id: null },
                     created_at: hoursAgo(i * 5 + 1, ar) })
    }
    return envelope({ items: items, paginate: { hasMore: false, current: 1, total: 1, total_items: count } })
}

function faqs(ar, count) {
    const all = ar ? [
        ["كيف يعمل العداد؟", "يحسب العداد أيامك النظيفة منذ آخر انتكاسة، ويمكنك إعادة ضبطه من صفحة العداد."],
        ["هل مذكراتي خاصة؟", "نعم، لا يراها أحد غيرك."],
        ["كيف أنضم إلى قبيلة؟", "افتح صفحة القبائل واختر قبيلة ثم أرسل طلب انضمام، وسيصلك إشعار عند قبوله."],
        ["ماذا أفعل عند الانتكاسة؟", "لا تيأس. سجّل الانتكاسة بصدق وابدأ من جديد؛ كل يوم نظيف له قيمة."]
    ] : [
        ["How does the counter work?", "The counter counts your clean days since the last slip; you can reset it from the counter page."],
        ["Is my diary private?", "Yes, nobody but you can read it."],
        ["How do I join a tribe?", "Open the tribes page, pick a tribe and send a join request. You get a notification once it is accepted."],
        ["What should I do after a slip?", "Do not give up. Record the slip honestly and start again; every clean day counts."]
    ]
    const items = all.slice(0, count).map((qa, i) => ({ id: i + 1, question: qa[0], answer: qa[1] }))
    return envelope({ items: items, paginate: { hasMore: false, current: 1, total: 1, total_items: items.length } })
}

function page(ar, privacy) {
    if (privacy)
        return envelope({ title: ar ? "سياسة الخصوصية" : "Privacy policy",
                          content: ar ? "<h2>بياناتك</h2><p>نحفظ بريدك الإلكتروني واسم المستخدم فقط، ولا نشارك بياناتك مع أي جهة.</p><ul><li>تُحذف بياناتك عند حذف حسابك.</li><li>يمكنك طلب نسخة منها في أي وقت.</li></ul>"
                                      : "<h2>Your data</h2><p>We keep your e-mail address and user name only and never share your data.</p><ul><li>Your data is deleted with your account.</li><li>You may ask for a copy at any time.</li></ul>" })
    return envelope({ title: ar ? "الشروط والأحكام" : "Terms and conditions",
                      content: ar ? "<h2>الشروط</h2><p>كن لطيفاً مع الآخرين، ولا تنشر محتوى مسيئاً. <a href=\"https://tamsel.app\">tamsel.app</a></p>"
                                  : "<h2>Terms</h2><p>Be kind to others and post nothing offensive. <a href=\"https://tamsel.app\">tamsel.app</a></p>" })
}

function instructions(ar) {
    return envelope(ar ? [
        { id: 1, title: "بدء العداد", content: "<p>اضغط <b>ابدأ</b> لتبدأ عدّ أيامك النظيفة.</p>", icon: "" },
        { id: 2, title: "الانضمام إلى قبيلة", content: "<p>أرسل طلب انضمام إلى قبيلة تناسبك.</p>", icon: "" },
        { id: 3, title: "التحديات اليومية", content: "<p>أكمل تحدي اليوم لتكسب نقاطاً.</p>", icon: "" },
        { id: 4, title: "المذكرات الخاصة", content: "<p>اكتب ما تشعر به كل يوم.</p>", icon: "" }
    ] : [
        { id: 1, title: "Starting the counter", content: "<p>Press <b>Start</b> to count your clean days.</p>", icon: "" },
        { id: 2, title: "Joining a tribe", content: "<p>Send a join request to a tribe that suits you.</p>", icon: "" },
        { id: 3, title: "Daily challenges", content: "<p>Finish today's challenge to earn points.</p>", icon: "" },
        { id: 4, title: "A private diary with a rather long title to see how it wraps", content: "<p>Write how you feel every day.</p>", icon: "" }
    ])
}

function userAnswers(ar) {
    return envelope({ id: 42, name: ar ? "خالد عمر" : "Khaled Omar", first_name: ar ? "خالد" : "Khaled",
                      gender: "M", is_admin: false, posts_count: 14, comments_count: 52, likes_given: 230, likes_received: 187,
                      created_at: "2024-02-11T09:00:00.000000Z",
                      users_questions: {
                          question_one: 27, question_two: "Jordan", question_three: "Jordan", question_four: "Single",
                          question_five: "Pornography and Masturbation", question_six: "Regularly (Multiple Times a Week)",
                          question_seven: "4 to 6 Years", question_eight: "14 years", question_nine: "Internet",
                          question_ten: "Social Media", question_eleven: "Three times, the longest for a month",
                          question_twelve: "None", question_thirteen: "No" } })
}

// The member's diary, newest first: written in the evenings of the last days.
function recoveryNotes(ar) {
    const notes = ar ? [
        ["أسبوع كامل", "أكملت سبعة أيام نظيفة. أشعر بتركيز أكبر في العمل ونوم أفضل. سأكافئ نفسي بعشاء مع العائلة."],
        ["ما الذي يساعدني", "المشي بعد العصر، وإغلاق الهاتف بعد العاشرة، والحديث مع أخي. عندما أكون متعباً أو وحيداً تزيد الرغبة، فأنتبه لهذه الأوقات."],
        ["ليلة صعبة", "شعرت برغبة قوية قبل النوم. خرجت من الغرفة وتوضأت وقرأت قليلاً حتى هدأت."],
        ["اليوم الأول من جديد، بعنوان طويل لنرى كيف يلتف النص على سطرين", "قررت أن أبدأ من جديد. حذفت التطبيقات التي كانت تجرّني."]
    ] : [
        ["A full week", "Seven clean days. I focus better at work and sleep better. I will treat myself to dinner with the family."],
        ["What helps me", "A walk in the afternoon, the phone off after ten, talking with my brother. Urges grow when I am tired or alone, so I watch those hours."],
        ["A hard night", "A strong urge before sleep. I left the room, made wudu and read a little until it passed."],
        ["Day one again, with a rather long title to see how it wraps", "I decided to start over. I deleted the apps that kept pulling me back."]
    ]
    const day = 24 * 3600 * 1000
    return notes.map((n, i) => {
        const at = new Date(Date.now() - [1, 3, 6, 9][i] * day)
        at.setHours(21, 0, 0, 0)
        return { id: 503 - i, note_id: 4 - i, title: n[0], content: n[1], user_id: 1, user_name: "ahmad_salem",
                 synced: 1, created_at: at.toISOString() }
    })
}

// Every call the pages make, with the answer of the "content" scenario.
function warEvents(ar) {
    const victory = ar ? "يوم انتصار" : "Victory Day"
    const slip = ar ? "يوم زلة" : "Slip Day"
    return [
        { name: victory, days: "12", type: "1", achieved: true, date: "2024-05-10T20:15:00" },
        { name: victory, days: "11", type: "1", achieved: true, date: "2024-05-09T21:40:00" },
        { name: slip, days: "3", type: "2", achieved: true, date: "2024-04-25T22:00:00" },
        { name: victory, days: "2", type: "1", achieved: false, date: "2024-04-24T20:00:00" }
    ]
}

function champions(ar) {
    const names = ar ? ["أحمد سالم", "يوسف علي", "محمود حسن", "خالد عمر", "سامر نبيل", "طارق زياد"]
                     : ["Ahmad Salem", "Yousef Ali", "Mahmoud Hasan", "Khaled Omar", "Samer Nabil", "Tareq Ziad"]
    return names.map((name, i) => ({ id: i + 1, name: name, gender: "M", picture: "",
                                     daily_tracker_points: 120 - i * 17, recovery_ranking: i + 1 }))
}

// The recovery guide: one playlist page, two of its videos liked.
function recoveryGuide(ar) {
    const titles = ar ? ["كيف يعيد الإدمان تشكيل الدماغ", "أول ١٤ يومًا: ماذا تتوقع؟", "الرغبة موجة تعلو ثم تهدأ: كيف تعبرها",
                         "المحفزات: اعرفها وخطط لها", "بعد الانتكاسة: ابدأ من جديد دون جلد للذات", "النوم والرياضة ودورهما في التعافي"]
                      : ["How addiction rewires the brain", "The first 14 days: what to expect", "Urges come in waves: ride them out",
                         "Triggers: know them, plan for them", "After a slip: start again without shame", "Sleep, sport and recovery"]
    const items = titles.map((title, i) => ({ id: 901 + i, youtube_id: "tmsl0rg0" + (i + 1) + "aQ",
                                               link: "https://www.youtube.com/watch?v=tmsl0rg0" + (i + 1) + "aQ",
                                               title: title, views: 1000 + i, likes_count: 40 + i, is_liked: i === 1 || i === 4 }))
    return envelope({ paginate: { hasMore: false, current: 1, total: 1, total_items: items.length },
                      category: { id: 900, title: ar ? "دليل التعافي" : "Recovery Guide" }, items: items })
}

// One tip: the home page draws one at random, and every column shows the same.
function tips(ar) {
    const texts = ar ? ["الرغبة تخف عادة خلال 15 إلى 20 دقيقة. انتظرها وأنت تشغل يديك بشيء مفيد."]
                     : ["Urges usually fade within 15 to 20 minutes. Wait them out with something that keeps your hands busy."]
    return envelope({ items: texts.map((text, i) => ({ id: i + 1, description: text })),
                      paginate: { hasMore: false, current: 1, total: 1, total_items: texts.length } })
}

function capsules(ar) {
    const rows = [
        [501, "qrc:/assets/images/journey_bg.png", "The first week", "الأسبوع الأول"],
        [502, "qrc:/assets/images/spotlight_bg.png", "Know your triggers", "اعرف محفزاتك"],
        [503, "qrc:/assets/images/info_background.png", "After a slip", "بعد الزلة"],
        [504, "qrc:/assets/images/tamsel_champions_bg.png", "Sleep and recovery", "النوم والتعافي"],
        [505, "qrc:/assets/images/rating_image.png", "Healthy habits", "عادات صحية"]
    ]
    return envelope({ items: rows.map(r => ({ id: r[0], image: r[1], image_extension: "png", category_id: "50",
                                              title: ar ? r[3] : r[2], is_liked: false, is_read: false })),
                      paginate: { hasMore: false, current: 1, total: 1, total_items: rows.length } })
}

// The local back end's wallpapers, read from the source tree.
// The back end's sample pictures (backend/assets/pictures/NN.jpg), which the renderer puts in
// the picture cache under these addresses before the first page.
function pictureUrl(number) {
    return "https://pictures.test/" + (number < 10 ? "0" : "") + number + ".jpg"
}

function pictures() {
    const files = []
    for (let i = 1; i <= 6; ++i)
        files.push({ url: String(pictureUrl(i)) })
    return envelope({ files: files, last_modified_at: "2026-12-01 10:00:00" })
}

// The administration's lists: announcements, advertisements, verification requests, reports.
function announcements(ar) {
    const rows = ar ? [[408, "تذكير الأحد الأسبوعي", true], [407, "رسالة خاصة", false], [406, "جلسة مباشرة يوم الأحد", true],
                       [405, "مراجعة الشهر", true], [404, "تأمل يوم الجمعة", true], [403, "تذكير المساء", true]]
                    : [[408, "Weekly Sunday check-in", true], [407, "A private message", false], [406, "Live session on Sunday", true],
                       [405, "Monthly review", true], [404, "Friday reflection", true], [403, "Evening reminder", true]]
    return envelope({ items: rows.map((r, i) => ({ id: r[0], title: r[1], is_scheduled: r[2], created_at: hoursAgo(i * 7 + 2, ar),
                                                 frequency: ["weekly", "once", "once", "monthly", "weekly", "daily"][i] })),
                      paginate: { hasMore: false, current: 1, total: 1, total_items: rows.length } })
}

function announcement(ar) {
    return envelope({ id: 404, title: ar ? "تأمل يوم الجمعة" : "Friday reflection",
                      content: ar ? "اكتب شيئاً واحداً تشعر بالامتنان له." : "Write one thing you are grateful for.",
                      notify_via: "DB,FCM", select_users: "all", is_scheduled: true, frequency: "weekly", recurring_weekday: 5,
                      send_at_time: "18:30:00", start_at: "2026-12-01", end_at: "2027-06-01", gender: "males",
                      countries: ["SA", "JO"], targeted_users_count: 1250,
                      buttons: [{ text: ar ? "افتح" : "Open", url: "https://tamsel.app", action: "1" }] })
}

function advertisements(ar) {
    return envelope([
        { id: "61", url: "https://tamsel.app/courses", from_date: "2026-12-01", to_date: "2027-01-01", from_time: "8:0:00", to_time: "23:0:00",
          title: "<b>دورة التعافي</b>", content: "<p>انضم إلى دورة <b>الثلاثين يوما</b> مع مرشدين متخصصين.</p>", btn: "انضم الآن",
          ad_content: [{ locale: "ar", title: "<b>دورة التعافي</b>", content: "<p>انضم إلى دورة الثلاثين يوما.</p>", btn: "انضم الآن" }] },
        { id: "62", url: "https://tamsel.app/donate", from_date: "2026-10-01", to_date: "2026-11-01", from_time: "0:0:00", to_time: "23:59:00",
          title: "ادعم تامسل", content: "<p>تبرعك يساعد آلاف الشباب.</p>", btn: "تبرع",
          ad_content: [{ locale: "ar", title: "ادعم تامسل", content: "<p>تبرعك يساعد آلاف الشباب.</p>", btn: "تبرع" }] }
    ])
}

function verificationRequests(ar) {
    const names = ar ? ["مريم", "هدى", "ليلى"] : ["Mariam", "Huda", "Layla"]
    return envelope({ data: names.map((name, i) => ({ id: String(3000 + i), user_id: String(2010 + i), user_name: name, user_image: "",
                                                      attachment: "https://tamsel.test/voice-" + i + ".wav",
                                                      created_at: "2026-12-14T1" + i + ":00:00Z", to_revise: false })),
                      current_page: 1, last_page: 1 })
}

function reports(ar) {
    const person = (id, name) => ({ id: id, name: name, user_name: "u" + id, picture: null })
    return envelope({ items: [
        { id: 700, reason: ar ? "محتوى غير لائق" : "Inappropriate content", created_at: "2026-12-14T08:00:00Z",
          reporter: person(4, ar ? "سارة نور" : "Sara Noor"),
          post: { id: 900, content: ar ? "منشور تم الإبلاغ عنه بسبب محتواه. يروي صاحبه يومه بالتفصيل، ثم يضع روابط لمواقع لا علاقة لها بالتعافي، ويكرر الدعوة إليها في كل فقرة، ويطلب من الأعضاء مراسلته خارج التطبيق لمعرفة المزيد."
                                 : "A post that members reported for its content. Its author tells the story of his day at length, then adds links to sites that have nothing to do with recovery, repeats the invitation in every paragraph and asks members to write to him outside the application to learn more.",
                  attachement: "https://tamsel.test/pictures/03.jpg", attachement_type: "image",
                  link: "https://example.com/article", link_title: ar ? "مقال" : "An article", user: person(1, ar ? "أحمد سالم" : "Ahmad Salem") } },
        { id: 702, reason: ar ? "إساءة لعضو" : "Insults a member", created_at: "2026-12-13T20:00:00Z",
          reporter: person(2011, ar ? "هدى" : "Huda"),
          comment: { id: 902, comment: ar ? "تعليق مسيء على منشور" : "A rude comment under a post", user: person(2012, ar ? "ليلى" : "Layla"),
                     attachement: "https://tamsel.test/pictures/05.jpg", attachement_type: "image" } }
    ], paginate: { hasMore: false, current: 1, total: 1, total_items: 2 } })
}

// The forum's categories (one without an upper limit) and a page of posts.
function forumCategories(ar) {
    const rows = [
        [1, "Victories", "انتصارات", "E8F7EE", "1E9E5A", 61],
        [2, "Asking for help", "طلب مساعدة", "FFF1E6", "E06A00", 58],
        [3, "Stories", "قصص التعافي", "EEF0FF", "4F5BD5", 60],
        [4, "Advice", "نصائح", "E6F6FF", "008CF7", 61],
        [5, "Announcements", "إعلانات", "FDECEF", "D0345A", 2]
    ]
    return envelope({ categories: rows.map(r => ({
        id: r[0], name: ar ? r[2] : r[1], description: null, icon: "qrc:/assets/icons/comment.svg", hint_image: null,
        background_color: r[3], text_color: r[4], activated: r[0] !== 5, auto_approve: r[0] !== 2,
        allow_comments: r[0] !== 4, allow_attachments: r[0] !== 2, min_content_length: 10,
        max_content_length: r[0] === 3 ? null : 1500, posts_count: r[5] })) })
}

function forumPosts(ar) {
    const author = (id, name, admin, badge) => ({ id: id, name: name, first_name: name, last_name: "", gender: "M",
                                                  picture: null, avatar: 1, is_admin: admin, tracker_points: "37",
                                                  last_shield_shown: 2, is_badged: badge, badge_name: badge ? "Moderator" : null })
    const category = (id, en, arName, bg, fg) => ({ id: id, name: ar ? arName : en, background_color: bg, text_color: fg,
                                                    activated: true, auto_approve: true, allow_comments: true, allow_attachments: true })
    const victories = category(1, "Victories", "انتصارات", "E8F7EE", "1E9E5A")
    const advice = category(4, "Advice", "نصائح", "E6F6FF", "008CF7")
    const items = [
        { id: 241, user_id: 2, title: "title", pinned: true, anonymous: false, created_at: new Date(Date.now() - 2 * 3600e3).toISOString(),
          content: ar ? "مرحبا بكم في منتدى تمسّك، اقرأ القواعد قبل أن تكتب. #تمسك" : "Welcome to the Tamsel forum: read the rules before you write. #tamsel",
          hashtags: [ar ? "تمسك" : "tamsel"], liked: true, bookmarked: false, likes_count: 24, comments_count: 6, bookmarks_count: 3,
          is_owner: false, allow_comments: true, user: author(2, ar ? "فريق تمسّك" : "Tamsel Team", true, true), category: victories },
        { id: 12, user_id: 1304, title: "title", pinned: false, anonymous: false, created_at: new Date(Date.now() - 5 * 3600e3).toISOString(),
          content: ar ? "أكملت اليوم أسبوعي الأول دون انتكاس، الحمد لله. الرياضة الصباحية ساعدتني كثيرا. #ثبات https://tamsel.app/guide"
                      : "I finished my first week without a slip today. Morning exercise helped a lot. #recovery https://tamsel.app/guide",
          hashtags: [ar ? "ثبات" : "day7"], liked: false, bookmarked: true, likes_count: 11, comments_count: 3, bookmarks_count: 1,
          is_owner: false, allow_comments: true, attachement: pictureUrl(6), attachement_type: "image",
          attachement_mime: "image/jpeg", user: author(1304, ar ? "بلال منصور" : "Bilal Mansour", false, false), category: victories },
        { id: 11, user_id: null, title: "title", pinned: false, anonymous: true, anonymous_name: ar ? "عضو 1011" : "Member 1011",
          created_at: new Date(Date.now() - 26 * 3600e3).toISOString(),
          content: ar ? "نصيحتي: لا تبق وحيدا مع الهاتف في غرفة مغلقة." : "My advice: do not stay alone with your phone in a closed room.",
          hashtags: [], liked: false, bookmarked: false, likes_count: 5, comments_count: 0, bookmarks_count: 0,
          is_owner: false, allow_comments: false, user: null, category: advice }
    ]
    return envelope({ items: items, paginate: { hasMore: false, current: 1, total: 1, total_items: items.length } })
}

// The sessions; with the renderer's sample media each plays its recording.
function mediaSessions(ar, media) {
    const names = ar ? [["الهدوء في لحظة الرغبة", "تمارين تنفس قصيرة موجهة لحظة اشتداد الرغبة.",
                         ["التنفس على أربع ثوانٍ", "مسح الجسد في ثلاث دقائق", "سمِّ الرغبة باسمها", "إعادة الضبط بالماء البارد", "قاعدة الدقائق العشر"]],
                        ["النوم وساعات الليل", "جلسات مسائية لأصعب الساعات.", ["ضع الهاتف بعيدًا", "اترك اليوم يمضي"]]]
                     : [["Calm in the moment", "Short guided breathing for when an urge rises.",
                         ["Four-second breathing", "Body scan in three minutes", "Naming the urge", "Cold water reset", "The ten-minute rule"]],
                        ["Sleep and night time", "Evening sessions for the hardest hours.", ["Putting the phone away", "Letting the day go"]]]
    return envelope(names.map((c, i) => ({
        id: i + 1, title: c[0], description: c[1], image: String(pictureUrl(i + 1)),
        sessions: c[2].map((title, j) => ({ id: (i + 1) * 100 + j + 1, category_id: i + 1, title: title,
                                            description: c[1], image: String(pictureUrl(j + 2)),
                                            url: media && media.recording ? media.recording
                                                                              : "https://drive.test/file/d/session-" + (j + 1) + "/view",
                                            is_watched: j === 0, is_liked: j === 1 }))
    })))
}

// The playlists; each also reads as a video row (for the single playlist's page, which the
// renderer answers from the same path).
function mediaVideos(ar) {
    const lists = ar ? [["فهم الإدمان", ["شرح دائرة المكافأة في الدماغ", "لماذا لا تكفي قوة الإرادة وحدها", "الدوبامين والبحث عن الجديد", "للعادة إشارة وروتين ومكافأة", "الدماغ يتعافى: المرونة العصبية"]],
                        ["ممارسات يومية", ["روتين صباحي ثابت", "الرياضة متنفس صحي"]],
                        ["الأسرة والعلاقات", ["أن تخبر شخصًا تثق به"]]]
                     : [["Understanding addiction", ["The reward circuit explained", "Why willpower is not enough", "Dopamine and novelty", "Habits have a cue, a routine, a reward", "The brain heals: neuroplasticity"]],
                        ["Daily practice", ["A morning routine that holds", "Sport as a release"]],
                        ["Family and relationships", ["Telling someone you trust"]]]
    const items = lists.map((l, i) => ({
        id: 11 + i, title: l[0], image: String(pictureUrl(i + 3)), items_count: String(l[1].length),
        youtube_id: "tmslv" + (11 + i), link: "https://www.youtube.com/watch?v=tmslv" + (11 + i),
        videos: l[1].map((title, j) => ({ id: (11 + i) * 100 + j + 1, youtube_id: "tmslv" + ((11 + i) * 100 + j + 1),
                                          link: "https://www.youtube.com/watch?v=tmslv" + ((11 + i) * 100 + j + 1),
                                          title: title, is_watched: j === 0, is_liked: j === 1 }))
    }))
    return envelope({ paginate: { hasMore: false, current: 1, total: 1, total_items: items.length },
                      category: { id: 11, title: lists[0][0] }, items: items })
}

// The favourites: a page of each kind.
function favourites(ar, kind) {
    const paged = items => envelope({ items: items, paginate: { hasMore: false, current: 1, total: 1, total_items: items.length } })
    const titles = ar ? ["كيف يعيد الإدمان تشكيل الدماغ", "الرغبة موجة تعلو ثم تهدأ", "بعد الانتكاسة: ابدأ من جديد"]
                      : ["How addiction rewires the brain", "Urges come in waves", "After a slip: start again"]
    if (kind === "article")
        return paged(titles.map((title, i) => ({ id: 301 + i, title: title, image: String(pictureUrl(i + 4)), is_liked: true })))
    if (kind === "video")
        return paged(titles.map((title, i) => ({ id: 1101 + i, title: title, youtube_id: "tmslv" + i,
                                                 link: "https://www.youtube.com/watch?v=tmslv" + i, is_liked: true })))
    return paged(titles.map((title, i) => ({ id: 101 + i, category_id: 1, title: title, image: String(pictureUrl(i + 1)),
                                             url: "https://media.test/" + (i + 1) + ".wav", is_liked: true })))
}

// The tribes directory (the chat server's list) and one tribe's record.
function tribes(ar) {
    const rows = ar ? [["11", "فرسان الصباح", "5", "12", 9650], ["12", "الثابتون", "4", "4", 7200],
                       ["13", "درب النور", "2", "10", 5200], ["14", "متسلقو الجبال", "2", "15", 13600]]
                    : [["11", "Morning Knights", "5", "12", 9650], ["12", "The Steadfast", "4", "4", 7200],
                       ["13", "Path of Light", "2", "10", 5200], ["14", "Mountain Climbers", "2", "15", 13600]]
    return { status: true, message: "", data: { user_tribe: null, tribes: rows.map(r => ({
        id: r[0], name: r[1], icon: "qrc:/assets/icons/app_logo.png", current_tribe_members_count: r[2],
        member_count: r[3], total_cups: r[4], required_cups_count: "0", invitation_type: "1" })) } }
}

function tribeRecord(ar) {
    const names = ar ? ["خالد", "عبدالله", "حمزة"] : ["Khalid", "Abdullah", "Hamza"]
    const titles = ar ? ["القائد", "نائب القائد", "عضو ثابت"] : ["Leader", "Deputy", "Steady member"]
    return envelope({ id: "11", name: ar ? "فرسان الصباح" : "Morning Knights",
                      description: ar ? "نبدأ يومنا بصلاة الفجر والمشي، ونتابع بعضنا كل مساء."
                                      : "We start the day with the dawn prayer and a walk, and check on each other every evening.",
                      location: ar ? "الأردن" : "Jordan", icon: "qrc:/assets/icons/app_logo.png", icon_id: "1",
                      invitation_type: "1", required_cups_count: 300, tribe_chef: "1500", total_cups: 9650,
                      member_count: 12, current_tribe_members_count: 3, can_join: true,
                      members: names.map((n, i) => ({ id: i + 1, tribe_id: "11", user_id: String(1500 + i), is_owner: i === 0,
                                                      title_name: titles[i], member_image: null,
                                                      user: { id: 1500 + i, first_name: n, challenge_cups: 5400 - i * 1200 } })) })
}

// One list answers both the categories and a category's items (the renderer's double
// matches by path only): each row reads as a category with its articles and as an article.
function articleRows(ar) {
    const rows = [
        [1901, "How urges work", "كيف تعمل الرغبة", "qrc:/assets/images/journey_bg.png"],
        [1902, "The reward system", "نظام المكافأة في الدماغ", "qrc:/assets/images/spotlight_bg.png"],
        [1903, "Building a morning routine", "بناء روتين صباحي", "qrc:/assets/images/info_background.png"],
        [1904, "Sleep and self-control", "النوم وضبط النفس", "qrc:/assets/images/rating_image.png"],
        [1905, "Exercise as medicine", "الرياضة كدواء", "qrc:/assets/images/tamsel_champions_bg.png"]
    ]
    return rows.map((r, i) => ({ id: r[0], image: r[3], image_extension: "png", category_id: "12",
                                 title: ar ? r[2] : r[1],
                                 description: ar ? "خطوات عملية يمكنك البدء بها اليوم." : "Practical steps you can take today.",
                                 is_liked: i === 1, is_read: i === 2, items_count: "25" }))
}

function articles(ar) {
    const list = articleRows(ar)
    const items = list.map((row, i) => Object.assign({}, row, { id: 11 + i, articles: list }))
    return envelope({ items: items, paginate: { hasMore: false, current: 1, total: 1, total_items: items.length } })
}

function singleArticle(ar) {
    const article = Object.assign({}, articleRows(ar)[0], {
        content: ar ? "<h2>كيف تعمل الرغبة</h2><p dir=\"ltr\">الرغبة موجة تعلو ثم تهبط.</p><ul><li>اكتب المحفز.</li><li>اخرج من الغرفة.</li></ul><p><a href=\"https://tamsel.app\">اقرأ المزيد</a></p>"
                    : "<h2>How urges work</h2><p dir=\"ltr\">An urge is a wave that rises and falls.</p><ul><li>Write down the trigger.</li><li>Leave the room.</li></ul><p><a href=\"https://tamsel.app\">Read more</a></p>" })
    return envelope({ article: article })
}

// Rows that read both as book categories (with their books) and as books of a category.
function books(ar) {
    const titles = [["The first ninety days", "التسعون يوما الأولى"], ["Your brain on freedom", "دماغك في الحرية"],
                    ["Habits that heal", "عادات تشفي"], ["The quiet mind", "العقل الهادئ"]]
    const list = titles.map((t, i) => ({ id: 1901 + i, title: ar ? t[1] : t[0], cover: "qrc:/assets/images/journey_bg.png",
                                          rating: 4.5, is_read: i === 1, file: "https://books.test/" + (1901 + i) + ".pdf" }))
    const items = list.map((row, i) => Object.assign({}, row, { id: 21 + i, image: "qrc:/assets/images/spotlight_bg.png",
                                                                 items_count: "14", books: list }))
    return envelope({ category: { id: 21 }, items: items, paginate: { hasMore: false, current: 1, total: 1, total_items: items.length } })
}

// A tribe room: a conversation with a reply, a mention, reactions, a voice note, a join
// notice and a pin; the member (id 1) wrote two of the messages.
function tribeRoom(ar) {
    const at = minutes => new Date(Date.parse("2026-12-14T18:00:00.000000Z") + minutes * 60000).toISOString()
    const person = (id, en, arName, user) => ({ id: id, first_name: ar ? arName : en, user_name: user, picture_url: null,
                                                challenge_days_counter: 12, challenge_cups: 3 })
    const khalid = person(1600, "Khalid", "خالد", "khalid_h")
    const yousef = person(1601, "Yousef", "يوسف", "yousef_n")
    const me = person(1, "Ahmad", "أحمد", "ahmad_salem")
    const rows = [
        { id: 90, user_id: 1607, user_join_leave: 1, content: ar ? "انضم أنس إلى القبيلة" : "Anas joined the tribe" },
        { id: 91, user_id: 1600, sender: khalid, content: ar ? "صباح الخير يا شباب، كيف كانت ليلتكم؟" : "Good morning everyone, how was your night?",
          converted_reactions: [{ reactionName: "👍", count: 3, users: [{ id: 1, firstName: me.first_name },
                                                                        { id: 1600, firstName: khalid.first_name },
                                                                        { id: 1601, firstName: yousef.first_name }] },
                              { reactionName: "❤️", count: 1, users: [{ id: 5, firstName: ar ? "عمر" : "Omar" }] }] },
        { id: 92, user_id: 1601, sender: yousef, content: ar ? "كانت صعبة لكني ابتعدت عن الهاتف." : "Hard, but I stayed away from the phone." },
        { id: 93, user_id: 1601, sender: yousef, is_related_to_prev: true, voice_message_url: "https://chat.example/voice-7.wav", voice_duration: "00:07" },
        { id: 94, user_id: 1, sender: me, content: (ar ? "أحسنت " : "Well done ") + "#*" + khalid.first_name + "!!@khalid_h*# ",
          parent: { id: 92, content: ar ? "كانت صعبة لكني ابتعدت عن الهاتف." : "Hard, but I stayed away from the phone.",
                    sender: { first_name: yousef.first_name } } },
        { id: 95, user_id: 1, sender: me, is_related_to_prev: true, content: ar ? "سأمشي بعد العصر اليوم." : "I will walk after Asr today.",
          converted_reactions: [{ reactionName: "🔥", count: 2, users: [{ id: 1600 }] },
                                { reactionName: "\u2764\uFE0F\u200D\uD83D\uDD25", count: 1, users: [{ id: 1601 }] }] },
        { id: 96, user_id: 1600, sender: khalid, content: ar ? "احترموا بعضكم ولا تنشروا أي محتوى غير لائق." : "Respect each other; no unsuitable content.",
          is_pinned: true, pinned_at: at(50), pin_type: { id: 1, name: ar ? "القوانين" : "Rules" } },
        { id: 97, user_id: 1609, sender: person(1609, "Mazen", "مازن", "mazen_r"), is_join_message: true, request_id: 1601,
          admin_message: ar ? "أريد الانضمام لأني أمشي كل صباح." : "I would like to join; I walk every morning." }
    ]
    rows.forEach((r, i) => { r.tribe_id = 7; r.created_at = at(i * 7) })
    return {
        status: true, message: "", last_seen_message: 96, unread_count: 0, data: rows,
        pinnedMessages: [rows[6]], unseen_mentioned_messages: []
    }
}

function tribeDetails(ar) {
    const member = (id, en, arName, user, owner) => ({ id: id, tribe_id: "7", user_id: String(id), title_name: "", is_owner: owner,
        member_image: null, user: { id: id, first_name: ar ? arName : en, user_name: user } })
    return envelope({ id: "7", name: ar ? "قبيلة الصمود" : "Steadfast tribe", icon: null, tribe_chef: "1600",
                      members: [member(1600, "Khalid", "خالد", "khalid_h", true), member(1601, "Yousef", "يوسف", "yousef_n", false),
                                member(1, "Ahmad", "أحمد", "ahmad_salem", false)],
                      connected_members: ["1600", "1601", "1"], allowed_actions: { pin_message: false, can_send_voice_message: true,
                                                                                           can_send_image_messages: true,
                                                                                           accept_reject_join_requests: true } })
}

// Today's challenge: easy and difficult tasks, one with a link, and two tasks of the member's own.
function challenges(ar) {
    const task = (id, type, en, arText, cups, link, completed) => {
        const t = { id: id, type: type, completed: completed, text: ar ? arText : en, link: link }
        if (cups !== null)
            t.cups = cups
        return t
    }
    return envelope({
        profile: { name: ar ? "أحمد سالم" : "Ahmad Salem", picture: null, avatar: 1, challenge_cups: 57, ranking: 12 },
        challenge: { id: 41, day: 17, tasks: [
            task(101, 1, "Pray Fajr on time", "صلِّ الفجر في وقته", 2, null, true),
            task(102, 1, "Walk for twenty minutes after Asr", "امشِ عشرين دقيقة بعد العصر", null, null, false),
            task(103, 1, "Read the article on triggers", "اقرأ مقالة المحفزات", 3, "https://tamsel.test/articles/triggers", false),
            task(104, 2, "Keep your phone out of the bedroom all night", "أبقِ هاتفك خارج غرفة النوم طوال الليل", 10, null, false) ] },
        additional_tasks: [
            task(901, 1, "Read two pages of the Quran after Isha", "اقرأ صفحتين من القرآن بعد العشاء", 1, null, false),
            task(902, 1, "No phone after eleven", "لا هاتف بعد الحادية عشرة", 1, null, true) ],
        round_end_at: null
    })
}

function challengeChampions(ar) {
    const names = ar ? ["خالد الحداد", "يوسف ناصر", "عمر صالح", "حمزة عوض", "بلال منصور", "طارق الحداد", "زياد ناصر", "أنس صالح"]
                     : ["Khaled Haddad", "Yousef Nasser", "Omar Saleh", "Hamza Awad", "Bilal Mansour", "Tariq Haddad", "Ziad Nasser", "Anas Saleh"]
    return envelope({ items: names.map((n, i) => ({ name: i === 5 ? null : n, picture: null, avatar: 1, challenge_cups: 420 - i * 6, ranking: i + 1 })),
                      paginate: { hasMore: false, current: 1, total: 1, total_items: names.length } })
}

// A page of promises: one anonymous (no author at all), one by an administrator, pinned first.
function promises(ar) {
    const author = (id, en, arName, gender, admin) => ({ id: id, name: ar ? arName : en, first_name: ar ? arName : en, last_name: "",
        is_admin: admin, is_badged: false, badge_name: null, last_shield_shown: 2, avatar: 1, gender: gender, picture: null })
    const tag = { id: 2, hashtag: ar ? "أسبوع_نظيف" : "FirstMonth", promises_num: 12 }
    const rows = [
        [3005, "I promise myself to keep my phone outside the bedroom every night this month.",
               "أعد نفسي أن أبقي هاتفي خارج غرفة النوم كل ليلة هذا الشهر.", author(1780, "Abdullah Rashed", "عبدالله الراشد", "M", false), false, true, [tag], 14, true],
        [3004, "Ninety days ago I could not imagine a week clean. Today I believe.",
               "قبل تسعين يوماً لم أتخيل أسبوعاً نظيفاً. اليوم أؤمن بذلك.", null, true, false, [], 9, false],
        [3003, "Two months clean. Sleeping better, working better, praying better.",
               "شهران من التعافي. نوم أفضل وعمل أفضل وصلاة أفضل.", author(2, "Tamsel Team", "فريق تمسّك", "M", true), false, false, [tag], 31, false]
    ]
    return envelope({ items: rows.map((r, i) => ({ id: r[0], content: ar ? r[2] : r[1], likes_count: r[7], liked: r[8], is_owner: false,
                                                   bookmarked: i === 2, anonymous: r[4], created_at: "2026-12-14T18:00:00.000000Z",
                                                   pinned: r[5], synced: 1, user: r[3], hashtags: r[6] })),
                      paginate: { hasMore: false, current: 1, total: 1, total_items: rows.length } })
}

function contentAnswers(ar, media) {
    return [
        ["GET", "/api/user/notifications", notifications(ar, 8)],
        ["GET", "/api/v2/FAQ", faqs(ar, 4)],
        ["GET", "/api/v2/card", envelope({ id: 3, title: ar ? "تحرك الآن" : "Move now",
                                           content: ar ? "امشِ عشر دقائق.\nاشرب كوباً من الماء.\nاتصل بصديق تثق به."
                                                       : "Walk for ten minutes.\nDrink a glass of water.\nCall a friend you trust." })],
        ["GET", "/api/v2/user/invitations", envelope({ count: 2, target: "5", invitations: [
            { id: 1, invitee_name: ar ? "يوسف علي" : "Yousef Ali", invitee_picture: null },
            { id: 2, invitee_name: ar ? "محمود حسن" : "Mahmoud Hasan", invitee_picture: null } ] })],
        ["GET", "/api/v2/instructions", instructions(ar)],
        ["GET", "/api/v2/certificates", envelope([30, 60, 90, 180, 270, 365].map((days, i) => (
            { id: i + 1, image: "qrc:/assets/images/certificate_sample.png", days: days, obtained: i < 2 })))],
        ["GET", "/api/v2/my-war-titles", envelope(warEvents(ar))],
        ["GET", "/api/v2/recovery_counter/champions", envelope({ champions: champions(ar) })],
        ["GET", "/api/v2/battles", envelope([])],
        ["GET", "/api/v2/user/recovery_counter", { success: true, message: "ok" }],
        ["GET", "/api/v2/tips/app", tips(ar)],
        ["GET", "/api/v2/capsules", capsules(ar)],
        ["GET", "/api/v2/page/terms", page(ar, false)],
        ["GET", "/api/v2/page/privacy", page(ar, true)],
        ["GET", "/api/splashes", envelope([
            { id: 1, sort: "1", image: "qrc:/assets/images/splash_logo.png", image_extension: "png",
              title: ar ? "احسب أيامك النظيفة" : "Count your clean days" },
            { id: 2, sort: "2", image: "qrc:/assets/images/rating_image.png", image_extension: "png",
              title: ar ? "تعافَ مع قبيلتك" : "Grow with your tribe" } ])],
        ["GET", "/api/v2/user/get-user-data-by-id/42", userAnswers(ar)],
        ["GET", "/api/v2/recovery_guide", recoveryGuide(ar)],
        ["GET", "/api/v2/notes", envelope({ items: recoveryNotes(ar),
                                             paginate: { hasMore: false, current: 1, total: 1, total_items: 4 } })],
        ["GET", "/api/v2/notes/502", envelope(recoveryNotes(ar)[1])],
        ["GET", "/api/v2/offline_content", pictures()],
        ["GET", "/api/v2/announcement", announcements(ar)],
        ["GET", "/api/v2/announcement/404", announcement(ar)],
        ["GET", "/api/v2/ads", advertisements(ar)],
        ["GET", "/api/v2/female-verify-requests", verificationRequests(ar)],
        ["GET", "/api/v2/reports", reports(ar)],
        ["GET", "/api/v2/community/post_categories", forumCategories(ar)],
        ["GET", "/api/v2/posts", forumPosts(ar)],
        ["GET", "/api/v2/sessions", mediaSessions(ar, media)],
        ["GET", "/api/v2/videos", mediaVideos(ar)],
        ["GET", "/api/v2/user/favorites/article", favourites(ar, "article")],
        ["GET", "/api/v2/user/favorites/video", favourites(ar, "video")],
        ["GET", "/api/v2/user/favorites/sessions", favourites(ar, "sessions")],
        ["GET", "/api/fetch-tribes", tribes(ar)],
        ["GET", "/api/v2/tribes/11", tribeRecord(ar)],
        ["GET", "/api/v2/tribes-icons", envelope([1, 2, 3, 4].map(i => ({ id: i, icon: "qrc:/assets/icons/app_logo.png" })))],
        ["GET", "/api/v2/articles", articles(ar)],
        ["GET", "/api/v2/articles/1901", singleArticle(ar)],
        ["GET", "/api/v2/books", books(ar)],
        // The reader's book: the document double reads its page count.
        ["GET", "https://books.test/1901.pdf", { pages: 12 }],
        ["GET", "/api/tribes/7/messages", tribeRoom(ar)],
        ["GET", "/api/tribes/1/messages", tribeRoom(ar)],
        ["GET", "/api/v2/tribes/7", tribeDetails(ar)],
        ["GET", "/api/v2/helpers/pin-types", envelope([{ id: 1, name: ar ? "القوانين" : "Rules" }, { id: 2, name: ar ? "نصائح" : "Tips" },
                                                       { id: 3, name: ar ? "إعلانات" : "Announcements" }])],
        ["GET", "/api/v2/challenges", challenges(ar)],
        ["GET", "/api/v2/challenges/champions", challengeChampions(ar)],
        ["GET", "/api/v2/stories", promises(ar)],
        ["GET", "/api/v2/challenges/instructions", envelope(ar
            ? ["تُحسب الكؤوس لكل مهمة تكملها خلال الموسم الجاري.", "المهام الإضافية تخصك وحدك ولا تظهر لغيرك.", "يكشف عن قائمة الأبطال عند نهاية الجولة."]
            : ["Cups count for every task you complete within the running season.", "Your own tasks are yours alone.", "The champions list is revealed when the round ends."])],
        ["GET", "/api/v2/stories/instructions", envelope(ar
            ? ["أن تكون البشرية من تجربتك الشخصية في التعافي.", "لا تذكر تفاصيل الانتكاسات بشكل يثير المحفزات."]
            : ["Write from your own experience of recovery.", "Do not describe slips in a way that triggers others."])],
        ["GET", "/api/v2/tribes/7/users/1601/titles", envelope({ current_title: { id: 2, name: ar ? "محارب" : "Warrior" },
                                                                  previous_title: { id: 1, name: ar ? "حكيم" : "Elder" },
                                                                  next_title: { id: 3, name: ar ? "مبتدئ" : "Newcomer" } })]
    ].concat(forumThreadAnswers(ar))
}

function emptyAnswer(body) {
    const data = body.data
    if (Array.isArray(data))
        return envelope([])
    if (data && data.items !== undefined)
        return envelope({ items: [], paginate: { hasMore: false, current: 1, total: 0, total_items: 0 } })
    if (data && data.files !== undefined)
        return envelope({ files: [], last_modified_at: data.last_modified_at })
    if (body.data && body.data.tribes !== undefined)
        return { status: true, message: "", data: { user_tribe: null, tribes: [] } }
    if (data && Array.isArray(data.data))
        return envelope({ data: [], current_page: 1, last_page: 1 })
    if (data && data.invitations !== undefined)
        return envelope({ count: 0, target: "5", invitations: [] })
    return body
}

// The sample member as the server sends it, for this version of the application (no update
// offered over the pages) and with the counter that the counter routes run (47 days), so that
// every language and theme shows the same member.
function memberProfile(backend, appVersion) {
    const answer = backend.fixture("profile/member.json")
    answer.data.apple_version = typeof answer.data.apple_version === "string" ? String(appVersion) : appVersion
    const start = new Date(Date.now() - (47 * 24 + 5) * 3600 * 1000)
    answer.data.tracker.counter_start_date = start.toISOString()
    return answer
}

// What was installed last, for the pages' choices after opening.
var installed = { ar: false, media: {} }

// `media`: the renderer's sample media, when it made them (see render_pages.qml).
function install(backend, language, scenario, appVersion, media) {
    const ar = language === "ar"
    installed = { ar: ar, media: media || {} }
    backend.reset()
    backend.setLanguage(language)
    backend.setOnline(scenario !== "offline")
    backend.reply("GET", "/api/v2/user", 200, memberProfile(backend, appVersion))
    for (const answer of contentAnswers(ar, installed.media)) {
        if (scenario === "loading")
            backend.hang(answer[0], answer[1])
        else if (scenario === "error")
            backend.reply(answer[0], answer[1], 500, { success: false,
                          message: ar ? "الخادم مشغول الآن، حاول لاحقاً" : "The server is busy, please try again later" })
        else if (scenario === "empty")
            backend.reply(answer[0], answer[1], 200, emptyAnswer(answer[2]))
        else
            backend.reply(answer[0], answer[1], 200, answer[2])
    }
    // A post nobody has answered yet.
    if (scenario === "no-comments")
        backend.reply("GET", "/api/v2/posts/5", 200, envelope(Object.assign(forumPost(ar), { comments: [], comments_count: 0 })))
    // The reader's book as a document of our own, drawn by Qt PDF.
    const book = installed.media["book_" + language]
    if (book && scenario !== "loading" && scenario !== "error")
        backend.replyLocalFile("GET", "https://books.test/1901.pdf", 200, book, "application/pdf")
}
