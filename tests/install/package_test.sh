#!/bin/sh
# package_test.sh SOURCE SCRATCH: builds the Debian source and binary
# packages from a copy of the source tree (`dpkg-buildpackage -us -uc`, the
# package's own tests left out), checks the .dsc, the .deb, the .changes and
# the .buildinfo with lintian --pedantic (any warning or error fails),
# checks the package's relations, unpacks the .deb into a scratch root and
# runs the installed program from there: the install checks, then the
# package's autopkgtest (debian/tests/installed-commands) on that root.
set -eu
source=$1
scratch=$2
. "$(dirname -- "$0")/installed_checks.sh"
rm -rf -- "$scratch"
fresh_copy "$source" "$scratch/sunaro"

cd -- "$scratch/sunaro"
DEB_BUILD_OPTIONS=nocheck dpkg-buildpackage -us -uc >"$scratch/build.log" 2>&1 ||
    fail "dpkg-buildpackage: $(tail -30 "$scratch/build.log")"
cd -- "$scratch"
set -- sunaro_*.deb
[ -f "$1" ] || fail "no sunaro_*.deb was built"
deb=$1
# The program's symbols went into their own package, not away.
set -- sunaro-dbgsym_*.deb
[ -f "$1" ] && dpkg-deb -c "$1" | grep -q '/usr/lib/debug/' || fail "no sunaro-dbgsym package with the symbols"
set -- sunaro_*_source.changes sunaro_*.changes
changes=
for c in "$@"; do [ -f "$c" ] && changes=$c; done
[ -n "$changes" ] || fail "no .changes was written"
grep -q '\.dsc$' "$changes" && grep -q '\.buildinfo$' "$changes" || fail "$changes lacks the .dsc or the .buildinfo"

# lintian reads the .changes and every file it names; "running with root
# privileges" is its note about the build machine, not the package.
lintian --pedantic --display-info --fail-on error,warning "$changes" >lintian.log 2>&1 ||
    fail "lintian: $(grep -v 'root privileges' lintian.log)"
grep -v 'root privileges' lintian.log || true

# Built-Using names the source packages the data was built from, Suggests
# what the tools read by default.
fields=$(dpkg-deb -f "$deb" Built-Using Suggests)
for p in edict xfonts-shinonome xfonts-75dpi xfonts-100dpi; do
    printf '%s\n' "$fields" | grep -Eq "^Built-Using:.*(^| )$p \(= [^)]+\)" || fail "Built-Using lacks $p: $fields"
done
printf '%s\n' "$fields" | grep -Eq '^Suggests: edict, xfonts-shinonome$' || fail "Suggests: $fields"

dpkg -x "$deb" root
check_installed_tree "$scratch/root/usr" /usr
[ -f root/usr/share/doc/sunaro/copyright ] || fail "no copyright file"
[ -f root/usr/share/doc/sunaro/README.Debian ] || [ -f root/usr/share/doc/sunaro/README.Debian.gz ] ||
    fail "no README.Debian"
check_installed_commands "$scratch/root/usr/bin" "$scratch"
mkdir -p autopkgtest
AUTOPKGTEST_TMP=$scratch/autopkgtest SUNARO_TEST_ROOT=$scratch/root \
    sh "$scratch/sunaro/debian/tests/installed-commands" >autopkgtest.log 2>&1 ||
    fail "debian/tests/installed-commands: $(cat autopkgtest.log)"
echo "package test passed"
