#!/usr/bin/env bash
# Builds the Debian package from the build tree, unpacks it into a scratch
# root and checks that everything lies where the desktop looks for it, that
# the package declares what Kestrine needs at run time, that its manual page
# and changelog keep up with the program, and that lintian finds nothing.
#   package.sh BUILD_DIR APP_ID VERSION SHIPPED
# SHIPPED is 1 for a build that packages are made from (optimised, without
# sanitizers), whose program must carry Debian's hardening.
set -euo pipefail
build=$1 id=$2 version=$3 shipped=${4:-1}
scratch=$(mktemp -d "${TMPDIR:-/tmp}/kestrine-deb.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() {
    echo "FAILED: $*" >&2
    failures=$((failures + 1))
}

if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/out" >"$scratch/cpack.log" 2>&1; then
    cat "$scratch/cpack.log" >&2
    echo "FAILED: cpack" >&2
    exit 1
fi
debs=("$scratch"/out/*.deb)
if [[ ${#debs[@]} -ne 1 || ! -f ${debs[0]} ]]; then
    echo "FAILED: cpack made ${#debs[@]} packages: ${debs[*]}" >&2
    exit 1
fi
deb=${debs[0]}
[[ $(basename "$deb") == "kestrine_${version}_$(dpkg --print-architecture).deb" ]] ||
    fail "package file name $(basename "$deb")"

root=$scratch/root
dpkg -x "$deb" "$root"
expected=(
    usr/bin/kestrine
    "usr/share/applications/$id.desktop"
    "usr/share/metainfo/$id.metainfo.xml"
    "usr/share/icons/hicolor/scalable/apps/$id.svg"
    "usr/share/icons/hicolor/symbolic/apps/$id-symbolic.svg"
    usr/share/kestrine/kestrine.wav
    usr/share/doc/kestrine/copyright
    usr/share/doc/kestrine/changelog.gz
    usr/share/man/man1/kestrine.1.gz
)
# The sound player, a private module in the library folder's kestrine/.
module=$(cd "$root" && find usr/lib -name libkestrine_sound.so 2>/dev/null | head -n1)
[[ $module =~ ^usr/lib/([a-z0-9_-]+/)?kestrine/libkestrine_sound\.so$ ]] ||
    fail "the sound module is not in the library folder's kestrine/: ${module:-missing}"
expected+=("$module")
# The translations the build made, every one of them.
for qm in "$build"/translations/*.qm; do
    expected+=("usr/share/kestrine/translations/$(basename "$qm")")
done
[[ -f $build/translations/kestrine_de.qm ]] || fail "the build made no German translation"
for size in 16 22 24 32 48 64 128 256; do
    expected+=("usr/share/icons/hicolor/${size}x${size}/apps/$id.png")
done
for f in "${expected[@]}"; do
    [[ -f $root/$f ]] || fail "missing /$f"
done
[[ -x $root/usr/bin/kestrine ]] || fail "/usr/bin/kestrine is not executable"
# Only the program and its data: no tests, benchmarks or build tools.
extra=$(cd "$root" && find . -type f | sed 's|^\./||' | sort |
    comm -23 - <(printf '%s\n' "${expected[@]}" | sort))
[[ -z $extra ]] || fail "files that do not belong in the package:"$'\n'"$extra"
cmp -s "$build/kestrine.wav" "$root/usr/share/kestrine/kestrine.wav" ||
    fail "the packaged chime differs from the built one"
for qm in "$build"/translations/*.qm; do
    cmp -s "$qm" "$root/usr/share/kestrine/translations/$(basename "$qm")" ||
        fail "the packaged $(basename "$qm") differs from the built one"
done
# The program finds its translations in the installed tree, beside its own
# folder, wherever that tree lies.
help=$(LANGUAGE=de LC_ALL=C.UTF-8 "$root/usr/bin/kestrine" --help 2>&1 | head -1)
[[ $help == "Aufruf: kestrine"* ]] ||
    fail "the packaged program does not speak German with LANGUAGE=de: $help"
for size in 16 256; do
    png=$root/usr/share/icons/hicolor/${size}x${size}/apps/$id.png
    [[ $(identify -format '%wx%h' "$png" 2>/dev/null) == "${size}x${size}" ]] ||
        fail "$png is not a ${size}x${size} picture"
done

# The manual page renders without a warning, names the version, and
# describes every option --help lists.
manpage=$root/usr/share/man/man1/kestrine.1.gz
if [[ -f $manpage ]]; then
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$manpage" 2>&1 >/dev/null) ||
        fail "man cannot render kestrine.1"
    [[ -z $warnings ]] || fail "kestrine.1 renders with warnings:"$'\n'"$warnings"
    source_text=$(zcat "$manpage" | sed 's/\\-/-/g')
    grep -q "^\.TH KESTRINE 1 .*\"Kestrine $version\"" <<<"$source_text" ||
        fail "kestrine.1 does not name version $version: $(grep '^\.TH' <<<"$source_text")"
    options=$("$build/kestrine" --help | grep -o -- '--[a-z][a-z-]*' | sort -u)
    [[ -n $options ]] || fail "kestrine --help lists no options"
    for option in $options; do
        grep -q -- "$option" <<<"$source_text" || fail "kestrine.1 does not describe $option"
    done
fi
changelog=$root/usr/share/doc/kestrine/changelog.gz
if [[ -f $changelog ]]; then
    zcat "$changelog" >"$scratch/changelog"
    [[ $(dpkg-parsechangelog -l "$scratch/changelog" -S Version) == "$version" ]] ||
        fail "the changelog's latest entry is not version $version"
fi

# What Debian's own checker says: nothing, not even for information. A build
# no package is made from (Debug, sanitizers) lacks the optimised build's
# fortified calls; only that is let pass there.
suppress=()
((shipped)) || suppress=(--suppress-tags hardening-no-fortify-functions)
lintian_status=0
lintian -I --pedantic --fail-on error,warning,info "${suppress[@]}" "$deb" \
    >"$scratch/lintian.log" 2>&1 || lintian_status=$?
report=$(grep -v '^running with root privileges' "$scratch/lintian.log" || true)
if ((lintian_status)); then
    fail "lintian (status $lintian_status):"$'\n'"$report"
elif [[ -n $report ]]; then
    echo "lintian, pedantic only:"$'\n'"$report"
fi

info=$(dpkg-deb -I "$deb")
field() { sed -n "s/^ $1: //p" <<<"$info"; }
[[ $(field Package) == kestrine ]] || fail "Package: $(field Package)"
[[ $(field Version) == "$version" ]] || fail "Version: $(field Version)"
[[ $(field Section) == utils ]] || fail "Section: $(field Section)"
[[ -n $(field Maintainer) ]] || fail "no Maintainer"
[[ -n $(field Homepage) ]] || fail "no Homepage"
[[ $info == *" Description: "*$'\n'"  "* ]] || fail "no long description"
depends=$(field Depends)
# Whether the relation list holds the package, alone or as an alternative.
has() { tr ',|' '\n\n' <<<"$1" | sed 's/(.*//; s/^ *//; s/ *$//' | grep -qxF "$2"; }
# The Qt libraries and the C++ runtime; libqt6gui6 and libqt6svg6 also carry
# the plugins Qt loads at run time (the xcb platform, the SVG icons).
for pkg in libqt6core6 libqt6gui6 libqt6widgets6 libqt6multimedia6 libqt6dbus6 libqt6svg6 \
    libstdc++6; do
    has "$depends" "$pkg" || fail "Depends lacks $pkg: $depends"
done
for pkg in fonts-dseg pipewire-pulse pulseaudio xdg-utils qt6-translations-l10n; do
    has "$(field Recommends)" "$pkg" || fail "Recommends lacks $pkg: $(field Recommends)"
done

if ((failures)); then
    echo "$info" >&2
    exit 1
fi
echo "ok: $(basename "$deb")"
