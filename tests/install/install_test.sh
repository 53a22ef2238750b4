#!/bin/sh
# install_test.sh BUILD SCRATCH: installs BUILD into SCRATCH/prefix, checks
# what is there and uses the installed commands as a new user would; then
# the uninstall target takes every file away again. Then the same into a
# user's own ~/.local, where a dictionary of the user's own already lies in
# the data folder: its bytes are the same after the install and after the
# uninstall, the installed command reads it, and the uninstall leaves it
# alone with its folders.
set -eu
build=$1
scratch=$2
. "$(dirname -- "$0")/installed_checks.sh"
rm -rf -- "$scratch"
mkdir -p -- "$scratch"

cmake --install "$build" --prefix "$scratch/prefix" >/dev/null
check_installed_tree "$scratch/prefix"
for binary in libexec/sunaro/sunaro bin/sunaro-dict bin/sunaro-mkfont; do
    ! readelf -S "$scratch/prefix/$binary" | grep -q '\.symtab' || fail "$binary is installed with its symbols"
done
[ -f "$scratch/prefix/share/doc/sunaro/LICENSE" ] || fail "LICENSE is not installed"
check_installed_commands "$scratch/prefix/bin" "$scratch"

cmake --build "$build" --target uninstall >/dev/null
left=$(find "$scratch/prefix" -type f)
[ -z "$left" ] || fail "the uninstall left $left"

user=$scratch/user
own=$user/.local/share/sunaro/own/sunaro.snr
mkdir -p -- "$(dirname -- "$own")"
printf 'a [a] /the first letter/\n' >"$own"
sum=$(md5sum <"$own")
cmake --install "$build" --prefix "$user/.local" >/dev/null
[ "$(md5sum <"$own")" = "$sum" ] || fail "the install changed the user's own $own"
check_installed_tree "$user/.local"
(
    cd -- "$scratch"
    HOME=$user "$user/.local/bin/sunaro" --snapshot own.png 2>err || fail "sunaro --snapshot: $(cat err)"
    HOME=$scratch/nobody "$user/.local/bin/sunaro" --snapshot installed.png 2>err || fail "sunaro --snapshot: $(cat err)"
    ! cmp -s own.png installed.png || fail "the installed sunaro did not read the user's own $own"
)
cmake --build "$build" --target uninstall >/dev/null
[ "$(md5sum <"$own")" = "$sum" ] || fail "the uninstall changed the user's own $own"
left=$(find "$user/.local" -type f)
[ "$left" = "$own" ] || fail "the uninstall left $left beside the user's own file"
echo "install test passed"
