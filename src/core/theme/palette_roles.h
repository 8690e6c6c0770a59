#pragma once

// Every colour the views draw, by what it colours: X(role, light, dark), the role's value in
// the light theme and in the dark one. A value is one of
//   rgb(0xRRGGBB), argb(0xAARRGGBB)   a fixed colour,
//   rgbaF(r, g, b, a)                 a fixed colour given by its parts (0..1),
//   primary(a)                        the chosen primary colour at opacity a,
//   primaryDarker(f)                  the chosen primary colour darkened by f percent
//                                     (as QColor::darker),
//   tinted(base, over)                `over` laid over `base` by its opacity,
//   darkCardBackground()              the dark theme's card background (`Theme.colors`).
// `AppPalette` (`Colours` in QML) offers each role as a property; add a role here and a
// Q_PROPERTY line in palette.h (the palette's test fails on a role without one).
// The roles keep the values the views had as literals before the palette; colours the theme
// already names (`Theme.colors`, `Theme.colorScheme`, ...) stay there.
#define TAMSEL_PALETTE_ROLES(X) \
    /* the field's frame, hint and error */ \
    X(fieldFocus, rgb(0xF9B62C), rgb(0xF9B62C)) \
    X(placeholderText, rgb(0x8E9A9B), rgb(0x8E9A9B)) \
    X(captionText, rgb(0x8E9A9B), rgb(0x8E9A9B)) \
    X(errorText, rgb(0xF44336), rgb(0xF44336)) \
    X(error, rgb(0xF44336), rgb(0xF44336)) \
    X(successText, rgb(0x25942D), rgb(0x25942D)) \
    X(availableName, rgb(0x4CAF50), rgb(0x4CAF50)) \
    /* buttons */ \
    X(disabledButton, rgb(0x9E9E9E), rgb(0x9E9E9E)) \
    X(dismissButton, rgb(0x9E9E9E), rgb(0x9E9E9E)) \
    X(cancelButton, rgb(0x9BAAAB), rgb(0x9BAAAB)) \
    X(dialogCaption, rgb(0x9BAAAB), rgb(0x9BAAAB)) \
    X(instructionIcon, rgb(0x9E9E9E), rgb(0x9E9E9E)) \
    /* the date wheel and the time picker: their backgrounds, texts and "Cancel" */ \
    X(pickerBackground, rgb(0xFFFFFF), rgb(0x222836)) \
    X(pickerBar, rgb(0xE7F9FA), rgb(0x0F1C24)) \
    X(timePickerBackground, rgb(0xE7F9FA), rgb(0x222836)) \
    X(timePickerSelection, rgbaF(0, 0, 0, 0), primary(1)) \
    X(pickerText, rgb(0x000000), rgb(0xFFFFFF)) \
    X(pickerCancel, rgb(0xF44336), rgb(0xF44336)) \
    /* the banner at the top */ \
    X(topBannerShadow, rgbaF(0, 0, 0, 0.16), rgbaF(0, 0, 0, 0.5)) \
    /* the audio player of a post or a lesson */ \
    X(audioControl, rgb(0x9BAAAB), rgb(0x9BAAAB)) \
    X(audioTrack, rgb(0xE1E5E5), rgb(0xE1E5E5)) \
    X(audioProgress, rgb(0x1BC5CF), rgb(0x1BC5CF)) \
    /* pictures and videos */ \
    X(mediaBackdrop, rgb(0x000000), rgb(0x000000)) \
    X(pictureControlBackground, rgbaF(0, 0, 0, 0.55), rgbaF(0, 0, 0, 0.55)) \
    X(pictureControlBorder, rgbaF(1, 1, 1, 0.6), rgbaF(1, 1, 1, 0.6)) \
    X(videoBackdrop, rgb(0x101418), rgb(0x101418)) \
    X(playButtonBackground, rgbaF(1, 1, 1, 0.2), rgbaF(1, 1, 1, 0.2)) \
    X(loadingScrim, rgbaF(0, 0, 0, 0.8), rgbaF(0, 0, 0, 0.8)) \
    X(cropShade, argb(0x99000000), argb(0x99000000)) \
    X(cropFrame, rgb(0xFFFFFF), rgb(0xFFFFFF)) \
    X(pictureShade, rgbaF(0, 0, 0, 0.4), rgbaF(0, 0, 0, 0.4)) \
    X(pictureCardShade, rgbaF(0, 0, 0, 0.2), rgbaF(0, 0, 0, 0.2)) \
    X(categoryPictureShade, rgbaF(0, 0, 0, 0.3), rgbaF(0, 0, 0, 0.3)) \
    X(textShadow, rgbaF(0, 0, 0, 0.25), rgbaF(0, 0, 0, 0.25)) \
    X(pageSlideShadow, rgbaF(0, 0, 0, 0.2), rgbaF(0, 0, 0, 0.35)) \
    X(commentBarShadow, rgbaF(0, 0, 0, 0.2), rgbaF(0, 0, 0, 0.2)) \
    /* the light shadow under the administrators' list cards */ \
    X(lightCardShadow, rgbaF(0, 0, 0, 0.05), rgbaF(0, 0, 0, 0.05)) \
    X(textShadowStrong, rgbaF(0, 0, 0, 0.63), rgbaF(0, 0, 0, 0.63)) \
    X(timeNumber, rgb(0x2C2C2C), rgb(0x2C2C2C)) \
    X(timeNumberBox, rgb(0xF2F2F2), rgb(0xE6E6E6)) \
    X(promiseTextPressed, rgb(0xE0E0E0), rgb(0x4A4A4A)) \
    /* texts and icons that follow the mode */ \
    X(text, rgb(0x000000), rgb(0xFFFFFF)) \
    X(secondaryText, rgb(0x7A7A7A), rgb(0xFFFFFF)) \
    X(linkPreviewBackground, rgbaF(0.5, 0.5, 0.5, 0.08), rgbaF(0.5, 0.5, 0.5, 0.08)) \
    X(quoteBackground, rgbaF(0.5, 0.5, 0.5, 0.1), rgbaF(0.5, 0.5, 0.5, 0.1)) \
    X(recordingButtonBackground, rgbaF(0.5, 0.5, 0.5, 0.12), rgbaF(0.5, 0.5, 0.5, 0.12)) \
    X(linkPreviewBadge, rgb(0x7A7A7A), rgb(0x7A7A7A)) \
    X(outlineOnLight, rgbaF(0, 0, 0, 0.05), rgbaF(0, 0, 0, 0.05)) \
    X(cardBorder, rgb(0xE0E0E0), rgbaF(1, 1, 1, 0.12)) \
    X(fieldBorder, rgb(0xE0E0E0), rgbaF(1, 1, 1, 0.2)) \
    /* tints of the chosen primary colour */ \
    X(badgeBackground, primary(0.14), primary(0.14)) \
    X(selectedTarget, primary(0.15), primary(0.15)) \
    X(selectedOption, primary(0.3), primary(0.3)) \
    X(highlightedRow, primary(0.1), primary(0.1)) \
    X(infoCardBackground, primary(0.12), primary(0.12)) \
    X(unselectedOption, rgb(0x9BAAAB), rgb(0x9BAAAB)) \
    /* reds */ \
    X(liked, rgb(0xE53935), rgb(0xE53935)) \
    X(destructive, rgb(0xE53935), rgb(0xE53935)) \
    X(favouriteHeart, rgb(0xE5484D), rgb(0xE5484D)) \
    X(likedComment, rgb(0xFF0000), rgb(0xFF0000)) \
    /* the comment's outlined heart: its own colour, white on the dark theme */ \
    X(commentLikeOutline, rgbaF(0, 0, 0, 0), rgb(0xFFFFFF)) \
    X(warning, rgb(0xBB2727), rgb(0xBB2727)) \
    /* the brand's own cyan, kept whatever colour the user picks */ \
    X(brandAccent, rgb(0x1BC5CF), rgb(0x1BC5CF)) \
    X(brandAccentStrong, rgb(0x159EA6), rgb(0x159EA6)) \
    X(brandAccentWash, rgbaF(27 / 255.0, 197 / 255.0, 207 / 255.0, 0.1), rgbaF(27 / 255.0, 197 / 255.0, 207 / 255.0, 0.1)) \
    X(onAccent, rgb(0xFFFFFF), rgb(0xFFFFFF)) \
    /* the plain grey of switches that are off and of quiet marks */ \
    X(grey, rgb(0x9E9E9E), rgb(0x9E9E9E)) \
    /* forum, articles, library, media */ \
    X(newBadge, rgb(0x2E7D32), rgb(0x2E7D32)) \
    X(likeButtonBackground, rgbaF(0, 0, 0, 0.35), rgbaF(0, 0, 0, 0.35)) \
    X(verifiedBadge, rgb(0xF5A623), rgb(0xF5A623)) \
    X(approveAction, rgb(0x25942D), rgb(0x25942D)) \
    X(pendingAction, rgb(0xF9B62C), rgb(0xF9B62C)) \
    X(commentTime, rgb(0x8C8C8C), rgb(0x8C8C8C)) \
    X(textOnLight, rgb(0x000000), rgb(0x000000)) \
    X(shelfBackground, rgb(0xD9D9D9), rgb(0x3A3A3A)) \
    X(categoryTitle, rgb(0x19848A), rgb(0x19848A)) \
    X(bookPageTurn, rgb(0x1E4547), rgb(0x7FD1D6)) \
    X(articleTitleShadeTop, rgbaF(1, 1, 1, 0.3), rgbaF(1, 1, 1, 0.3)) \
    X(articleTitleShadeMiddle, rgbaF(0.12, 0.27, 0.28, 0.3), rgbaF(0.12, 0.27, 0.28, 0.3)) \
    X(articleTitleShadeBottom, rgbaF(0, 0, 0, 0.3), rgbaF(0, 0, 0, 0.3)) \
    X(recordsGradientTop, rgb(0x00F1FF), rgb(0x00F1FF)) \
    X(recordsGradientBottom, rgb(0x083D40), rgb(0x083D40)) \
    X(recordsCloseBackground, rgbaF(0, 0, 0, 0.5), rgbaF(0, 0, 0, 0.5)) \
    X(recordsTrack, rgbaF(1, 1, 1, 0.5), rgbaF(1, 1, 1, 0.5)) \
    X(recordsTime, rgbaF(1, 1, 1, 0.5), rgbaF(1, 1, 1, 0.5)) \
    /* the light-cyan shadow under the player's cover */ \
    X(recordsCoverShadow, rgb(0xB2EBF2), rgb(0xB2EBF2)) \
    X(counterInfoShade, rgbaF(0, 0, 0, 0.45), rgbaF(0, 0, 0, 0.45)) \
    /* challenges, champions, counter */ \
    X(earnedBadge, rgb(0x1BB53C), rgb(0x1BB53C)) \
    X(challengeIconBackground, rgb(0xF9B62C), rgb(0xF9B62C)) \
    X(challengeIcon, rgb(0xE09200), rgb(0xE09200)) \
    X(challengeDoneText, rgb(0x808080), rgb(0x808080)) \
    X(challengeText, rgb(0x0F1C24), rgb(0x0F1C24)) \
    X(difficultChallengeBorder, rgb(0xFFD700), rgb(0xFFD700)) \
    X(difficultChallengeGlow, rgb(0xFFE452), rgb(0xFFE452)) \
    X(challengeDoneBorder, rgb(0xB0B0B0), rgb(0xB0B0B0)) \
    X(challengeDuration, rgb(0x1E88E5), rgb(0x1E88E5)) \
    X(challengePointsBackground, rgb(0x0F1C24), rgb(0x0F1C24)) \
    X(challengePoints, rgb(0xFFD700), rgb(0xFFD700)) \
    X(challengePointsBorder, rgb(0xF9B62C), rgb(0xF9B62C)) \
    X(challengeTaskText, rgb(0x0F1C24), rgb(0x0F1C24)) \
    X(absenceText, rgb(0xE48E8E), rgb(0xE48E8E)) \
    X(championPoints, rgb(0xD4A017), rgb(0xD4A017)) \
    X(goldMedal, rgb(0xFFD700), rgb(0xFFD700)) \
    X(silverMedal, rgb(0xC0C0C0), rgb(0xC0C0C0)) \
    X(bronzeMedal, rgb(0xCD7F32), rgb(0xCD7F32)) \
    X(goldText, rgb(0xD4A017), rgb(0xD4A017)) \
    X(silverText, rgb(0x8C8C8C), rgb(0x8C8C8C)) \
    X(bronzeText, rgb(0xA0522D), rgb(0xA0522D)) \
    X(rankBadgeBackground, rgbaF(1, 1, 1, 0.8), rgbaF(1, 1, 1, 0.8)) \
    X(rankBadgeBorder, rgb(0xF9B62C), rgb(0xF9B62C)) \
    X(rankBadgeText, rgb(0x0F1C24), rgb(0x0F1C24)) \
    X(warEventGain, rgb(0x0AA06E), rgb(0x0AA06E)) \
    X(statisticCleanDays, rgb(0x25942D), rgb(0x25942D)) \
    X(statisticPoints, rgb(0xF9B62C), rgb(0xF9B62C)) \
    X(statisticsCardShade, primaryDarker(130), primaryDarker(130)) \
    /* home, stories, journey */ \
    X(storyRing, argb(0x33FFFFFF), argb(0x33FFFFFF)) \
    X(storyRingBorder, rgb(0xFFFFFF), rgb(0xFFFFFF)) \
    X(storyPulse, argb(0x59FFFFFF), argb(0x59FFFFFF)) \
    X(storyCaption, argb(0xE6FFFFFF), argb(0xE6FFFFFF)) \
    X(storyProgressTrack, argb(0x4DFFFFFF), argb(0x4DFFFFFF)) \
    X(tipTitle, rgb(0x0F1C24), rgb(0x0F1C24)) \
    X(messageCard, rgb(0xFFF9B2), rgb(0xFFF9B2)) \
    X(messageCardText, rgb(0x0F1C24), rgb(0x0F1C24)) \
    X(sliderDot, rgbaF(1, 1, 1, 0.5), rgbaF(1, 1, 1, 0.5)) \
    X(dayPageAccent, rgb(0x000000), rgb(0x000000)) \
    X(dayPageDivider, rgb(0xE0E0E0), rgb(0xE0E0E0)) \
    X(journeyText, rgb(0x263238), rgb(0x263238)) \
    X(journeyPath, rgb(0x00BCD4), rgb(0x00BCD4)) \
    X(journeyDayLocked, rgb(0xECEFF1), rgb(0xECEFF1)) \
    X(journeyDayOpenBorder, rgb(0xFFFFFF), rgb(0xFFFFFF)) \
    X(journeyDayLockedBorder, rgb(0xB0BEC5), rgb(0xB0BEC5)) \
    X(storyBackgroundTop, primaryDarker(160), primaryDarker(160)) \
    X(storyBackgroundBottom, primaryDarker(260), primaryDarker(260)) \
    /* settings, profile, notifications, promises, reports */ \
    X(outlinedTitle, rgb(0x34797D), rgb(0x34797D)) \
    X(crashTitle, rgb(0xFAFF16), rgb(0xFAFF16)) \
    X(unreadNotification, rgb(0xE3F2FD), rgb(0x1E3A4C)) \
    X(profileLink, rgb(0x1D9BF0), rgb(0x1D9BF0)) \
    X(promiseHeaderBackground, rgb(0xDEFDFF), rgb(0xDEFDFF)) \
    X(unselectedTab, rgb(0x737B80), rgb(0x737B80)) \
    X(promiseCount, rgb(0x3FAB60), rgb(0x3FAB60)) \
    X(promiseNoteBackground, rgb(0xF9F7F1), rgb(0xF9F7F1)) \
    X(promiseNoteAccent, rgb(0xF9CB00), rgb(0xF9CB00)) \
    X(promiseNoteText, rgb(0x7A6200), rgb(0x7A6200)) \
    X(noteDate, rgb(0x555555), rgb(0x555555)) \
    X(reportMeta, rgb(0x8A8A8A), rgb(0x8A8A8A)) \
    X(promiseCardMale, tinted(rgb(0xFFFFFF), argb(0x101BC5CF)), tinted(rgb(0x222836), argb(0x101BC5CF))) \
    X(promiseCardFemale, tinted(rgb(0xFFFFFF), argb(0x10E48E8E)), tinted(rgb(0x222836), argb(0x10E48E8E))) \
    X(reportedRoleBackground, rgbaF(187 / 255.0, 39 / 255.0, 39 / 255.0, 0.14), rgbaF(187 / 255.0, 39 / 255.0, 39 / 255.0, 0.14)) \
    /* the tribe room and the universal chat */ \
    X(ownBubble, rgb(0xF2FFF4), rgb(0x272A2B)) \
    X(bubble, rgb(0xFFFFFF), rgb(0x222E3A)) \
    X(composerField, rgb(0xFFFFFF), rgb(0x222E3A)) \
    X(roomSheet, rgb(0xFFFFFF), rgb(0x222E3A)) \
    X(mentionText, rgb(0x0088FF), rgb(0x0088FF)) \
    X(bubbleQuote, rgbaF(0, 0, 0, 0.05), rgbaF(1, 1, 1, 0.08)) \
    X(bubbleMeta, rgb(0x555555), rgb(0xC8C8C8)) \
    X(deletedMessage, rgb(0x808080), rgb(0x808080)) \
    X(reactionChip, rgbaF(0, 0, 0, 0.06), rgbaF(1, 1, 1, 0.1)) \
    X(chipBackground, rgbaF(0, 0, 0, 0.08), rgbaF(1, 1, 1, 0.12)) \
    X(sheetBorder, rgbaF(0, 0, 0, 0.1), rgbaF(1, 1, 1, 0.1)) \
    X(unselectedReactionTab, rgb(0xAEABB2), rgb(0xAEABB2)) \
    X(picturePreviewShade, rgbaF(0, 0, 0, 0.6), rgbaF(0, 0, 0, 0.6)) \
    X(recordingDot, rgb(0xFF5252), rgb(0xFF5252)) \
    X(roomHeader, rgb(0xF1FBFC), rgb(0x1B2530)) \
    X(roomLive, rgb(0x52E85D), rgb(0x52E85D)) \
    X(roomHeaderShadow, rgbaF(0, 0, 0, 0.24), rgbaF(0, 0, 0, 0.5)) \
    X(chatHeader, rgb(0xE9F7F8), rgb(0x101721)) \
    X(titleOutline, rgb(0x000000), rgb(0x000000)) \
    X(voiceInactive, rgbaF(0, 0, 0, 0.26), rgbaF(1, 1, 1, 0.38)) \
    X(voiceControl, rgbaF(0, 0, 0, 0.45), rgb(0xFFFFFF)) \
    X(scrollButton, rgb(0xFFFFFF), rgb(0x000000)) \
    X(sheetHandle, rgb(0x9AA5B1), rgb(0x9AA5B1)) \
    X(tribeInfoBox, rgb(0xCCFCFF), rgb(0xCCFCFF)) \
    X(tribeInfoLabel, rgb(0x225C5F), rgb(0x225C5F)) \
    X(onlineDot, rgb(0x2ECC71), rgb(0x2ECC71)) \
    X(selfName, rgb(0x714900), rgb(0x714900)) \
    X(firstTribe, rgb(0xE4B05E), rgb(0xE4B05E)) \
    X(secondTribe, rgb(0xADAA9C), rgb(0xADAA9C)) \
    X(thirdTribe, rgb(0xCF8B5A), rgb(0xCF8B5A)) \
    X(bestTribesHeaderTop, rgb(0xFFE7A3), rgb(0xFFE7A3)) \
    X(bestTribesHeaderBottom, rgb(0xE4B05E), rgb(0xE4B05E)) \
    X(leaveWarning, argb(0x33E53935), argb(0x33E53935)) \
    X(joinedEvent, rgb(0xABF3FA), rgb(0xABF3FA)) \
    X(leaderChangeEvent, rgb(0xFFD7AD), rgb(0xFFD7AD)) \
    X(leftEvent, rgb(0xFFADAD), rgb(0xFFADAD)) \
    X(cupIcon, rgb(0xFFBB2F), rgb(0xFFBB2F)) \
    X(fireIcon, rgb(0xFF7A00), rgb(0xFF7A00)) \
    X(declineButton, rgb(0xFF5B5B), rgb(0xFF5B5B)) \
    X(sheetOutline, rgb(0x000000), rgb(0x000000)) \
    X(promoteButton, rgb(0xF9B62C), rgb(0xF9B62C)) \
    /* the tribes directory and the war */ \
    X(tribeBackdrop, rgb(0x225C5F), rgb(0x10171F)) \
    X(tribeSurface, rgb(0xFFFFFF), rgb(0x222E3A)) \
    X(tribeText, rgb(0x10171F), rgb(0xFFFFFF)) \
    X(tribeFormLabel, rgb(0x3D3D3D), rgb(0xFFFFFF)) \
    X(tribeSearchField, rgb(0xEBF3FF), rgb(0x10171F)) \
    X(tribeCardShadow, rgbaF(1, 1, 1, 0.2), rgbaF(1, 1, 1, 0.2)) \
    X(tribeRowBorder, rgbaF(0.5, 0.5, 0.5, 0.3), rgbaF(0.5, 0.5, 0.5, 0.3)) \
    X(tribeRow, rgb(0xFFFFFF), rgb(0x10171F)) \
    X(leaderRow, rgb(0xFFE9A8), rgb(0xFFE9A8)) \
    X(leaderRowEdge, rgb(0xF5C660), rgb(0xF5C660)) \
    X(leaderName, rgb(0x7A4A00), rgb(0x7A4A00)) \
    X(tribeAccent, rgb(0x1AC5CF), rgb(0x1AC5CF)) \
    X(tribeGradientStart, rgb(0x1AC5CF), rgb(0x1AC5CF)) \
    X(tribeGradientEnd, rgb(0x46D852), rgb(0x46D852)) \
    X(memberDetail, rgb(0x3D3D3D), rgb(0x3D3D3D)) \
    X(tribeStatsBox, rgb(0xA5CFD1), rgb(0x222E3A)) \
    /* the join button's radial gradients, from the centre to the edge */ \
    X(joinOpenCentre, rgb(0x52E85D), rgb(0x52E85D)) \
    X(joinOpenEdge, rgb(0x2DB539), rgb(0x2DB539)) \
    X(joinClosedCentre, rgb(0xE85252), rgb(0xE85252)) \
    X(joinClosedEdge, rgb(0xB52D2D), rgb(0xB52D2D)) \
    X(joinUnavailableCentre, rgb(0xF5F5F5), rgb(0xF5F5F5)) \
    X(joinUnavailableEdge, rgb(0x9C9C9C), rgb(0x9C9C9C)) \
    X(cupsPill, rgb(0x9BAAAB), rgb(0x9BAAAB)) \
    X(inviteButton, rgb(0xFFBB2F), rgb(0xFFBB2F)) \
    X(warBackground, rgb(0x225C5F), rgb(0x225C5F)) \
    X(warPanel, rgb(0x10171F), rgb(0x10171F)) \
    X(warCard, rgb(0xF5FEFF), rgb(0xF5FEFF)) \
    X(warText, rgb(0x3D3D3D), rgb(0x3D3D3D)) \
    X(warHighlight, rgb(0xF6FF00), rgb(0xF6FF00)) \
    X(warLoss, rgb(0xBF3036), rgb(0xBF3036)) \
    X(warTaskPoints, rgb(0xF1AE21), rgb(0xF1AE21)) \
    X(warWin, rgb(0x2DB539), rgb(0x2DB539)) \
    X(warButtonCentre, rgb(0x52E85D), rgb(0x52E85D)) \
    X(warButtonEdge, rgb(0x2DB539), rgb(0x2DB539)) \
    X(outlinedTextOutline, rgb(0x000000), rgb(0x000000)) \
    X(warAvatarBorder, rgb(0xFFFFFF), rgb(0xFFFFFF)) \
    X(warMemberChosen, rgb(0x69F0AE), rgb(0x69F0AE)) \
    X(warMember, rgb(0xEDFEFF), rgb(0xEDFEFF)) \
    X(warMemberBorder, rgb(0x4B5359), rgb(0x4B5359)) \
    X(warScoreBackground, rgb(0x4B5359), rgb(0x4B5359)) \
    X(warScoreTop, rgb(0xFFE383), rgb(0xFFE383)) \
    X(warScoreBottom, rgb(0xF6BF26), rgb(0xF6BF26)) \
    X(warDraw, rgb(0xE16A10), rgb(0xE16A10)) \
    X(warContentBorder, rgb(0xA5CFD1), rgb(0xA5CFD1)) \
    X(otpTipText, rgb(0x1F3B3D), rgb(0x1F3B3D)) \
    X(donationCard, rgb(0xE5FEFF), rgb(0xFFFFFF)) \
    X(championsCard, rgb(0xE5FEFF), darkCardBackground()) \
    X(roomBackground, rgb(0xF7F9FA), rgb(0x101721)) \
    X(pinTab, primary(1), rgb(0xFFFFFF)) \
    X(myTribeBackdrop, rgb(0x225C5F), rgb(0x101721)) \
    X(reportReasonBackground, rgbaF(0.733, 0.153, 0.153, 0.12), rgbaF(0.733, 0.153, 0.153, 0.12)) \
    X(socialIcon, argb(0x00000000), rgb(0xFFFFFF)) \
    X(tribeFormField, rgb(0xF5FEFF), rgb(0x222E3A)) \

