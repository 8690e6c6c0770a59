#!/usr/bin/perl
# Fails on a field of a JSON answer or record read straight off the object in a wire model (the
# files below a data/models or core/models folder), such as
# `json.value(QLatin1String("id")).toInt()` or `object["title"].toString()`: a model reads its
# fields with the json:: readers (core/utilities/json_fields.h and json_lists.h), which say
# what a value of another type reads as. A read of a value that is not JSON (a QVariantMap,
# QVariantHash, QSettings, QSqlQuery or QSqlRecord declared in the same file, or a
# `.toMap()`) is left alone.
#
# Usage: no_direct_json_reads.pl DIR...   (scans the models' *.cpp and *.h below each DIR)
use strict;
use warnings;
use FindBin;
use lib $FindBin::Bin;
use CppSource qw(cpp_files code_of line_at);

my %instead = (
    toString => 'json::optString or json::stringOr (json::looseText where another type reads as empty)',
    toInt => 'json::optInt or json::intOr (json::looseInt where another type reads as the fallback)',
    toInteger => 'json::optInt (json::looseInteger where another type reads as the fallback)',
    toLongLong => 'json::optInt (json::looseInteger where another type reads as the fallback)',
    toBool => 'json::optBool or json::boolOr (json::looseBool where another type reads as the fallback)',
    toDouble => 'json::looseNumber',
    toObject => 'json::optObject or json::optModel (json::looseObject where another type reads as empty)',
    toArray => 'json::objectList or json::textList (json::looseArray where another type reads as empty)',
);

# Balanced parentheses.
my $parens;
$parens = qr/\((?:[^()]++|(??{ $parens }))*\)/;
# A key as the code names one (its text is blanked): a literal, alone or wrapped.
my $key = qr/\(\s*(?:(?:QStringLiteral|QLatin1String|QLatin1StringView|QString)\s*$parens|u?\s+)\s*\)/;
my $bracketKey = qr/\[\s*(?:(?:QStringLiteral|QLatin1String|QLatin1StringView|QString)\s*$parens|u?\s+)\s*\]/;
my $notJsonType = qr/\b(?:QVariantMap|QVariantHash|QMap\s*<\s*QString\s*,\s*QVariant\s*>|QSettings|QSqlQuery|QSqlRecord|QUrlQuery)\b/;

# Calls that give a value that is not JSON.
my %notJsonCall = map { $_ => 1 } qw(toMap toHash stateData data);

my $found = 0;
for my $file (grep { m{/(?:data|core)/models/} } cpp_files(@ARGV)) {
    my $text = code_of($file);
    my %notJson;
    while ($text =~ /$notJsonType\s*(?:const\s*)?[&*]?\s*(\w+)/g) {
        $notJson{$1} = 1;
    }
    while ($text =~ /(\w+)?(\s*$parens\s*)?\.\s*value\s*$key\s*\.\s*(to[A-Z]\w*)\s*\(|(\w+)?\s*$bracketKey\s*\.\s*(to[A-Z]\w*)\s*\(/g) {
        my ($receiver, $call, $conversion) = defined $3 ? ($1, $2, $3) : ($4, undef, $5);
        my $at = $-[0];
        my $use = $instead{$conversion};
        next unless defined $use; # toVariant, toMap, ...: the value kept whole
        next if defined $receiver && !defined $call && $notJson{$receiver};
        next if defined $receiver && defined $call && $notJsonCall{$receiver};
        printf "%s:%d: a JSON field read with .%s(); read it with %s (core/utilities/json_fields.h)\n",
            $file, line_at($text, $at), $conversion, $use;
        $found = 1;
    }
}
exit $found;
