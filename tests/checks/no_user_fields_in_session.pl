#!/usr/bin/perl
# Fails on a read or write of a signed-in user's fact through the session cache, such as
# `session().currentUserId` or `session().isAdminUser`: the user has one owner, the account
# store (shared/account/account_store.h), which the profile feature writes; views and holders
# read it through CurrentUser (shared/account/current_user.h). The session cache keeps the
# session's and the device's values only.
#
# Usage: no_user_fields_in_session.pl DIR...   (scans *.cpp and *.h below each DIR)
use strict;
use warnings;
use FindBin;
use lib $FindBin::Bin;
use CppSource qw(cpp_files code_of line_at);

# The user's facts by the names the session cache once gave them, and any name that says it
# is the user's.
my @facts = qw(
    isAdminUser isSuperAdminUser canViewAnyTribe dailyMotivationOn challengeReminderOn
    tribeNotificationsEnabled unmuteAt isCurrentlyMuted partiallyBannedAt challengesActivated
    maxTribeMembers internationalTribeId dailyTrackerPoints
);
my $fact = join('|', @facts);
my $userName = qr/(?:$fact|currentUser\w*|user[A-Z]\w*)/;

my $found = 0;
for my $file (cpp_files(@ARGV)) {
    my $text = code_of($file);
    while ($text =~ /\bsession\s*\(\s*\)\s*\.\s*($userName)\b/g) {
        printf "%s:%d: `%s` is the signed-in user's; read it through CurrentUser (or the account store), "
            . "not the session cache\n", $file, line_at($text, $-[0]), $1;
        $found = 1;
    }
}
exit $found;
