#!/usr/bin/perl
# Fails on `QCoro::connect`: work that nobody awaits starts with runDetached
# (core/bloc/run_detached.h), which logs what the task throws; a bare QCoro::connect drops it
# without a word.
#
#     runDetached(getNotifications(), "notifications page");
#     runDetached(check(), "connectivity check", this, [this](bool online) { checked(online); });
#
# Usage: no_bare_qcoro_connect.pl DIR...   (scans *.cpp and *.h below each DIR)
use strict;
use warnings;
use FindBin;
use lib $FindBin::Bin;
use CppSource qw(cpp_files code_of line_at);

my $found = 0;
for my $file (cpp_files(@ARGV)) {
    my $text = code_of($file);
    while ($text =~ /\bQCoro\s*::\s*connect\b/g) {
        printf "%s:%d: a bare QCoro::connect; start the task with runDetached, which logs its failure\n",
            $file, line_at($text, $-[0]);
        $found = 1;
    }
}
exit $found;
