/*
 * Declares the object through which views and C++ code read the current colours by role. One macro
 * list, TAMSEL_PALETTE_ROLES, is expanded several times with different helper macros to produce
 * the enum, the role count and the getters here, and the value table in palette.cpp, so these
 * agree in order and number. The Q_PROPERTY lines are written by hand: a new role needs a row in
 * the list and a property of the same name before QML can read it. Reads come from a cache that is
 * refilled when the theme signals a change.
 */
#pragma once

#include "core/theme/palette_roles.h"

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <array>
#include <memory>

// A declaration is enough here because the engine appears only as a pointer parameter of create(),
// which ignores it. It has to stand outside the namespace: inside tamsel it would declare a
// separate class, and create() would no longer have the signature QML looks for.
class QQmlEngine;
// Also needed only for a pointer parameter in this header. The source file includes the full
// QJSEngine definition because create() calls its static setObjectOwnership there.
class QJSEngine;

namespace tamsel {

// Declared inside tamsel because the theme class lives in this namespace. The header only stores
// and passes pointers to it, so files that include the palette do not have to compile the theme's
// header too. Code that calls a member of the theme, as refresh() does, needs the full definition
// from app_theme.h.
class AppTheme;

// The colours of the views (`Colours` in QML; QtQuick names its own control palette `Palette`), one property per role of palette_roles.h:
// a view names what it colours (`Colours.bubble`), never a colour. Each role has a light and
// a dark value, some follow the chosen primary colour; the properties notify (`changed`)
// when the theme's mode or colour changes. The mode switches at once, as it does for
// `Theme.darkMode`; a role made from the primary colour follows the theme's colour through
// its transition.
class AppPalette : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Colours)
    QML_SINGLETON

    Q_PROPERTY(QColor fieldFocus READ fieldFocus NOTIFY changed)
    Q_PROPERTY(QColor placeholderText READ placeholderText NOTIFY changed)
    Q_PROPERTY(QColor captionText READ captionText NOTIFY changed)
    Q_PROPERTY(QColor errorText READ errorText NOTIFY changed)
    Q_PROPERTY(QColor error READ error NOTIFY changed)
    Q_PROPERTY(QColor successText READ successText NOTIFY changed)
    Q_PROPERTY(QColor availableName READ availableName NOTIFY changed)
    Q_PROPERTY(QColor disabledButton READ disabledButton NOTIFY changed)
    Q_PROPERTY(QColor dismissButton READ dismissButton NOTIFY changed)
    Q_PROPERTY(QColor cancelButton READ cancelButton NOTIFY changed)
    Q_PROPERTY(QColor dialogCaption READ dialogCaption NOTIFY changed)
    Q_PROPERTY(QColor instructionIcon READ instructionIcon NOTIFY changed)
    Q_PROPERTY(QColor pickerBackground READ pickerBackground NOTIFY changed)
    Q_PROPERTY(QColor pickerBar READ pickerBar NOTIFY changed)
    Q_PROPERTY(QColor timePickerBackground READ timePickerBackground NOTIFY changed)
    Q_PROPERTY(QColor timePickerSelection READ timePickerSelection NOTIFY changed)
    Q_PROPERTY(QColor pickerText READ pickerText NOTIFY changed)
    Q_PROPERTY(QColor pickerCancel READ pickerCancel NOTIFY changed)
    Q_PROPERTY(QColor topBannerShadow READ topBannerShadow NOTIFY changed)
    Q_PROPERTY(QColor audioControl READ audioControl NOTIFY changed)
    Q_PROPERTY(QColor audioTrack READ audioTrack NOTIFY changed)
    Q_PROPERTY(QColor audioProgress READ audioProgress NOTIFY changed)
    Q_PROPERTY(QColor mediaBackdrop READ mediaBackdrop NOTIFY changed)
    Q_PROPERTY(QColor pictureControlBackground READ pictureControlBackground NOTIFY changed)
    Q_PROPERTY(QColor pictureControlBorder READ pictureControlBorder NOTIFY changed)
    Q_PROPERTY(QColor videoBackdrop READ videoBackdrop NOTIFY changed)
    Q_PROPERTY(QColor playButtonBackground READ playButtonBackground NOTIFY changed)
    Q_PROPERTY(QColor loadingScrim READ loadingScrim NOTIFY changed)
    Q_PROPERTY(QColor cropShade READ cropShade NOTIFY changed)
    Q_PROPERTY(QColor cropFrame READ cropFrame NOTIFY changed)
    Q_PROPERTY(QColor pictureShade READ pictureShade NOTIFY changed)
    Q_PROPERTY(QColor pictureCardShade READ pictureCardShade NOTIFY changed)
    Q_PROPERTY(QColor categoryPictureShade READ categoryPictureShade NOTIFY changed)
    Q_PROPERTY(QColor textShadow READ textShadow NOTIFY changed)
    Q_PROPERTY(QColor pageSlideShadow READ pageSlideShadow NOTIFY changed)
    Q_PROPERTY(QColor commentBarShadow READ commentBarShadow NOTIFY changed)
    Q_PROPERTY(QColor lightCardShadow READ lightCardShadow NOTIFY changed)
    Q_PROPERTY(QColor textShadowStrong READ textShadowStrong NOTIFY changed)
    Q_PROPERTY(QColor timeNumber READ timeNumber NOTIFY changed)
    Q_PROPERTY(QColor timeNumberBox READ timeNumberBox NOTIFY changed)
    Q_PROPERTY(QColor promiseTextPressed READ promiseTextPressed NOTIFY changed)
    Q_PROPERTY(QColor text READ text NOTIFY changed)
    Q_PROPERTY(QColor secondaryText READ secondaryText NOTIFY changed)
    Q_PROPERTY(QColor linkPreviewBackground READ linkPreviewBackground NOTIFY changed)
    Q_PROPERTY(QColor quoteBackground READ quoteBackground NOTIFY changed)
    Q_PROPERTY(QColor recordingButtonBackground READ recordingButtonBackground NOTIFY changed)
    Q_PROPERTY(QColor linkPreviewBadge READ linkPreviewBadge NOTIFY changed)
    Q_PROPERTY(QColor outlineOnLight READ outlineOnLight NOTIFY changed)
    Q_PROPERTY(QColor cardBorder READ cardBorder NOTIFY changed)
    Q_PROPERTY(QColor fieldBorder READ fieldBorder NOTIFY changed)
    Q_PROPERTY(QColor badgeBackground READ badgeBackground NOTIFY changed)
    Q_PROPERTY(QColor selectedTarget READ selectedTarget NOTIFY changed)
    Q_PROPERTY(QColor selectedOption READ selectedOption NOTIFY changed)
    Q_PROPERTY(QColor highlightedRow READ highlightedRow NOTIFY changed)
    Q_PROPERTY(QColor infoCardBackground READ infoCardBackground NOTIFY changed)
    Q_PROPERTY(QColor unselectedOption READ unselectedOption NOTIFY changed)
    Q_PROPERTY(QColor liked READ liked NOTIFY changed)
    Q_PROPERTY(QColor destructive READ destructive NOTIFY changed)
    Q_PROPERTY(QColor favouriteHeart READ favouriteHeart NOTIFY changed)
    Q_PROPERTY(QColor likedComment READ likedComment NOTIFY changed)
    Q_PROPERTY(QColor commentLikeOutline READ commentLikeOutline NOTIFY changed)
    Q_PROPERTY(QColor warning READ warning NOTIFY changed)
    Q_PROPERTY(QColor brandAccent READ brandAccent NOTIFY changed)
    Q_PROPERTY(QColor brandAccentStrong READ brandAccentStrong NOTIFY changed)
    Q_PROPERTY(QColor brandAccentWash READ brandAccentWash NOTIFY changed)
    Q_PROPERTY(QColor onAccent READ onAccent NOTIFY changed)
    Q_PROPERTY(QColor grey READ grey NOTIFY changed)
    Q_PROPERTY(QColor newBadge READ newBadge NOTIFY changed)
    Q_PROPERTY(QColor likeButtonBackground READ likeButtonBackground NOTIFY changed)
    Q_PROPERTY(QColor verifiedBadge READ verifiedBadge NOTIFY changed)
    Q_PROPERTY(QColor approveAction READ approveAction NOTIFY changed)
    Q_PROPERTY(QColor pendingAction READ pendingAction NOTIFY changed)
    Q_PROPERTY(QColor commentTime READ commentTime NOTIFY changed)
    Q_PROPERTY(QColor textOnLight READ textOnLight NOTIFY changed)
    Q_PROPERTY(QColor shelfBackground READ shelfBackground NOTIFY changed)
    Q_PROPERTY(QColor categoryTitle READ categoryTitle NOTIFY changed)
    Q_PROPERTY(QColor bookPageTurn READ bookPageTurn NOTIFY changed)
    Q_PROPERTY(QColor articleTitleShadeTop READ articleTitleShadeTop NOTIFY changed)
    Q_PROPERTY(QColor articleTitleShadeMiddle READ articleTitleShadeMiddle NOTIFY changed)
    Q_PROPERTY(QColor articleTitleShadeBottom READ articleTitleShadeBottom NOTIFY changed)
    Q_PROPERTY(QColor recordsGradientTop READ recordsGradientTop NOTIFY changed)
    Q_PROPERTY(QColor recordsGradientBottom READ recordsGradientBottom NOTIFY changed)
    Q_PROPERTY(QColor recordsCloseBackground READ recordsCloseBackground NOTIFY changed)
    Q_PROPERTY(QColor recordsTrack READ recordsTrack NOTIFY changed)
    Q_PROPERTY(QColor recordsTime READ recordsTime NOTIFY changed)
    Q_PROPERTY(QColor recordsCoverShadow READ recordsCoverShadow NOTIFY changed)
    Q_PROPERTY(QColor counterInfoShade READ counterInfoShade NOTIFY changed)
    Q_PROPERTY(QColor earnedBadge READ earnedBadge NOTIFY changed)
    Q_PROPERTY(QColor challengeIconBackground READ challengeIconBackground NOTIFY changed)
    Q_PROPERTY(QColor challengeIcon READ challengeIcon NOTIFY changed)
    Q_PROPERTY(QColor challengeDoneText READ challengeDoneText NOTIFY changed)
    Q_PROPERTY(QColor challengeText READ challengeText NOTIFY changed)
    Q_PROPERTY(QColor difficultChallengeBorder READ difficultChallengeBorder NOTIFY changed)
    Q_PROPERTY(QColor difficultChallengeGlow READ difficultChallengeGlow NOTIFY changed)
    Q_PROPERTY(QColor challengeDoneBorder READ challengeDoneBorder NOTIFY changed)
    Q_PROPERTY(QColor challengeDuration READ challengeDuration NOTIFY changed)
    Q_PROPERTY(QColor challengePointsBackground READ challengePointsBackground NOTIFY changed)
    Q_PROPERTY(QColor challengePoints READ challengePoints NOTIFY changed)
    Q_PROPERTY(QColor challengePointsBorder READ challengePointsBorder NOTIFY changed)
    Q_PROPERTY(QColor challengeTaskText READ challengeTaskText NOTIFY changed)
    Q_PROPERTY(QColor absenceText READ absenceText NOTIFY changed)
    Q_PROPERTY(QColor championPoints READ championPoints NOTIFY changed)
    Q_PROPERTY(QColor goldMedal READ goldMedal NOTIFY changed)
    Q_PROPERTY(QColor silverMedal READ silverMedal NOTIFY changed)
    Q_PROPERTY(QColor bronzeMedal READ bronzeMedal NOTIFY changed)
    Q_PROPERTY(QColor goldText READ goldText NOTIFY changed)
    Q_PROPERTY(QColor silverText READ silverText NOTIFY changed)
    Q_PROPERTY(QColor bronzeText READ bronzeText NOTIFY changed)
    Q_PROPERTY(QColor rankBadgeBackground READ rankBadgeBackground NOTIFY changed)
    Q_PROPERTY(QColor rankBadgeBorder READ rankBadgeBorder NOTIFY changed)
    Q_PROPERTY(QColor rankBadgeText READ rankBadgeText NOTIFY changed)
    Q_PROPERTY(QColor warEventGain READ warEventGain NOTIFY changed)
    Q_PROPERTY(QColor statisticCleanDays READ statisticCleanDays NOTIFY changed)
    Q_PROPERTY(QColor statisticPoints READ statisticPoints NOTIFY changed)
    Q_PROPERTY(QColor statisticsCardShade READ statisticsCardShade NOTIFY changed)
    Q_PROPERTY(QColor storyRing READ storyRing NOTIFY changed)
    Q_PROPERTY(QColor storyRingBorder READ storyRingBorder NOTIFY changed)
    Q_PROPERTY(QColor storyPulse READ storyPulse NOTIFY changed)
    Q_PROPERTY(QColor storyCaption READ storyCaption NOTIFY changed)
    Q_PROPERTY(QColor storyProgressTrack READ storyProgressTrack NOTIFY changed)
    Q_PROPERTY(QColor tipTitle READ tipTitle NOTIFY changed)
    Q_PROPERTY(QColor messageCard READ messageCard NOTIFY changed)
    Q_PROPERTY(QColor messageCardText READ messageCardText NOTIFY changed)
    Q_PROPERTY(QColor sliderDot READ sliderDot NOTIFY changed)
    Q_PROPERTY(QColor dayPageAccent READ dayPageAccent NOTIFY changed)
    Q_PROPERTY(QColor dayPageDivider READ dayPageDivider NOTIFY changed)
    Q_PROPERTY(QColor journeyText READ journeyText NOTIFY changed)
    Q_PROPERTY(QColor journeyPath READ journeyPath NOTIFY changed)
    Q_PROPERTY(QColor journeyDayLocked READ journeyDayLocked NOTIFY changed)
    Q_PROPERTY(QColor journeyDayOpenBorder READ journeyDayOpenBorder NOTIFY changed)
    Q_PROPERTY(QColor journeyDayLockedBorder READ journeyDayLockedBorder NOTIFY changed)
    Q_PROPERTY(QColor storyBackgroundTop READ storyBackgroundTop NOTIFY changed)
    Q_PROPERTY(QColor storyBackgroundBottom READ storyBackgroundBottom NOTIFY changed)
    Q_PROPERTY(QColor outlinedTitle READ outlinedTitle NOTIFY changed)
    Q_PROPERTY(QColor crashTitle READ crashTitle NOTIFY changed)
    Q_PROPERTY(QColor unreadNotification READ unreadNotification NOTIFY changed)
    Q_PROPERTY(QColor profileLink READ profileLink NOTIFY changed)
    Q_PROPERTY(QColor promiseHeaderBackground READ promiseHeaderBackground NOTIFY changed)
    Q_PROPERTY(QColor unselectedTab READ unselectedTab NOTIFY changed)
    Q_PROPERTY(QColor promiseCount READ promiseCount NOTIFY changed)
    Q_PROPERTY(QColor promiseNoteBackground READ promiseNoteBackground NOTIFY changed)
    Q_PROPERTY(QColor promiseNoteAccent READ promiseNoteAccent NOTIFY changed)
    Q_PROPERTY(QColor promiseNoteText READ promiseNoteText NOTIFY changed)
    Q_PROPERTY(QColor noteDate READ noteDate NOTIFY changed)
    Q_PROPERTY(QColor reportMeta READ reportMeta NOTIFY changed)
    Q_PROPERTY(QColor promiseCardMale READ promiseCardMale NOTIFY changed)
    Q_PROPERTY(QColor promiseCardFemale READ promiseCardFemale NOTIFY changed)
    Q_PROPERTY(QColor reportedRoleBackground READ reportedRoleBackground NOTIFY changed)
    Q_PROPERTY(QColor ownBubble READ ownBubble NOTIFY changed)
    Q_PROPERTY(QColor bubble READ bubble NOTIFY changed)
    Q_PROPERTY(QColor composerField READ composerField NOTIFY changed)
    Q_PROPERTY(QColor roomSheet READ roomSheet NOTIFY changed)
    Q_PROPERTY(QColor mentionText READ mentionText NOTIFY changed)
    Q_PROPERTY(QColor bubbleQuote READ bubbleQuote NOTIFY changed)
    Q_PROPERTY(QColor bubbleMeta READ bubbleMeta NOTIFY changed)
    Q_PROPERTY(QColor deletedMessage READ deletedMessage NOTIFY changed)
    Q_PROPERTY(QColor reactionChip READ reactionChip NOTIFY changed)
    Q_PROPERTY(QColor chipBackground READ chipBackground NOTIFY changed)
    Q_PROPERTY(QColor sheetBorder READ sheetBorder NOTIFY changed)
    Q_PROPERTY(QColor unselectedReactionTab READ unselectedReactionTab NOTIFY changed)
    Q_PROPERTY(QColor picturePreviewShade READ picturePreviewShade NOTIFY changed)
    Q_PROPERTY(QColor recordingDot READ recordingDot NOTIFY changed)
    Q_PROPERTY(QColor roomHeader READ roomHeader NOTIFY changed)
    Q_PROPERTY(QColor roomLive READ roomLive NOTIFY changed)
    Q_PROPERTY(QColor roomHeaderShadow READ roomHeaderShadow NOTIFY changed)
    Q_PROPERTY(QColor chatHeader READ chatHeader NOTIFY changed)
    Q_PROPERTY(QColor titleOutline READ titleOutline NOTIFY changed)
    Q_PROPERTY(QColor voiceInactive READ voiceInactive NOTIFY changed)
    Q_PROPERTY(QColor voiceControl READ voiceControl NOTIFY changed)
    Q_PROPERTY(QColor scrollButton READ scrollButton NOTIFY changed)
    Q_PROPERTY(QColor sheetHandle READ sheetHandle NOTIFY changed)
    Q_PROPERTY(QColor tribeInfoBox READ tribeInfoBox NOTIFY changed)
    Q_PROPERTY(QColor tribeInfoLabel READ tribeInfoLabel NOTIFY changed)
    Q_PROPERTY(QColor onlineDot READ onlineDot NOTIFY changed)
    Q_PROPERTY(QColor selfName READ selfName NOTIFY changed)
    Q_PROPERTY(QColor firstTribe READ firstTribe NOTIFY changed)
    Q_PROPERTY(QColor secondTribe READ secondTribe NOTIFY changed)
    Q_PROPERTY(QColor thirdTribe READ thirdTribe NOTIFY changed)
    Q_PROPERTY(QColor bestTribesHeaderTop READ bestTribesHeaderTop NOTIFY changed)
    Q_PROPERTY(QColor bestTribesHeaderBottom READ bestTribesHeaderBottom NOTIFY changed)
    Q_PROPERTY(QColor leaveWarning READ leaveWarning NOTIFY changed)
    Q_PROPERTY(QColor joinedEvent READ joinedEvent NOTIFY changed)
    Q_PROPERTY(QColor leaderChangeEvent READ leaderChangeEvent NOTIFY changed)
    Q_PROPERTY(QColor leftEvent READ leftEvent NOTIFY changed)
    Q_PROPERTY(QColor cupIcon READ cupIcon NOTIFY changed)
    Q_PROPERTY(QColor fireIcon READ fireIcon NOTIFY changed)
    Q_PROPERTY(QColor declineButton READ declineButton NOTIFY changed)
    Q_PROPERTY(QColor sheetOutline READ sheetOutline NOTIFY changed)
    Q_PROPERTY(QColor promoteButton READ promoteButton NOTIFY changed)
    Q_PROPERTY(QColor tribeBackdrop READ tribeBackdrop NOTIFY changed)
    Q_PROPERTY(QColor tribeSurface READ tribeSurface NOTIFY changed)
    Q_PROPERTY(QColor tribeText READ tribeText NOTIFY changed)
    Q_PROPERTY(QColor tribeFormLabel READ tribeFormLabel NOTIFY changed)
    Q_PROPERTY(QColor tribeSearchField READ tribeSearchField NOTIFY changed)
    Q_PROPERTY(QColor tribeCardShadow READ tribeCardShadow NOTIFY changed)
    Q_PROPERTY(QColor tribeRowBorder READ tribeRowBorder NOTIFY changed)
    Q_PROPERTY(QColor tribeRow READ tribeRow NOTIFY changed)
    Q_PROPERTY(QColor leaderRow READ leaderRow NOTIFY changed)
    Q_PROPERTY(QColor leaderRowEdge READ leaderRowEdge NOTIFY changed)
    Q_PROPERTY(QColor leaderName READ leaderName NOTIFY changed)
    Q_PROPERTY(QColor tribeAccent READ tribeAccent NOTIFY changed)
    Q_PROPERTY(QColor tribeGradientStart READ tribeGradientStart NOTIFY changed)
    Q_PROPERTY(QColor tribeGradientEnd READ tribeGradientEnd NOTIFY changed)
    Q_PROPERTY(QColor memberDetail READ memberDetail NOTIFY changed)
    Q_PROPERTY(QColor tribeStatsBox READ tribeStatsBox NOTIFY changed)
    Q_PROPERTY(QColor joinOpenCentre READ joinOpenCentre NOTIFY changed)
    Q_PROPERTY(QColor joinOpenEdge READ joinOpenEdge NOTIFY changed)
    Q_PROPERTY(QColor joinClosedCentre READ joinClosedCentre NOTIFY changed)
    Q_PROPERTY(QColor joinClosedEdge READ joinClosedEdge NOTIFY changed)
    Q_PROPERTY(QColor joinUnavailableCentre READ joinUnavailableCentre NOTIFY changed)
    Q_PROPERTY(QColor joinUnavailableEdge READ joinUnavailableEdge NOTIFY changed)
    Q_PROPERTY(QColor cupsPill READ cupsPill NOTIFY changed)
    Q_PROPERTY(QColor inviteButton READ inviteButton NOTIFY changed)
    Q_PROPERTY(QColor warBackground READ warBackground NOTIFY changed)
    Q_PROPERTY(QColor warPanel READ warPanel NOTIFY changed)
    Q_PROPERTY(QColor warCard READ warCard NOTIFY changed)
    Q_PROPERTY(QColor warText READ warText NOTIFY changed)
    Q_PROPERTY(QColor warHighlight READ warHighlight NOTIFY changed)
    Q_PROPERTY(QColor warLoss READ warLoss NOTIFY changed)
    Q_PROPERTY(QColor warTaskPoints READ warTaskPoints NOTIFY changed)
    Q_PROPERTY(QColor warWin READ warWin NOTIFY changed)
    Q_PROPERTY(QColor warButtonCentre READ warButtonCentre NOTIFY changed)
    Q_PROPERTY(QColor warButtonEdge READ warButtonEdge NOTIFY changed)
    Q_PROPERTY(QColor outlinedTextOutline READ outlinedTextOutline NOTIFY changed)
    Q_PROPERTY(QColor warAvatarBorder READ warAvatarBorder NOTIFY changed)
    Q_PROPERTY(QColor warMemberChosen READ warMemberChosen NOTIFY changed)
    Q_PROPERTY(QColor warMember READ warMember NOTIFY changed)
    Q_PROPERTY(QColor warMemberBorder READ warMemberBorder NOTIFY changed)
    Q_PROPERTY(QColor warScoreBackground READ warScoreBackground NOTIFY changed)
    Q_PROPERTY(QColor warScoreTop READ warScoreTop NOTIFY changed)
    Q_PROPERTY(QColor warScoreBottom READ warScoreBottom NOTIFY changed)
    Q_PROPERTY(QColor warDraw READ warDraw NOTIFY changed)
    Q_PROPERTY(QColor warContentBorder READ warContentBorder NOTIFY changed)
    Q_PROPERTY(QColor otpTipText READ otpTipText NOTIFY changed)
    Q_PROPERTY(QColor donationCard READ donationCard NOTIFY changed)
    Q_PROPERTY(QColor championsCard READ championsCard NOTIFY changed)
    Q_PROPERTY(QColor roomBackground READ roomBackground NOTIFY changed)
    Q_PROPERTY(QColor pinTab READ pinTab NOTIFY changed)
    Q_PROPERTY(QColor myTribeBackdrop READ myTribeBackdrop NOTIFY changed)
    Q_PROPERTY(QColor reportReasonBackground READ reportReasonBackground NOTIFY changed)
    Q_PROPERTY(QColor socialIcon READ socialIcon NOTIFY changed)
    Q_PROPERTY(QColor tribeFormField READ tribeFormField NOTIFY changed)

public:
    // Numbers the roles from 0 to kRoleCount - 1 without gaps, because no enumerator is given a
    // value of its own. That number is used directly as an index into both m_values and the value
    // table, and refresh() goes the other way by casting its loop counter to Role. Giving a role
    // an explicit value would break both uses. The enum must also stay scoped: each enumerator has
    // the same name as a getter of the class, such as Role::text and text(), and in an unscoped
    // enum the two would collide.
    enum class Role : int {
// Keeps the name from a row and drops its light and dark arguments. Dropped arguments are never
// compiled, so the value forms used in the rows, which are members of PaletteTable in the source
// file, need not be known to files that include this header. The comma after the last name is
// allowed in an enum.
#define TAMSEL_PALETTE_ENUM(name, light, dark) name,
        // The rows are expanded in list order. Moving a row changes the number of a role, but the
        // table, the count and the getters come from the same list and move with it once
        // everything is rebuilt. Code should therefore refer to a role by its enumerator or its
        // name and not keep the bare number beyond one build.
        TAMSEL_PALETTE_ROLES(TAMSEL_PALETTE_ENUM)
#undef TAMSEL_PALETTE_ENUM
    };
    // Counts the rows at compile time: every row adds the text +1 after the leading 0, so a list
    // of three rows becomes 0 +1 +1 +1 = 3. The semicolon stands on a line of its own because the
    // #undef before it must be a separate line. The result sizes m_values and the value table, and
    // it ends the loop in refresh(), so adding or removing a row needs no change in any of these
    // places. It is one past the last role and is not itself a valid Role.
    static constexpr int kRoleCount = 0
#define TAMSEL_PALETTE_COUNT(name, light, dark) +1
        TAMSEL_PALETTE_ROLES(TAMSEL_PALETTE_COUNT)
#undef TAMSEL_PALETTE_COUNT
        ;

    // The palette of this process, over `AppTheme::instance()`.
    static AppPalette *instance();
    // QML recognises a singleton factory by exactly this name and parameter list, so neither can
    // be changed without QML losing its way to the object. It hands out the same object as
    // instance(), which means that C++ code and QML see the same colours and the same signal, and
    // it marks that object as owned by C++ before returning it. Both engine arguments go unused,
    // since the palette does not depend on which engine asks.
    static AppPalette *create(QQmlEngine *, QJSEngine *);
    // A palette over another theme (a test's).
    static std::unique_ptr<AppPalette> following(AppTheme *theme);

    // The role's name, as QML reads it.
    static const char *nameOf(Role role);
    // The role's value in the light or dark theme with the given primary colour.
    static QColor valueOf(Role role, bool dark, const QColor &primary);
    // The role's value now.
    QColor color(Role role) const { return m_values[std::size_t(role)]; }

#ifndef Q_MOC_RUN
// Makes one getter per role, with the role's own name, so that the READ part of a property can
// name it: the row for bubble gives bubble(), which returns color(Role::bubble). As in the enum,
// the light and dark arguments are dropped. The getter reads the cached value and computes
// nothing, which keeps it cheap for bindings that are evaluated often. A property whose READ name
// has no row in the list fails to compile, because no such getter exists.
#define TAMSEL_PALETTE_GETTER(name, light, dark) \
    QColor name() const { return color(Role::name); }
    // The surrounding Q_MOC_RUN check hides these definitions from Qt's meta-object compiler,
    // which defines that macro while it parses the header. It does not need to see them: it takes
    // the getter names from the Q_PROPERTY lines, and the code it generates is then compiled with
    // the getters present. The ordinary compiler sees the expansion in full.
    TAMSEL_PALETTE_ROLES(TAMSEL_PALETTE_GETTER)
#undef TAMSEL_PALETTE_GETTER
#endif

signals:
    // Shared by the properties above, so one emission makes QML evaluate again the bindings that
    // read any of them, even those whose own colour stayed the same. It carries no argument, and a
    // C++ listener has to read the roles it cares about. refresh() emits it at most once per pass
    // and only if at least one value differs, so a theme signal that leaves the colours alone
    // causes no work in the views. By then the new values are already stored, and a handler can
    // read any role.
    void changed();

private:
    // Not default-constructible, so that QML takes the one instance from create().
    explicit AppPalette(AppTheme *theme, QObject *parent = nullptr);
    // Reads the mode and the primary colour from the theme once, then resolves every role with
    // that pair, so one pass cannot mix two states of the theme. It runs first in the constructor
    // and afterwards for each themeChanged signal; during a colour transition that may mean many
    // passes, each of which may move only the roles made from the primary colour. Values are
    // compared before they are written, and this comparison decides whether changed() is emitted.
    void refresh();

    // The theme this palette follows: the shared one for instance(), or the one passed to
    // following(). It is set in the constructor and not changed afterwards. It must not be null,
    // because the constructor reads the theme's mode and colour straight away. The palette does
    // not own it and never deletes it.
    AppTheme *m_theme;
    // The current colour of each role, indexed by the role's number. After refresh() every entry
    // equals valueOf() for that role with the mode and primary colour the pass read, and it stays
    // so until the next pass. The entries start as invalid QColors, which differ from any valid
    // colour, so the first pass in the constructor fills them. Only refresh() writes here; a value
    // set elsewhere would reach the views without a signal and be overwritten by the next pass
    // that finds it different.
    std::array<QColor, kRoleCount> m_values;
};

} // namespace tamsel
