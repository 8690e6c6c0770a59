#!/usr/bin/perl
# Fails when a view takes a press with a pointer handler.
#
# A sheet, dialog or menu can cover any view. A tap handler with its default setting only
# watches the press it takes (a passive grab), and Qt 6.4 hands such a press to the handlers
# under a modal popup too: a tap on the popup then also acts on what lies under it. A drag or
# point handler watches a single press the same way. A view takes its taps, long presses and
# drags with a mouse area (or a control), which gets only the presses nothing above it took.
# A handler that no single press reaches may stay: those are named below with their reason.
#
# Usage: no_tap_handlers_in_views.pl SRC_DIR
use strict;
use warnings;
use File::Find;

my $src = shift or die "usage: $0 SRC_DIR\n";

# file (below SRC_DIR) => [pattern of the allowed line, reason]
my %allowed = (
    'root/image_cropper_host.qml' => [qr/\bPinchHandler\s*\{/,
        'two fingers zoom the picture: a pinch handler watches no single press, and the crop page is the topmost popup'],
);

my $rule = qr/\b(?:TapHandler|DragHandler|PointHandler|PinchHandler)\s*\{/;

my @files;
find(sub { push @files, $File::Find::name if /\.qml$/ && -f $_ }, $src);

my $found = 0;
for my $file (sort @files) {
    (my $rel = $file) =~ s{^\Q$src\E/?}{};
    my $allow = $allowed{$rel};
    open(my $fh, '<', $file) or die "$file: $!";
    my $n = 0;
    while (my $line = <$fh>) {
        $n++;
        next if $line =~ m{^\s*//};
        next if $allow && $line =~ $allow->[0];
        if ($line =~ $rule) {
            chomp(my $shown = $line);
            $shown =~ s/^\s+//;
            print "$rel:$n: a pointer handler takes a press a popup over it may have (use a MouseArea): $shown\n";
            $found = 1;
        }
    }
    close($fh);
}
exit $found;
