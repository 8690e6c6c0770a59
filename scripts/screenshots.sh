#!/usr/bin/env bash
# Redraws the README's pictures in docs/screenshots/: the onboarding, home, counter,
# journey, forum feed, tribe room, audio player and PDF reader pages in Arabic and English,
# light and dark (the page renderer, tests/tools/render_pages, with its sample answers; the
# tribe room connects to the back end's chat server, which the renderer starts; the player
# and the reader open the renderer's own sample recording and book), and three home-screen widgets
# (HaloTallyExtension --render). Phone size, scale 1, stored as 256-colour PNG files
# (pngquant, from Debian's package of that name; without it the files stay full colour).
#
#   bash scripts/screenshots.sh
#
# Builds the two programs in build/ (TAMSEL_BUILD_DIR) first, and installs the back end's
# packages when they are missing; runs under Xvfb without a display.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD="${TAMSEL_BUILD_DIR:-build}"
OUT=docs/screenshots

if [ -z "${DISPLAY:-}" ]; then
  if [ ! -d backend/node_modules/socket.io ]; then
    (cd backend && npm ci --no-audit --no-fund --loglevel=error)
  fi
  cmake --build "$BUILD" -j "${TAMSEL_BUILD_JOBS:-3}" --target render_pages HaloTallyExtension
  exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$@"
fi

WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
mkdir -p "$OUT"
rm -f "$OUT"/*.png

# keep FROM TO: stores a picture, in 256 colours when pngquant is there.
keep() {
  if command -v pngquant >/dev/null; then
    pngquant --force --strip --speed 1 --output "$2" 256 -- "$1"
  else
    cp "$1" "$2"
  fi
}

# Pages: OUT/<page>-<lang>-<theme>.png.
# One run per language, so that each column starts from the same state with the same sample
# member (a holder that asks again on a language change would still be loading otherwise).
for lang in ar en; do
  "$BUILD/bin/render_pages" "$WORK" --size 360x690 --settle 1500 --lang "$lang" --scenario content \
    --route /onboarding --route /app-layout --route /journey-map
  "$BUILD/bin/render_pages" "$WORK" --size 360x690 --settle 1500 --lang "$lang" --scenario counter --route /app-layout
  # The feed drawn dark right after light was now and then the light page under a shade.
  for theme in light dark; do
    "$BUILD/bin/render_pages" "$WORK" --size 360x690 --settle 1500 --lang "$lang" --theme "$theme" --scenario feed --route /forum
  done
  # The tribe room connected to the back end's chat server, as a member sees it; one theme a
  # run, as the feed.
  for theme in light dark; do
    "$BUILD/bin/render_pages" "$WORK" --size 360x690 --settle 3000 --lang "$lang" --theme "$theme" --scenario content \
      --chat-server --route /single-tribe
  done
  "$BUILD/bin/render_pages" "$WORK" --size 360x690 --settle 3000 --lang "$lang" --scenario content --sample-media \
    --route /records-player --route /single-book
done
for lang in ar en; do
  for theme in light dark; do
    for pair in onboarding:onboarding app-layout:home app-layout-counter:counter journey-map:journey forum-feed:forum \
                single-tribe:tribe-room records-player:audio-player single-book:pdf-reader; do
      keep "$WORK/360x690/${pair%%:*}-$lang-$theme.png" "$OUT/${pair##*:}-$lang-$theme.png"
    done
  done
done

# Widgets: a counter at 47 days and a tip of the day, in each language and theme.
for lang in ar en; do
  if [ "$lang" = ar ]; then
    tip='تنفّس بعمق عشر مرات قبل أن تقرّر.'; direction=--rtl
  else
    tip='Take ten deep breaths before you decide.'; direction=--ltr
  fi
  printf '{"counter": 47, "timer": 0, "darkMode": false, "dailyInfo": "%s"}' "$tip" >"$WORK/store-$lang.json"
  for theme in light dark; do
    for kind in HaloTally:medium CircularProgressCounter:medium DailyInfoWidget:large; do
      "$BUILD/bin/HaloTallyExtension" --render "${kind%%:*}" --family "${kind##*:}" --store "$WORK/store-$lang.json" \
        --scale 1 "--$theme" "$direction" --out "$WORK/widget.png"
      keep "$WORK/widget.png" "$OUT/widget-${kind%%:*}-$lang-$theme.png"
    done
  done
done
du -ch "$OUT"/*.png | tail -1
