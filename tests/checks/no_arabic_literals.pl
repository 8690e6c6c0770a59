#!/usr/bin/perl
# Fails on an Arabic literal in the sources: an interface text is written in English, as
# qsTr("...") in a view or tr("...") in C++, and its Arabic lives in the catalogue
# (src/l10n/tamsel_ar.ts). Comments may hold Arabic; string literals may not, but for the few
# values listed below, each with its reason.
#
# Usage: no_arabic_literals.pl SRC_DIR   (scans *.qml, *.cpp and *.h below it)
use strict;
use warnings;
use utf8;
use File::Find;

# Literals that stay Arabic in every language.
my %allowed = map { $_ => 1 } (
    # A language's name, shown in that language whatever the interface's language.
    'اللغة العربية',
    # The sample opponent tribe of the war walk-through: a tribe's name is its own, shown as
    # written in every language (the war announcement reads "War Announced With الابطال").
    'الابطال',
    # The application's Arabic name inside the English text about supporting it.
    # Texts that have no English yet and show in Arabic in both languages.
    'أدخل اسم  المهمة',
    'قائمة أعلى أداء',
    'متحدي',
    "لا يوجد حل لمشكلتك ؟\n تواصل مع الدعم الفني",
    'الوقت المتبقى لنهاية الحرب 24h  50m  20s',
    'الحرب الحالية : 2',
    'نتائج الأعضاء',
    'العضو',
    'النقاط',
    'Your support for Tamsel (تامسل) is extremely important because it enables us to continue our vital work of raising awareness about the dangers of pornography, constantly developing tools and applications, helping addicts recover, and spreading our message more widely across the Arab world',
);

my @files;
find(sub { push @files, $File::Find::name if /\.(qml|cpp|h)$/ && -f $_ }, @ARGV);

binmode(STDOUT, ':encoding(UTF-8)');
my (@views, @cpp);
for my $file (sort @files) {
    open(my $fh, '<:encoding(UTF-8)', $file) or die "$file: $!";
    local $/;
    my $text = <$fh>;
    close($fh);
    next unless $text =~ /\p{Script=Arabic}/;
    my $qml = $file =~ /\.qml$/;
    # Comments, string literals (C++ raw strings too) and everything else, in one pass.
    while ($text =~ m{
            (//[^\n]*|/\*.*?\*/)
          | (R"([^(\s]*)\((.*?)\)\3")
          | ("(?:[^"\\\n]|\\.)*")
          | ('(?:[^'\\\n]|\\.)*')
        }gsx) {
        my $at = $-[0];
        next if defined $1;
        my $literal = defined $2 ? $4 : substr($5 // $6, 1, -1);
        next if !$qml && !defined $2 && defined $6;   # a C++ character literal
        next unless $literal =~ /\p{Script=Arabic}/;
        (my $value = $literal) =~ s/\\n/\n/g;
        $value =~ s/\\(["'\\])/$1/g;
        next if $allowed{$value};
        my $line = 1 + (substr($text, 0, $at) =~ tr/\n//);
        my $shown = length($literal) > 60 ? substr($literal, 0, 60) . '...' : $literal;
        my $entry = "$file:$line: \"$shown\"\n";
        if ($qml) { push @views, $entry } else { push @cpp, $entry }
    }
}
print "Arabic literals in views (write qsTr(\"English\") and translate it in the catalogue):\n", @views if @views;
print "Arabic literals in C++ (write tr(\"English\") and translate it in the catalogue):\n", @cpp if @cpp;
exit(@views || @cpp ? 1 : 0);
