#!/usr/bin/env bash
# Installs everything the build, the application and the tests need on Debian 12 (as root),
# then the local back end's npm packages. Safe to run again: it skips what is present.
set -euo pipefail
cd "$(dirname "$0")/.."

SUDO=""
if [ "$(id -u)" != "0" ]; then SUDO="sudo"; fi

mapfile -t packages < <(grep -v '^\s*#' scripts/deps-debian.txt | sed '/^\s*$/d')
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ! command -v node >/dev/null 2>&1; then missing+=(nodejs); fi
if ! command -v npm >/dev/null 2>&1; then missing+=(npm); fi
if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

if [ -f backend/package.json ]; then
  if [ ! -d backend/node_modules ] || [ backend/package-lock.json -nt backend/node_modules ]; then
    echo "setup: installing the local back end's packages"
    (cd backend && npm ci --no-audit --no-fund --loglevel=error)
  fi
fi
