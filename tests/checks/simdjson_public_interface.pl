#!/usr/bin/perl
# Fails where the code reaches past simdjson's public interface: its `internal` namespace (the
# tape's masks and layouts), the tape itself (`tape`, `string_buf`, `tape_ref`, `tape_type`), or
# a cast of one of its handles (`std::bit_cast`, `reinterpret_cast`, a union) in a file that
# uses simdjson. Such code reads a layout that simdjson may change in any release, and after an
# upgrade it would misread every answer without a word. A handle is held by value and copied
# through its own public type (a `std::memcpy` of a trivially copyable handle is a copy, not a
# reading of its layout).
#
# Usage: simdjson_public_interface.pl DIR...   (scans *.cpp and *.h below each DIR)
use strict;
use warnings;
use FindBin;
use lib $FindBin::Bin;
use CppSource qw(cpp_files code_of line_at);

my $found = 0;
for my $file (cpp_files(@ARGV)) {
    my $text = code_of($file);
    # Anywhere: the namespace is simdjson's own, whatever includes it.
    while ($text =~ /\bsimdjson\s*::\s*(?:\w+\s*::\s*)*internal\b/g) {
        printf "%s:%d: simdjson's internal namespace; read values through dom::element, dom::object and dom::array\n",
            $file, line_at($text, $-[0]);
        $found = 1;
    }
    # Include lines are blanked as strings: look for the header name in the raw file.
    open(my $fh, '<', $file) or die "$file: $!";
    my $raw = do { local $/; <$fh> };
    close($fh);
    next unless $raw =~ /#\s*include\s*[<"]simdjson/ || $text =~ /\bsimdjson\b/;
    my @rules = (
        [qr/\bbit_cast\b/, 'a std::bit_cast of a handle'],
        [qr/\breinterpret_cast\b/, 'a reinterpret_cast of a handle'],
        [qr/\bunion\b/, 'a union over a handle'],
        [qr/(?:\.|->)\s*(?:tape|string_buf)\b/, "the document's tape"],
        [qr/\b(?:tape_ref|tape_type|JSON_VALUE_MASK|JSON_COUNT_MASK)\b/, "the tape's layout"],
        [qr/(?<![:\w])internal\s*::/, "simdjson's internal namespace"],
    );
    for my $rule (@rules) {
        my ($pattern, $what) = @$rule;
        while ($text =~ /$pattern/g) {
            printf "%s:%d: %s; use simdjson's public interface only\n", $file, line_at($text, $-[0]), $what;
            $found = 1;
        }
    }
}
exit $found;
