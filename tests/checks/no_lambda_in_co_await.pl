#!/usr/bin/perl
# Fails when a lambda is written inside the operand of a `co_await`.
#
# GCC 12 destroys such a lambda (and what it captured) twice, which frees captured objects
# while they are still in use. Build the task into a local first, then await the local:
#
#     QCoro::Task<void> task = step([services] { return services->run(); });
#     co_await task;
#
# Usage: no_lambda_in_co_await.pl DIR...   (scans *.cpp and *.h below each DIR)
use strict;
use warnings;
use FindBin;
use lib $FindBin::Bin;
use CppSource qw(cpp_files code_of line_at);

my $found = 0;
for my $file (cpp_files(@ARGV)) {
    my $text = code_of($file);
    while ($text =~ /\bco_await\b([^;]*)/g) {
        my $operand = $1;
        my $start = $-[0];
        # A lambda introducer: `[captures]` followed by a parameter list, a body, `mutable`
        # or a trailing return type, and not preceded by something it could subscript.
        if ($operand =~ /(?:^|[(,={?:]|\breturn\b)\s*\[[^\[\]]*\]\s*(?:\(|\{|mutable\b|->)/s) {
            my $line = line_at($text, $start);
            print "$file:$line: a lambda inside a co_await operand; build the task into a local, then await it\n";
            $found = 1;
        }
    }
}
exit $found;
