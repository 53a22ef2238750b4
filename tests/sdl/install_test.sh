#!/bin/sh
# install_test.sh BUILD SCRATCH FILE...: installs BUILD into SCRATCH/prefix,
# checks that every FILE (relative to the prefix) is there, then runs the
# launcher with a fake HOME and a stand-in program: the defaults it lacks
# are copied into the data folder, the user's own files are kept, and the
# program starts there with its arguments.
set -eu
build=$1
scratch=$2
shift 2
prefix="$scratch/prefix"
rm -rf -- "$scratch"
mkdir -p -- "$scratch"
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null
for f in "$@"; do [ -f "$prefix/$f" ] || fail "$f is not installed"; done
[ -x "$prefix/bin/sunaro" ] || fail "bin/sunaro is not executable"
grep -qx 'Exec=sunaro' "$prefix/share/applications/sunaro.desktop" || fail "desktop entry: Exec"
grep -qx 'Icon=sunaro' "$prefix/share/applications/sunaro.desktop" || fail "desktop entry: Icon"
grep -qx 'Categories=Education;Languages;' "$prefix/share/applications/sunaro.desktop" || fail "desktop entry: Categories"
png="$prefix/share/icons/hicolor/32x32/apps/sunaro.png"
if [ -f "$png" ]; then
    # The PNG signature, then IHDR with a width and height of 32.
    [ "$(od -An -tx1 -j16 -N8 "$png" | tr -d ' \n')" = 0000002000000020 ] || fail "the icon is not 32x32"
fi

# The defaults the launcher copies, made up where this build has none.
mkdir -p -- "$prefix/share/sunaro" "$prefix/lib/sunaro"
for name in sunaro.snr sunaro.snr.NOTICE lujis16.fnt; do
    [ -f "$prefix/share/sunaro/$name" ] || echo "default $name" >"$prefix/share/sunaro/$name"
done
cat >"$prefix/lib/sunaro/sunaro" <<'STUB'
#!/bin/sh
pwd >started-in
for a in "$@"; do echo "$a"; done >arguments
STUB
chmod +x "$prefix/lib/sunaro/sunaro"

# A user with a dictionary of their own and no glyph file yet.
home="$scratch/home"
data="$home/.local/share/sunaro"
mkdir -p -- "$data"
echo "mine" >"$data/sunaro.snr"
(cd / && env -u XDG_DATA_HOME HOME="$home" "$prefix/bin/sunaro" "two words" --x)
[ "$(cat "$data/sunaro.snr")" = mine ] || fail "the user's sunaro.snr was replaced"
cmp -s "$prefix/share/sunaro/lujis16.fnt" "$data/lujis16.fnt" || fail "lujis16.fnt was not copied"
cmp -s "$prefix/share/sunaro/sunaro.snr.NOTICE" "$data/sunaro.snr.NOTICE" || fail "the notice was not copied"
[ "$(cat "$data/started-in")" = "$(cd "$data" && pwd)" ] || fail "the program did not start in the data folder"
[ "$(cat "$data/arguments")" = "two words
--x" ] || fail "the arguments did not reach the program"
ls -a "$data" | grep -q partial && fail "a partial copy was left behind"

# XDG_DATA_HOME wins when it is an absolute path; through a link to bin/sunaro.
xdg="$scratch/xdg"
ln -s "$prefix/bin/sunaro" "$scratch/sunaro-link"
HOME="$home" XDG_DATA_HOME="$xdg" "$scratch/sunaro-link"
cmp -s "$prefix/share/sunaro/sunaro.snr" "$xdg/sunaro/sunaro.snr" || fail "XDG_DATA_HOME was not used"
echo "install test passed"
