/*
 * Compares the colours of the app palette with a table of literals, one row per role and one
 * column per theme mode. The literals are turned into QML source and evaluated by a real engine
 * against the same theme the palette follows, so expressions over the theme get their values the
 * way a view would get them. Further tests check that the roles are readable from QML as notifying
 * properties, and that they change with the mode and the primary colour. Themes are moved to the
 * end of their colour transition by hand, so no event loop is needed.
 */
#include "core/theme/app_theme.h"
#include "core/theme/palette.h"

#include <QMetaProperty>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <memory>

using namespace tamsel;

namespace {

// Each role with the colour the views wrote for it, in the light and the dark theme, as QML
// source: a colour in quotes, or an expression over `Theme` (the primary colour and its shades,
// the theme's own colours beside a literal).
struct RoleLiterals {
    // Must equal AppPalette::nameOf for the role at this row's index; it also becomes the
    // property's name in the generated QML.
    const char *role;
    // Pasted as it stands after the colon of a QML binding, so a plain colour needs its own quotes
    // inside the C++ string.
    const char *light;
    // Repeated even where it equals the light one, so that a role meant to stay fixed is checked
    // in both modes.
    const char *dark;
};

// The rows stand in the order of AppPalette::Role, since the tests find a row by the role's
// number. A new role needs its row at the same place, or the count or name check stops the test.
// Equal colours under different names are separate roles and keep their own rows. The mixed rows
// matter too: donationCard takes the theme's card colour in light mode and a fixed white in dark
// mode, while championsCard does the reverse.
const RoleLiterals kRoles[] = {
    {"fieldFocus", "\"#F9B62C\"", "\"#F9B62C\""},
    {"placeholderText", "\"#8E9A9B\"", "\"#8E9A9B\""},
    {"captionText", "\"#8E9A9B\"", "\"#8E9A9B\""},
    {"errorText", "\"#F44336\"", "\"#F44336\""},
    {"error", "\"#F44336\"", "\"#F44336\""},
    {"successText", "\"#25942D\"", "\"#25942D\""},
    {"availableName", "\"#4CAF50\"", "\"#4CAF50\""},
    {"disabledButton", "\"#9E9E9E\"", "\"#9E9E9E\""},
    {"dismissButton", "\"#9E9E9E\"", "\"#9E9E9E\""},
    {"cancelButton", "\"#9BAAAB\"", "\"#9BAAAB\""},
    {"dialogCaption", "\"#9BAAAB\"", "\"#9BAAAB\""},
    {"instructionIcon", "\"#9E9E9E\"", "\"#9E9E9E\""},
    {"pickerBackground", "\"#FFFFFF\"", "\"#222836\""},
    {"pickerBar", "\"#E7F9FA\"", "\"#0F1C24\""},
    {"timePickerBackground", "\"#E7F9FA\"", "\"#222836\""},
    {"timePickerSelection", "\"transparent\"", "Theme.primaryColor"},
    {"pickerText", "\"#000000\"", "\"#FFFFFF\""},
    {"pickerCancel", "\"#F44336\"", "\"#F44336\""},
    {"topBannerShadow", "Qt.rgba(0, 0, 0, 0.16)", "Qt.rgba(0, 0, 0, 0.5)"},
    {"audioControl", "\"#9BAAAB\"", "\"#9BAAAB\""},
    {"audioTrack", "\"#E1E5E5\"", "\"#E1E5E5\""},
    {"audioProgress", "\"#1BC5CF\"", "\"#1BC5CF\""},
    {"mediaBackdrop", "\"black\"", "\"black\""},
    {"pictureControlBackground", "Qt.rgba(0, 0, 0, 0.55)", "Qt.rgba(0, 0, 0, 0.55)"},
    {"pictureControlBorder", "Qt.rgba(1, 1, 1, 0.6)", "Qt.rgba(1, 1, 1, 0.6)"},
    {"videoBackdrop", "\"#101418\"", "\"#101418\""},
    {"playButtonBackground", "Qt.rgba(1, 1, 1, 0.2)", "Qt.rgba(1, 1, 1, 0.2)"},
    {"loadingScrim", "Qt.rgba(0, 0, 0, 0.8)", "Qt.rgba(0, 0, 0, 0.8)"},
    {"cropShade", "\"#99000000\"", "\"#99000000\""},
    {"cropFrame", "\"white\"", "\"white\""},
    {"pictureShade", "Qt.rgba(0, 0, 0, 0.4)", "Qt.rgba(0, 0, 0, 0.4)"},
    {"pictureCardShade", "Qt.rgba(0, 0, 0, 0.2)", "Qt.rgba(0, 0, 0, 0.2)"},
    {"categoryPictureShade", "Qt.rgba(0, 0, 0, 0.3)", "Qt.rgba(0, 0, 0, 0.3)"},
    {"textShadow", "Qt.rgba(0, 0, 0, 0.25)", "Qt.rgba(0, 0, 0, 0.25)"},
    {"pageSlideShadow", "Qt.rgba(0, 0, 0, 0.2)", "Qt.rgba(0, 0, 0, 0.35)"},
    {"commentBarShadow", "Qt.rgba(0, 0, 0, 0.2)", "Qt.rgba(0, 0, 0, 0.2)"},
    {"lightCardShadow", "Qt.rgba(0, 0, 0, 0.05)", "Qt.rgba(0, 0, 0, 0.05)"},
    {"textShadowStrong", "Qt.rgba(0, 0, 0, 0.63)", "Qt.rgba(0, 0, 0, 0.63)"},
    {"timeNumber", "\"#2C2C2C\"", "\"#2C2C2C\""},
    {"timeNumberBox", "\"#F2F2F2\"", "\"#E6E6E6\""},
    {"promiseTextPressed", "\"#E0E0E0\"", "\"#4A4A4A\""},
    {"text", "\"black\"", "\"white\""},
    {"secondaryText", "\"#7A7A7A\"", "\"white\""},
    {"linkPreviewBackground", "Qt.rgba(0.5, 0.5, 0.5, 0.08)", "Qt.rgba(0.5, 0.5, 0.5, 0.08)"},
    {"quoteBackground", "Qt.rgba(0.5, 0.5, 0.5, 0.1)", "Qt.rgba(0.5, 0.5, 0.5, 0.1)"},
    {"recordingButtonBackground", "Qt.rgba(0.5, 0.5, 0.5, 0.12)", "Qt.rgba(0.5, 0.5, 0.5, 0.12)"},
    {"linkPreviewBadge", "\"#7A7A7A\"", "\"#7A7A7A\""},
    {"outlineOnLight", "Qt.rgba(0, 0, 0, 0.05)", "Qt.rgba(0, 0, 0, 0.05)"},
    {"cardBorder", "\"#E0E0E0\"", "Qt.rgba(1, 1, 1, 0.12)"},
    {"fieldBorder", "\"#E0E0E0\"", "Qt.rgba(1, 1, 1, 0.2)"},
    {"badgeBackground", "Qt.rgba(Theme.primaryColor.r, Theme.primaryColor.g, Theme.primaryColor.b, 0.14)", "Qt.rgba(Theme.primaryColor.r, Theme.primaryColor.g, Theme.primaryColor.b, 0.14)"},
    {"selectedTarget", "Qt.rgba(Theme.primaryColor.r, Theme.primaryColor.g, Theme.primaryColor.b, 0.15)", "Qt.rgba(Theme.primaryColor.r, Theme.primaryColor.g, Theme.primaryColor.b, 0.15)"},
    {"selectedOption", "Qt.rgba(Theme.primaryColor.r, Theme.primaryColor.g, Theme.primaryColor.b, 0.3)", "Qt.rgba(Theme.primaryColor.r, Theme.primaryColor.g, Theme.primaryColor.b, 0.3)"},
    {"highlightedRow", "Qt.rgba(Theme.primaryColor.r, Theme.primaryColor.g, Theme.primaryColor.b, 0.1)", "Qt.rgba(Theme.primaryColor.r, Theme.primaryColor.g, Theme.primaryColor.b, 0.1)"},
    {"infoCardBackground", "Qt.rgba(Theme.primaryColor.r, Theme.primaryColor.g, Theme.primaryColor.b, 0.12)", "Qt.rgba(Theme.primaryColor.r, Theme.primaryColor.g, Theme.primaryColor.b, 0.12)"},
    {"unselectedOption", "\"#9BAAAB\"", "\"#9BAAAB\""},
    {"liked", "\"#E53935\"", "\"#E53935\""},
    {"destructive", "\"#E53935\"", "\"#E53935\""},
    {"favouriteHeart", "\"#E5484D\"", "\"#E5484D\""},
    {"likedComment", "\"#FF0000\"", "\"#FF0000\""},
    {"commentLikeOutline", "\"transparent\"", "\"#FFFFFF\""},
    {"warning", "\"#BB2727\"", "\"#BB2727\""},
    {"brandAccent", "\"#1BC5CF\"", "\"#1BC5CF\""},
    {"brandAccentStrong", "\"#159EA6\"", "\"#159EA6\""},
    {"brandAccentWash", "Qt.rgba(27 / 255, 197 / 255, 207 / 255, 0.1)", "Qt.rgba(27 / 255, 197 / 255, 207 / 255, 0.1)"},
    {"onAccent", "\"white\"", "\"white\""},
    {"grey", "\"#9E9E9E\"", "\"#9E9E9E\""},
    {"newBadge", "\"#2E7D32\"", "\"#2E7D32\""},
    {"likeButtonBackground", "Qt.rgba(0, 0, 0, 0.35)", "Qt.rgba(0, 0, 0, 0.35)"},
    {"verifiedBadge", "\"#F5A623\"", "\"#F5A623\""},
    {"approveAction", "\"#25942D\"", "\"#25942D\""},
    {"pendingAction", "\"#F9B62C\"", "\"#F9B62C\""},
    {"commentTime", "\"#8C8C8C\"", "\"#8C8C8C\""},
    {"textOnLight", "\"black\"", "\"black\""},
    {"shelfBackground", "\"#D9D9D9\"", "\"#3A3A3A\""},
    {"categoryTitle", "\"#19848A\"", "\"#19848A\""},
    {"bookPageTurn", "\"#1E4547\"", "\"#7FD1D6\""},
    {"articleTitleShadeTop", "Qt.rgba(1, 1, 1, 0.3)", "Qt.rgba(1, 1, 1, 0.3)"},
    {"articleTitleShadeMiddle", "Qt.rgba(0.12, 0.27, 0.28, 0.3)", "Qt.rgba(0.12, 0.27, 0.28, 0.3)"},
    {"articleTitleShadeBottom", "Qt.rgba(0, 0, 0, 0.3)", "Qt.rgba(0, 0, 0, 0.3)"},
    {"recordsGradientTop", "Qt.rgba(0, 241 / 255, 1, 1)", "Qt.rgba(0, 241 / 255, 1, 1)"},
    {"recordsGradientBottom", "Qt.rgba(8 / 255, 61 / 255, 64 / 255, 1)", "Qt.rgba(8 / 255, 61 / 255, 64 / 255, 1)"},
    {"recordsCloseBackground", "Qt.rgba(0, 0, 0, 0.5)", "Qt.rgba(0, 0, 0, 0.5)"},
    {"recordsTrack", "Qt.rgba(1, 1, 1, 0.5)", "Qt.rgba(1, 1, 1, 0.5)"},
    {"recordsTime", "Qt.rgba(1, 1, 1, 0.5)", "Qt.rgba(1, 1, 1, 0.5)"},
    {"recordsCoverShadow", "\"#B2EBF2\"", "\"#B2EBF2\""},
    {"counterInfoShade", "Qt.rgba(0, 0, 0, 0.45)", "Qt.rgba(0, 0, 0, 0.45)"},
    {"earnedBadge", "\"#1BB53C\"", "\"#1BB53C\""},
    {"challengeIconBackground", "\"#F9B62C\"", "\"#F9B62C\""},
    {"challengeIcon", "\"#E09200\"", "\"#E09200\""},
    {"challengeDoneText", "\"#808080\"", "\"#808080\""},
    {"challengeText", "\"#0F1C24\"", "\"#0F1C24\""},
    {"difficultChallengeBorder", "\"#FFD700\"", "\"#FFD700\""},
    {"difficultChallengeGlow", "\"#FFE452\"", "\"#FFE452\""},
    {"challengeDoneBorder", "\"#B0B0B0\"", "\"#B0B0B0\""},
    {"challengeDuration", "\"#1E88E5\"", "\"#1E88E5\""},
    {"challengePointsBackground", "\"#0F1C24\"", "\"#0F1C24\""},
    {"challengePoints", "\"#FFD700\"", "\"#FFD700\""},
    {"challengePointsBorder", "\"#F9B62C\"", "\"#F9B62C\""},
    {"challengeTaskText", "\"#0F1C24\"", "\"#0F1C24\""},
    {"absenceText", "\"#E48E8E\"", "\"#E48E8E\""},
    {"championPoints", "\"#D4A017\"", "\"#D4A017\""},
    {"goldMedal", "\"#FFD700\"", "\"#FFD700\""},
    {"silverMedal", "\"#C0C0C0\"", "\"#C0C0C0\""},
    {"bronzeMedal", "\"#CD7F32\"", "\"#CD7F32\""},
    {"goldText", "\"#D4A017\"", "\"#D4A017\""},
    {"silverText", "\"#8C8C8C\"", "\"#8C8C8C\""},
    {"bronzeText", "\"#A0522D\"", "\"#A0522D\""},
    {"rankBadgeBackground", "Qt.rgba(1, 1, 1, 0.8)", "Qt.rgba(1, 1, 1, 0.8)"},
    {"rankBadgeBorder", "\"#F9B62C\"", "\"#F9B62C\""},
    {"rankBadgeText", "\"#0F1C24\"", "\"#0F1C24\""},
    {"warEventGain", "\"#0AA06E\"", "\"#0AA06E\""},
    {"statisticCleanDays", "\"#25942D\"", "\"#25942D\""},
    {"statisticPoints", "\"#F9B62C\"", "\"#F9B62C\""},
    {"statisticsCardShade", "Qt.darker(Theme.primaryColor, 1.3)", "Qt.darker(Theme.primaryColor, 1.3)"},
    {"storyRing", "\"#33FFFFFF\"", "\"#33FFFFFF\""},
    {"storyRingBorder", "\"#FFFFFF\"", "\"#FFFFFF\""},
    {"storyPulse", "\"#59FFFFFF\"", "\"#59FFFFFF\""},
    {"storyCaption", "\"#E6FFFFFF\"", "\"#E6FFFFFF\""},
    {"storyProgressTrack", "\"#4DFFFFFF\"", "\"#4DFFFFFF\""},
    {"tipTitle", "\"#0F1C24\"", "\"#0F1C24\""},
    {"messageCard", "\"#FFF9B2\"", "\"#FFF9B2\""},
    {"messageCardText", "\"#0F1C24\"", "\"#0F1C24\""},
    {"sliderDot", "Qt.rgba(1, 1, 1, 0.5)", "Qt.rgba(1, 1, 1, 0.5)"},
    {"dayPageAccent", "\"black\"", "\"black\""},
    {"dayPageDivider", "\"#E0E0E0\"", "\"#E0E0E0\""},
    {"journeyText", "\"#263238\"", "\"#263238\""},
    {"journeyPath", "\"#00BCD4\"", "\"#00BCD4\""},
    {"journeyDayLocked", "\"#ECEFF1\"", "\"#ECEFF1\""},
    {"journeyDayOpenBorder", "\"white\"", "\"white\""},
    {"journeyDayLockedBorder", "\"#B0BEC5\"", "\"#B0BEC5\""},
    {"storyBackgroundTop", "Qt.darker(Theme.primaryColor, 1.6)", "Qt.darker(Theme.primaryColor, 1.6)"},
    {"storyBackgroundBottom", "Qt.darker(Theme.primaryColor, 2.6)", "Qt.darker(Theme.primaryColor, 2.6)"},
    {"outlinedTitle", "\"#34797D\"", "\"#34797D\""},
    {"crashTitle", "\"#FAFF16\"", "\"#FAFF16\""},
    {"unreadNotification", "\"#E3F2FD\"", "\"#1E3A4C\""},
    {"profileLink", "\"#1D9BF0\"", "\"#1D9BF0\""},
    {"promiseHeaderBackground", "\"#DEFDFF\"", "\"#DEFDFF\""},
    {"unselectedTab", "\"#737B80\"", "\"#737B80\""},
    {"promiseCount", "\"#3FAB60\"", "\"#3FAB60\""},
    {"promiseNoteBackground", "\"#F9F7F1\"", "\"#F9F7F1\""},
    {"promiseNoteAccent", "\"#F9CB00\"", "\"#F9CB00\""},
    {"promiseNoteText", "\"#7A6200\"", "\"#7A6200\""},
    {"noteDate", "\"#555555\"", "\"#555555\""},
    {"reportMeta", "\"#8A8A8A\"", "\"#8A8A8A\""},
    {"promiseCardMale", "Qt.tint(Theme.cardColor, \"#101BC5CF\")", "Qt.tint(Theme.cardColor, \"#101BC5CF\")"},
    {"promiseCardFemale", "Qt.tint(Theme.cardColor, \"#10E48E8E\")", "Qt.tint(Theme.cardColor, \"#10E48E8E\")"},
    {"reportedRoleBackground", "Qt.rgba(0xBB / 255, 0x27 / 255, 0x27 / 255, 0.14)", "Qt.rgba(0xBB / 255, 0x27 / 255, 0x27 / 255, 0.14)"},
    {"ownBubble", "\"#F2FFF4\"", "\"#272A2B\""},
    {"bubble", "\"white\"", "\"#222E3A\""},
    {"composerField", "\"white\"", "\"#222E3A\""},
    {"roomSheet", "\"white\"", "\"#222E3A\""},
    {"mentionText", "\"#0088FF\"", "\"#0088FF\""},
    {"bubbleQuote", "Qt.rgba(0, 0, 0, 0.05)", "Qt.rgba(1, 1, 1, 0.08)"},
    {"bubbleMeta", "\"#555555\"", "\"#C8C8C8\""},
    {"deletedMessage", "\"grey\"", "\"grey\""},
    {"reactionChip", "Qt.rgba(0, 0, 0, 0.06)", "Qt.rgba(1, 1, 1, 0.1)"},
    {"chipBackground", "Qt.rgba(0, 0, 0, 0.08)", "Qt.rgba(1, 1, 1, 0.12)"},
    {"sheetBorder", "Qt.rgba(0, 0, 0, 0.1)", "Qt.rgba(1, 1, 1, 0.1)"},
    {"unselectedReactionTab", "\"#AEABB2\"", "\"#AEABB2\""},
    {"picturePreviewShade", "Qt.rgba(0, 0, 0, 0.6)", "Qt.rgba(0, 0, 0, 0.6)"},
    {"recordingDot", "\"#FF5252\"", "\"#FF5252\""},
    {"roomHeader", "\"#F1FBFC\"", "\"#1B2530\""},
    {"roomLive", "\"#52E85D\"", "\"#52E85D\""},
    {"roomHeaderShadow", "Qt.rgba(0, 0, 0, 0.24)", "Qt.rgba(0, 0, 0, 0.5)"},
    {"chatHeader", "\"#E9F7F8\"", "\"#101721\""},
    {"titleOutline", "\"black\"", "\"black\""},
    {"voiceInactive", "Qt.rgba(0, 0, 0, 0.26)", "Qt.rgba(1, 1, 1, 0.38)"},
    {"voiceControl", "Qt.rgba(0, 0, 0, 0.45)", "\"white\""},
    {"scrollButton", "\"white\"", "\"black\""},
    {"sheetHandle", "\"#9AA5B1\"", "\"#9AA5B1\""},
    {"tribeInfoBox", "\"#CCFCFF\"", "\"#CCFCFF\""},
    {"tribeInfoLabel", "\"#225C5F\"", "\"#225C5F\""},
    {"onlineDot", "\"#2ECC71\"", "\"#2ECC71\""},
    {"selfName", "\"#714900\"", "\"#714900\""},
    {"firstTribe", "\"#E4B05E\"", "\"#E4B05E\""},
    {"secondTribe", "\"#ADAA9C\"", "\"#ADAA9C\""},
    {"thirdTribe", "\"#CF8B5A\"", "\"#CF8B5A\""},
    {"bestTribesHeaderTop", "\"#FFE7A3\"", "\"#FFE7A3\""},
    {"bestTribesHeaderBottom", "\"#E4B05E\"", "\"#E4B05E\""},
    {"leaveWarning", "\"#33E53935\"", "\"#33E53935\""},
    {"joinedEvent", "\"#ABF3FA\"", "\"#ABF3FA\""},
    {"leaderChangeEvent", "\"#FFD7AD\"", "\"#FFD7AD\""},
    {"leftEvent", "\"#FFADAD\"", "\"#FFADAD\""},
    {"cupIcon", "\"#FFBB2F\"", "\"#FFBB2F\""},
    {"fireIcon", "\"#FF7A00\"", "\"#FF7A00\""},
    {"declineButton", "\"#FF5B5B\"", "\"#FF5B5B\""},
    {"sheetOutline", "\"black\"", "\"black\""},
    {"promoteButton", "\"#F9B62C\"", "\"#F9B62C\""},
    {"tribeBackdrop", "\"#225C5F\"", "\"#10171F\""},
    {"tribeSurface", "\"#FFFFFF\"", "\"#222E3A\""},
    {"tribeText", "\"#10171F\"", "\"#FFFFFF\""},
    {"tribeFormLabel", "\"#3D3D3D\"", "\"white\""},
    {"tribeSearchField", "\"#EBF3FF\"", "\"#10171F\""},
    {"tribeCardShadow", "Qt.rgba(1, 1, 1, 0.2)", "Qt.rgba(1, 1, 1, 0.2)"},
    {"tribeRowBorder", "Qt.rgba(0.5, 0.5, 0.5, 0.3)", "Qt.rgba(0.5, 0.5, 0.5, 0.3)"},
    {"tribeRow", "\"#FFFFFF\"", "\"#10171F\""},
    {"leaderRow", "\"#FFE9A8\"", "\"#FFE9A8\""},
    {"leaderRowEdge", "\"#F5C660\"", "\"#F5C660\""},
    {"leaderName", "\"#7A4A00\"", "\"#7A4A00\""},
    {"tribeAccent", "\"#1AC5CF\"", "\"#1AC5CF\""},
    {"tribeGradientStart", "\"#1AC5CF\"", "\"#1AC5CF\""},
    {"tribeGradientEnd", "\"#46D852\"", "\"#46D852\""},
    {"memberDetail", "\"#3D3D3D\"", "\"#3D3D3D\""},
    {"tribeStatsBox", "\"#A5CFD1\"", "\"#222E3A\""},
    {"joinOpenCentre", "\"#52E85D\"", "\"#52E85D\""},
    {"joinOpenEdge", "\"#2DB539\"", "\"#2DB539\""},
    {"joinClosedCentre", "\"#E85252\"", "\"#E85252\""},
    {"joinClosedEdge", "\"#B52D2D\"", "\"#B52D2D\""},
    {"joinUnavailableCentre", "\"#F5F5F5\"", "\"#F5F5F5\""},
    {"joinUnavailableEdge", "\"#9C9C9C\"", "\"#9C9C9C\""},
    {"cupsPill", "\"#9BAAAB\"", "\"#9BAAAB\""},
    {"inviteButton", "\"#FFBB2F\"", "\"#FFBB2F\""},
    {"warBackground", "\"#225C5F\"", "\"#225C5F\""},
    {"warPanel", "\"#10171F\"", "\"#10171F\""},
    {"warCard", "\"#F5FEFF\"", "\"#F5FEFF\""},
    {"warText", "\"#3D3D3D\"", "\"#3D3D3D\""},
    {"warHighlight", "\"#F6FF00\"", "\"#F6FF00\""},
    {"warLoss", "\"#BF3036\"", "\"#BF3036\""},
    {"warTaskPoints", "\"#F1AE21\"", "\"#F1AE21\""},
    {"warWin", "\"#2DB539\"", "\"#2DB539\""},
    {"warButtonCentre", "\"#52E85D\"", "\"#52E85D\""},
    {"warButtonEdge", "\"#2DB539\"", "\"#2DB539\""},
    {"outlinedTextOutline", "\"black\"", "\"black\""},
    {"warAvatarBorder", "\"white\"", "\"white\""},
    {"warMemberChosen", "\"#69F0AE\"", "\"#69F0AE\""},
    {"warMember", "\"#EDFEFF\"", "\"#EDFEFF\""},
    {"warMemberBorder", "\"#4B5359\"", "\"#4B5359\""},
    {"warScoreBackground", "\"#4B5359\"", "\"#4B5359\""},
    {"warScoreTop", "\"#FFE383\"", "\"#FFE383\""},
    {"warScoreBottom", "\"#F6BF26\"", "\"#F6BF26\""},
    {"warDraw", "\"#E16A10\"", "\"#E16A10\""},
    {"warContentBorder", "\"#A5CFD1\"", "\"#A5CFD1\""},
    {"otpTipText", "\"#1F3B3D\"", "\"#1F3B3D\""},
    {"donationCard", "Theme.colors.cardBackground", "\"#FFFFFF\""},
    {"championsCard", "\"#E5FEFF\"", "Theme.colors.cardBackground"},
    {"roomBackground", "Theme.scaffoldBackground", "Qt.rgba(16 / 255, 23 / 255, 33 / 255, 1)"},
    {"pinTab", "Theme.primaryColor", "\"white\""},
    {"myTribeBackdrop", "\"#225C5F\"", "Qt.rgba(16 / 255, 23 / 255, 33 / 255, 1)"},
    {"reportReasonBackground", "Qt.rgba(0.733, 0.153, 0.153, 0.12)", "Qt.rgba(0.733, 0.153, 0.153, 0.12)"},
    {"socialIcon", "\"transparent\"", "Theme.appBarForeground"},
    {"tribeFormField", "\"#F5FEFF\"", "\"#222E3A\""},
};

// A theme settled in the given mode and primary colour.
std::unique_ptr<AppTheme> settledTheme(bool dark, int primaryIndex)
{
    // The caller owns the theme, and anything that follows it must be destroyed first.
    auto theme = std::make_unique<AppTheme>(nullptr);
    theme->setDarkMode(dark);
    theme->setPrimaryColor(primaryIndex);
    // Jumps the transition to its end. Without this the primary colour could still be on its way
    // from the previous one, and the shades compared would depend on timing.
    theme->transition().setCurrentTime(AppTheme::kTransitionMs);
    return theme;
}

// What QML makes of each role's literal under `theme`: one object with a colour property per
// role, bound to the literal as a view bound it.
std::unique_ptr<QObject> literalsUnder(QQmlEngine &engine, AppTheme *theme, bool dark)
{
    // The theme is a required property, so the object can't be created without it and no binding
    // is evaluated against a missing theme.
    QByteArray source = "import QtQuick\nQtObject {\n    required property QtObject theme\n";
    // In dark mode the pickerBar row becomes the line: property color pickerBar: "#0F1C24". Each
    // "Theme." turns into "theme.", all three of them in badgeBackground, because the expressions
    // must read the property declared above and QML property names can't begin with a capital
    // letter.
    for (const RoleLiterals &row : kRoles)
        source += QByteArray("    property color ") + row.role + ": "
                  + QByteArray(dark ? row.dark : row.light).replace("Theme.", "theme.") + "\n";
    source += "}\n";
    QQmlComponent component(&engine);
    // The source comes from memory; the URL gives error messages a file name and the component a
    // base address.
    component.setData(source, QUrl(QStringLiteral("palette_literals.qml")));
    // The initial property is set before creation completes, as a required property demands. The
    // caller owns the created object, hence the unique_ptr, and must let go of it before the
    // engine and the theme.
    std::unique_ptr<QObject> object(component.createWithInitialProperties({{"theme", QVariant::fromValue(theme)}}));
    // An ASSERT can't be used in a function that returns a value, so this records the QML error
    // and the caller checks the pointer. One malformed literal is enough to make the whole object
    // fail.
    EXPECT_TRUE(object) << component.errorString().toStdString();
    return object;
}

} // namespace

// The comparison runs for four themes: two primary colours, each in light and dark. Fixed roles
// must give the same answer under both primaries, while roles such as selectedOption must change
// with them.
TEST(Palette, EveryRoleKeepsTheColourItsViewsWrote)
{
    // Fatal, because the loops below index the table by role number; a shorter table would be read
    // past its end, and a longer one would hold rows that are never compared.
    ASSERT_EQ(std::size(kRoles), std::size_t(AppPalette::kRoleCount)) << "a role without its literals";
    // Declared outside the loops so that it outlives the objects created from it, and is shared by
    // the four passes.
    QQmlEngine engine;
    // Light and dark, with the default colour and with another one (the primary shades follow it).
    for (int primary : {0, 5}) {
        for (bool dark : {false, true}) {
            // Locals are destroyed in reverse order, so the literals and the palette go before the
            // theme they refer to.
            auto theme = settledTheme(dark, primary);
            auto palette = AppPalette::following(theme.get());
            // The same theme goes to both sides. Given a second one, a difference between the two
            // themes would look like a wrong role.
            auto literals = literalsUnder(engine, theme.get(), dark);
            // A failed creation has already reported its QML error; stopping here avoids reading
            // properties through null.
            ASSERT_TRUE(literals);
            for (int i = 0; i < AppPalette::kRoleCount; ++i) {
                // Relies on the roles being numbered from 0 to kRoleCount - 1 without gaps.
                const auto role = AppPalette::Role(i);
                const RoleLiterals &row = kRoles[i];
                // Compares the characters, not the pointers. Fatal, because one missing or swapped
                // row shifts the ones after it, and each of them would then be compared with
                // another role's colour.
                ASSERT_STREQ(AppPalette::nameOf(role), row.role);
                // The literal's value is read by name through the meta-object, already converted
                // to a colour by the QML property's type.
                const QColor wrote = literals->property(row.role).value<QColor>();
                // A property that doesn't exist reads as an invalid colour, so a mismatch in names
                // stops here and doesn't pass for a colour difference.
                ASSERT_TRUE(wrote.isValid()) << row.role;
                // QColor compares 16-bit channels, so the palette has to build translucent colours
                // from the same fractions. An alpha of 0.5 is stored as 32768, but 128 out of 255
                // is stored as 128 * 257 = 32896 and would not be equal. The message prints 8 bits
                // per channel, so in such a case both sides can read #80000000.
                EXPECT_EQ(palette->color(role), wrote)
                    << row.role << (dark ? " dark" : " light") << " with colour " << primary << ": "
                    << palette->color(role).name(QColor::HexArgb).toStdString() << " for "
                    << wrote.name(QColor::HexArgb).toStdString();
            }
        }
    }
}

// Checks the property declarations first and the values second: a binding in QML updates only if
// its property names a notify signal, and a role without a property couldn't be read there at all.
TEST(Palette, QmlReadsEveryRoleAsAPropertyThatFollowsTheTheme)
{
    auto theme = settledTheme(false, 0);
    auto palette = AppPalette::following(theme.get());
    const QMetaObject *meta = palette->metaObject();
    // All roles share this one signal, so a single emission makes the bindings on any of them
    // evaluate again.
    const QMetaMethod changed = QMetaMethod::fromSignal(&AppPalette::changed);
    int roles = 0;
    // Starting at the offset skips the properties inherited from QObject, such as objectName,
    // which are not roles and would upset the count.
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        // A property declared without a notify signal returns an invalid method, which is unequal
        // to the expected one, so a forgotten NOTIFY shows up under its name.
        EXPECT_EQ(property.notifySignal(), changed) << property.name();
        // Roles are derived from the theme; a writable one would let a view change a colour for
        // all the others.
        EXPECT_FALSE(property.isWritable()) << property.name();
        ++roles;
    }
    // Together with the loop below this pairs the two lists: each role must be found as a
    // property, and equal counts leave no room for a property that isn't a role.
    EXPECT_EQ(roles, AppPalette::kRoleCount);
    for (int i = 0; i < AppPalette::kRoleCount; ++i) {
        const auto role = AppPalette::Role(i);
        // The lookup by name gives an invalid colour if the property is missing or spelt
        // differently, which then differs from what color returns.
        EXPECT_EQ(palette->property(AppPalette::nameOf(role)).value<QColor>(), palette->color(role))
            << AppPalette::nameOf(role);
    }
}

// Follows one palette through a sequence of theme changes, so the order of the steps matters: the
// mode is dark from the first step on, and the later expectations build on it.
TEST(Palette, ThemeSwitchNotifiesAndMovesTheRoles)
{
    auto theme = settledTheme(false, 0);
    auto palette = AppPalette::following(theme.get());
    // Attached after the theme has settled and the palette exists, so signals from the setup are
    // not counted.
    QSignalSpy spy(palette.get(), &AppPalette::changed);

    // The mode switches the roles at once, as Theme.darkMode does.
    theme->setDarkMode(true);
    // Exactly one signal for the whole switch, not one per role; a view then evaluates its
    // bindings once.
    EXPECT_EQ(spy.count(), 1);
    // The dark literals of the bubble and text rows in the table above; in light mode both differ,
    // so a palette that stayed behind would be noticed.
    EXPECT_EQ(palette->bubble(), QColor(0x222E3A));
    EXPECT_EQ(palette->text(), QColor(Qt::white));

    // The primary shades follow the colour through its transition; the fixed roles stay.
    spy.clear();
    // Taken before the primary colour changes, to show afterwards that a role with a fixed colour
    // wasn't drawn into the transition.
    const QColor bubble = palette->bubble();
    theme->setPrimaryColor(2);
    // Setting the time by hand moves the transition to its middle at once, with no waiting and no
    // event loop.
    theme->transition().setCurrentTime(AppTheme::kTransitionMs / 2);
    // A lower bound, since the number of signals depends on how many steps the transition reports.
    EXPECT_GE(spy.count(), 1);
    // Halfway the shade must still differ from its final value; a palette that jumped straight to
    // the new colour would fail here.
    EXPECT_NE(palette->storyBackgroundTop(), QColor(0xE9A81B).darker(160));
    theme->transition().setCurrentTime(AppTheme::kTransitionMs);
    // The table defines this role as Qt.darker(Theme.primaryColor, 1.6), and QColor::darker takes
    // the same factor as a percentage, so 1.6 becomes 160. The base, 0xE9A81B, is what primary
    // colour 2 settles on.
    EXPECT_EQ(palette->storyBackgroundTop(), QColor(0xE9A81B).darker(160));
    // The role is the primary colour with an alpha of 0.3. Calling rgb on both sides leaves the
    // alpha out, so just red, green and blue are compared.
    EXPECT_EQ(palette->selectedOption().rgb(), QColor(0xE9A81B).rgb());
    // Still the dark bubble colour, as the mode didn't change during the transition.
    EXPECT_EQ(palette->bubble(), bubble);

    // Nothing moves, nothing is said.
    spy.clear();
    // The theme is already dark, so setting the same mode again must not emit a signal; otherwise
    // each repeated setting would make the views evaluate their colours for nothing.
    theme->setDarkMode(true);
    EXPECT_EQ(spy.count(), 0);
}
