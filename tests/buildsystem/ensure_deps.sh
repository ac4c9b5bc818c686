#!/usr/bin/env bash
# scripts/ensure-deps.sh against a packages.txt of its own, with stand-ins for
# dpkg-query (what is installed), id (root or not), sudo and apt-get (which
# note what they were asked): each case names groups and says what apt-get
# must be asked to install, or what the script must say instead.
#   ensure_deps.sh SOURCE_DIR
set -uo pipefail
source=$1
scratch=$(mktemp -d "${TMPDIR:-/tmp}/kestrine-deps.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/tree/scripts" "$scratch/bin"
cp "$source/scripts/ensure-deps.sh" "$scratch/tree/scripts/"
cat >"$scratch/tree/packages.txt" <<'LIST'
# a comment before any group
[alpha]
# a comment inside a group
a1
shared   # a remark after the name

[beta]
  shared
b1
[empty]
# nothing but a comment
LIST
cat >"$scratch/bin/dpkg-query" <<'SH'
#!/bin/sh
# dpkg-query -W -f=... NAME
for name; do :; done
grep -qxF "$name" "$FAKE_INSTALLED" && printf 'install ok installed' && exit 0
exit 1
SH
cat >"$scratch/bin/id" <<'SH'
#!/bin/sh
echo "$FAKE_UID"
SH
cat >"$scratch/bin/apt-get" <<'SH'
#!/bin/sh
echo "${FAKE_VIA_SUDO:+sudo }$*" >>"$FAKE_APT_LOG"
SH
cat >"$scratch/bin/sudo" <<'SH'
#!/bin/sh
[ "$FAKE_SUDO" = 1 ] || exit 1
[ "$1" = -n ] && shift
while [ "${1#*=}" != "$1" ]; do export "$1"; shift; done
FAKE_VIA_SUDO=1 exec "$@"
SH
chmod +x "$scratch/bin/"*

failures=0
# case name | groups | installed | uid | sudo works | exit status | apt-get log | in stderr
cases=(
    "one group as root|alpha||0|0|0|update -q;install -y -q --no-install-recommends a1 shared|"
    "a name two groups share is asked once|alpha beta||0|0|0|update -q;install -y -q --no-install-recommends a1 shared b1|"
    "only the missing names|beta|shared|0|0|0|update -q;install -y -q --no-install-recommends b1|"
    "nothing missing, no apt-get|alpha beta|a1 shared b1|0|0|0||"
    "a group of comments only|empty||0|0|0||"
    "through sudo|alpha||1000|1|0|sudo update -q;sudo install -y -q --no-install-recommends a1 shared|"
    "neither root nor sudo: the command to run|beta||1000|0|1||sudo apt-get install -y shared b1"
    "an unknown group|alpha gamma||0|0|2||no group [gamma]"
    "no group at all|||0|0|2||usage:"
)
for entry in "${cases[@]}"; do
    IFS='|' read -r name groups installed uid sudo status apt stderr_has <<<"$entry"
    : >"$scratch/apt.log"
    tr ' ' '\n' <<<"$installed" >"$scratch/installed"
    # shellcheck disable=SC2086 # the groups are words
    FAKE_INSTALLED=$scratch/installed FAKE_UID=$uid FAKE_SUDO=$sudo FAKE_APT_LOG=$scratch/apt.log \
        PATH=$scratch/bin:$PATH bash "$scratch/tree/scripts/ensure-deps.sh" $groups \
        >"$scratch/out" 2>"$scratch/err"
    got_status=$?
    got_apt=$(paste -sd ';' "$scratch/apt.log")
    problems=()
    [[ $got_status == "$status" ]] || problems+=("exit status $got_status, not $status")
    [[ $got_apt == "$apt" ]] || problems+=("apt-get was asked \"$got_apt\", not \"$apt\"")
    [[ -z $stderr_has ]] || grep -qF -- "$stderr_has" "$scratch/err" ||
        problems+=("it did not say \"$stderr_has\"")
    if ((${#problems[@]})); then
        failures=$((failures + 1))
        echo "FAILED: $name: ${problems[*]}" >&2
        sed 's/^/    /' "$scratch/err" >&2
    fi
done
((failures == 0)) || exit 1
echo "ok: ${#cases[@]} cases"
