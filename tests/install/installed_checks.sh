# Checks shared by the install tests, sourced by them: what an install put
# under a prefix, and the installed commands used as a new user would use
# them. Each check stops the test with "FAIL: ..." on the first fault.

# The source tree these checks belong to (they are sourced from tests/install).
source_tree=$(cd -- "$(dirname -- "$0")/../.." && pwd)

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# fresh_copy SOURCE DEST: an empty DEST holding the source tree without its
# build folders, as a fresh clone would be.
fresh_copy() {
    rm -rf -- "$2"
    mkdir -p -- "$2"
    tar -C "$1" --exclude='./build*' --exclude=./.git --exclude='./obj-*' -cf - . | tar -C "$2" -xf -
}

# A file of the install, or its compressed form (Debian compresses
# documentation and man pages).
present() {
    [ -f "$1" ] || [ -f "$1.gz" ] || fail "${1#"$prefix"/} is not installed"
}

# The width and height of a PNG, from its IHDR chunk.
png_size() {
    od -An -tu1 -j16 -N8 "$1" | awk '{ print $3 * 256 + $4 "x" $7 * 256 + $8 }'
}

# check_installed_tree PREFIX [INSTALLED]: every file in place, the desktop
# entry (naming INSTALLED/bin/sunaro, the prefix the files will be used
# under: PREFIX itself unless told), the metainfo and the man pages valid.
check_installed_tree() {
    prefix=$1
    installed=${2:-$1}
    data_folder=$installed/share/sunaro
    for f in bin/sunaro bin/sunaro-dict bin/sunaro-mkfont libexec/sunaro/sunaro; do
        [ -x "$prefix/$f" ] || fail "$f is not installed as a program"
    done
    for f in sunaro/sunaro.snr sunaro/sunaro.snr.NOTICE sunaro/lujis16.fnt sunaro/Sunaro.hlp \
        doc/sunaro/README.md doc/sunaro/NOTICE applications/sunaro.desktop \
        metainfo/example.sunaro.Sunaro.metainfo.xml; do
        present "$prefix/share/$f"
    done
    for level in n5 n4 n3 n2 n1; do
        present "$prefix/share/sunaro/levels/$level/sunaro.snr"
        present "$prefix/share/sunaro/levels/$level/sunaro.snr.NOTICE"
    done
    for size in 16 22 24 32 48 64 128 256; do
        png="$prefix/share/icons/hicolor/${size}x$size/apps/sunaro.png"
        present "$png"
        [ "$(png_size "$png")" = "${size}x$size" ] || fail "the ${size}px icon is $(png_size "$png")"
    done
    desktop-file-validate "$prefix/share/applications/sunaro.desktop" || fail "desktop-file-validate"
    grep -qx "Exec=$installed/bin/sunaro" "$prefix/share/applications/sunaro.desktop" ||
        fail "the menu entry does not start $installed/bin/sunaro: $(grep Exec "$prefix"/share/applications/*)"
    appstreamcli validate --no-net "$prefix/share/metainfo/example.sunaro.Sunaro.metainfo.xml" >/dev/null ||
        fail "appstreamcli validate: $(appstreamcli validate --no-net "$prefix"/share/metainfo/*.xml)"
    # The release's version and date, as the changelog has them, in the man
    # pages and the AppStream release.
    changelog=$source_tree/debian/changelog
    version=$(sed -n '1s/^sunaro (\([^)-]*\).*/\1/p' "$changelog")
    date=$(LC_ALL=C date -d "$(sed -n 's/^ -- .*>  [A-Z][a-z]*, \(.*\) [0-9:]* [-+][0-9]*$/\1/p;T;q' "$changelog")" +%F)
    grep -q "<release version=\"$version\" date=\"$date\"/>" "$prefix"/share/metainfo/*.xml ||
        fail "the AppStream release is not $version of $date: $(grep '<release ' "$prefix"/share/metainfo/*.xml)"
    for page in sunaro sunaro-dict sunaro-mkfont; do
        man_page="$prefix/share/man/man1/$page.1"
        [ -f "$man_page" ] || man_page="$man_page.gz"
        [ -f "$man_page" ] || fail "the man page $page(1) is not installed"
        th=$(gzip -dcf "$man_page" | head -1)
        case $th in *" 1 $date \"Sunaro $version\" "*) ;; *) fail "$page(1) is not dated $date for $version: $th" ;; esac
        # As lintian reads them: any warning of groff is a fault.
        warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 \
            man --warnings -E UTF-8 -l -Tutf8 -Z "$man_page" 2>&1 >/dev/null)
        [ -z "$warnings" ] || fail "man --warnings $page(1): $warnings"
        ! gzip -dcf "$man_page" | grep -q '@[A-Z_]*@' || fail "$page(1) keeps a placeholder"
    done
    # sunaro(1) names the data folder of this install.
    man_page=$prefix/share/man/man1/sunaro.1
    [ -f "$man_page" ] || man_page="$man_page.gz"
    shown=$(gzip -dcf "$man_page" | sed 's/\\://g')
    printf '%s\n' "$shown" | grep -q "$data_folder/levels/n5" || fail "sunaro(1) does not name $data_folder"
    for other in /usr/share/sunaro /usr/local/share/sunaro; do
        [ "$other" = "$data_folder" ] || ! printf '%s\n' "$shown" | grep -q "$other" ||
            fail "sunaro(1) names $other, not $data_folder"
    done
}

# check_installed_commands BINDIR SCRATCH: the installed commands, run with
# a fresh HOME from a working folder of the user's.
check_installed_commands() {
    bin=$1
    home=$2/home
    work=$2/work
    rm -rf -- "$home" "$work"
    mkdir -p -- "$home" "$work"
    unset XDG_DATA_HOME XDG_CONFIG_HOME SUNARO_WINDIR DISPLAY WAYLAND_DISPLAY
    export HOME="$home"
    # Every snapshot the same word, so that pictures tell dictionaries apart.
    export SUNARO_TEST_CLOCK_START=0
    cd -- "$work"

    # --help, --version and a refused option: one line for the refusal,
    # and no file made anywhere.
    for command in sunaro sunaro-dict sunaro-mkfont; do
        "$bin/$command" --help | grep -q "usage: $command" || fail "$command --help"
        [ "$("$bin/$command" --version | cut -d' ' -f1)" = "$command" ] || fail "$command --version"
        if "$bin/$command" --bogus >out 2>err; then fail "$command --bogus succeeded"; fi
        [ "$(wc -l <err)" -eq 1 ] && grep -q -- "'--bogus'" err && grep -q -- "--help" err ||
            fail "$command --bogus: $(cat err)"
        rm -f out err
    done
    made=$(find "$home" "$work" -mindepth 1)
    [ -z "$made" ] || fail "--help, --version or --bogus made files: $made"

    # A snapshot from the installed data, written where the user is.
    "$bin/sunaro" --snapshot installed.png 2>err || fail "sunaro --snapshot: $(cat err)"
    [ -f installed.png ] || fail "the snapshot is not in the caller's folder"
    ! grep -q "no readable" err || fail "data missing: $(cat err)"
    [ -f "$home/.config/sunaro/sunaro.ini" ] || fail "no settings file was made"
    [ ! -e "$home/.local" ] || fail "files were put in the data folder: $(find "$home/.local")"

    # A level's folder holds a dictionary the popup shows.
    installed=$(dirname "$bin")
    "$installed/libexec/sunaro/sunaro" --snapshot n5.png --start-folder "$installed/share/sunaro/levels/n5" 2>err ||
        fail "sunaro --snapshot of N5: $(cat err)"
    ! grep -q "no readable\|no popup" err || fail "the N5 dictionary: $(cat err)"
    rm -f n5.png

    # A dictionary of the user's own in the data folder wins. Its one line
    # is the word of every popup, so each snapshot from it is the same
    # picture (the installed dictionary's word changes from run to run).
    mkdir -p -- "$home/.local/share/sunaro/own"
    printf 'a [a] /the first letter/\n' >"$home/.local/share/sunaro/own/sunaro.snr"
    "$bin/sunaro" --snapshot own.png 2>err || fail "sunaro --snapshot with the user's dictionary: $(cat err)"
    ! cmp -s installed.png own.png || fail "the user's own sunaro.snr was not read"

    # A relative XDG_DATA_HOME or XDG_CONFIG_HOME is ignored.
    mkdir -p relative/sunaro/own
    mv -- "$home/.local/share/sunaro/own/sunaro.snr" relative/sunaro/own/
    XDG_DATA_HOME=relative XDG_CONFIG_HOME=config "$bin/sunaro" --snapshot relative.png 2>err ||
        fail "sunaro --snapshot with relative XDG folders: $(cat err)"
    ! cmp -s own.png relative.png || fail "a relative XDG_DATA_HOME was used"
    [ ! -e config ] || fail "a relative XDG_CONFIG_HOME was used"
    cd - >/dev/null
}
