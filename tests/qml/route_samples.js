.pragma library
// A valid argument (and query text) for each route that needs one; the other routes are
// opened without one. `administrator`: the route opens for an administrator only. Shared by the route table's view test and the page renderer.
var samples = {
    "/otp": { extra: { email: "sara@example.com" } },
    "/success-page": { extra: { title: "Done", message: "Your password is changed" } },
    "/static-page": { extra: { isPrivacy: true } },
    "/singleAppInstruction": { extra: { id: 3, title: "Counter", content: "<p>How the counter works</p>", icon: "" } },
    "/user-answers": { extra: "42" },
    "/app-layout": { extra: true },
    "/invite": { query: "?user=U2FyYQ&device=ZGV2aWNlLTE" },
    "/journey-map": { extra: 0 },
    "/journey-day": { extra: 11 },
    "/last-shield": { extra: 18 },
    "/last-certificate": { extra: 0 },
    "/recoveryNote": { extra: { id: 502 } },
    "/admin-create-notification": { extra: 404, administrator: true },
    "/admin-notifications": { administrator: true },
    "/admin-advertisements": { administrator: true },
    "/create-advertisement": { administrator: true },
    "/female-verification-requests": { administrator: true },
    "/pending-verification-requests": { administrator: true },
    "/reports": { administrator: true },
    "/picture-full-screen": { extra: String(Qt.resolvedUrl("../../backend/assets/pictures/03.jpg")) }
}
