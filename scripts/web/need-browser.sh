#!/usr/bin/env bash
# What the page's tests, its benchmark and its screenshot run on: Debian's
# chromium and firefox-esr, python3 for the static server, and puppeteer-core
# installed into tests/web/ from its lock file (again whenever the lock file
# has changed).
set -euo pipefail
cd "$(dirname "$0")/../.."
scripts/need_packages.sh chromium firefox-esr python3
# A node from elsewhere (such as NodeSource's) brings its own npm, and
# conflicts with Debian's.
command -v npm >/dev/null || scripts/need_packages.sh npm
installed=tests/web/node_modules/.installed-lock.json
if ! cmp -s tests/web/package-lock.json "$installed"; then
    (cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
    cp tests/web/package-lock.json "$installed"
fi
