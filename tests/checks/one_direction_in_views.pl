#!/usr/bin/perl
# Fails when a view says the layout direction again below the root.
#
# The root window says the language's direction once, for the pages and for the popups in
# its overlay; every row, list and explicit alignment below follows it on its own. A view
# that sets `layoutDirection`, turns `LayoutMirroring` on, or picks an alignment or an anchor
# by the language turns an already mirrored layout back (an Arabic row laid out left to
# right). Runs that read left to right in both languages switch the mirroring off, and a few
# rows run against the reading direction on purpose: those are named below with their reason.
#
# Usage: one_direction_in_views.pl SRC_DIR
use strict;
use warnings;
use File::Find;

my $src = shift or die "usage: $0 SRC_DIR\n";

# file (below SRC_DIR) => [pattern of the allowed line, reason]
my %allowed = (
    'root/main.qml' => [qr/LayoutMirroring\.enabled(?::|\s*=)/, 'the root: the pages, the mini player, the toasts and the overlay'],
    'forget_password/presentation/reset_password_otp_page.qml' => [qr/LayoutMirroring\.enabled:\s*false/, 'the code boxes read left to right'],
    'otp/presentation/pin_code_field.qml' => [qr/LayoutMirroring\.enabled:\s*false/, 'the code boxes read left to right'],
    'profile/presentation/time_picker_dialog.qml' => [qr/LayoutMirroring\.enabled:\s*false/, 'hours:minutes read left to right'],
    'core/widget/hour_minute_dialog.qml' => [qr/LayoutMirroring\.enabled:\s*false/, 'hours:minutes read left to right'],
    'core/widget/day_picker_dialog.qml' => [qr/LayoutMirroring\.enabled:\s*false/, 'the date wheels read day, month, year left to right'],
    'counter/presentation/counter_date_dialog.qml' => [qr/LayoutMirroring\.enabled:\s*false/, 'the date wheels read day, month, year left to right'],
    'journey/presentation/journey_map.qml' => [qr/LayoutMirroring\.enabled:\s*false/, 'the drawn map has one fixed path'],
    'journey/presentation/day_page_widget.qml' => [qr/LayoutMirroring\.enabled:\s*false/, 'the day\'s Arabic text keeps its right alignment in both languages'],
    'counter/presentation/counter_page.qml' => [qr/LayoutMirroring\.enabled:\s*false|layoutDirection:\s*Localization\.rightToLeft/,
        'the value pages follow the swipe, not the reading direction; the clock on them reads in the language\'s'],
    'invite_friends/presentation/invite_friends_screen.qml' => [qr/LayoutMirroring\.enabled:\s*false/, 'an address reads left to right'],
    'app_layout/presentation/drawer_view.qml' => [qr/edge:\s*Localization\.rightToLeft/, 'a drawer\'s edge is the window\'s, which the mirroring does not turn'],
    'forum/presentation/single_post/record_wave_form.qml' => [qr/layoutDirection:\s*Qt\.RightToLeft/, 'the newest voice level stands beside the time'],
    'tribe_chat/presentation/room/tribe_send_bar.qml' => [qr/layoutDirection:\s*Qt\.RightToLeft/, 'the newest voice level stands beside the time'],
);

my @rules = (
    [qr/\blayoutDirection\s*:/, 'a layout direction set below the root'],
    [qr/\bLayoutMirroring\.enabled\s*(?::|=(?!=))/, 'the mirroring set below the root'],
    [qr/\b(?:horizontalAlignment|anchors\.\w+|edge)\s*:.*\b(?:rightToLeft|isEnglish|languageCode)\b/,
     'an alignment or an anchor chosen by the language (the mirroring turns it already)'],
);

my @files;
find(sub { push @files, $File::Find::name if /\.qml$/ && -f $_ }, $src);

my $found = 0;
for my $file (sort @files) {
    (my $rel = $file) =~ s{^\Q$src\E/?}{};
    (my $short = $rel) =~ s{^features/}{};
    my $allow = $allowed{$short};
    open(my $fh, '<', $file) or die "$file: $!";
    my $n = 0;
    while (my $line = <$fh>) {
        $n++;
        next if $line =~ m{^\s*//};
        next if $allow && $line =~ $allow->[0];
        for my $rule (@rules) {
            if ($line =~ $rule->[0]) {
                chomp(my $shown = $line);
                $shown =~ s/^\s+//;
                print "$rel:$n: $rule->[1]: $shown\n";
                $found = 1;
                last;
            }
        }
    }
    close($fh);
}
exit $found;
