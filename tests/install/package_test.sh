#!/bin/sh
# package_test.sh SOURCE SCRATCH: builds the Debian package from a copy of
# the source tree (`dpkg-buildpackage -us -uc -b`, its own tests left out),
# checks it with lintian (no error, and no warning beyond those the
# overrides explain), unpacks it into a scratch root and runs the installed
# program from there.
set -eu
source=$1
scratch=$2
. "$(dirname -- "$0")/installed_checks.sh"
rm -rf -- "$scratch"
fresh_copy "$source" "$scratch/sunaro"

cd -- "$scratch/sunaro"
DEB_BUILD_OPTIONS=nocheck dpkg-buildpackage -us -uc -b >"$scratch/build.log" 2>&1 ||
    fail "dpkg-buildpackage: $(tail -30 "$scratch/build.log")"
cd -- "$scratch"
set -- sunaro_*.deb
[ -f "$1" ] || fail "no sunaro_*.deb was built"
deb=$1

lintian --fail-on error,warning --display-info "$deb" >lintian.log 2>&1 ||
    fail "lintian: $(cat lintian.log)"
cat lintian.log

dpkg -x "$deb" root
check_installed_tree "$scratch/root/usr"
[ -f root/usr/share/doc/sunaro/copyright ] || fail "no copyright file"
check_installed_commands "$scratch/root/usr/bin" "$scratch"
echo "package test passed"
