#!/usr/bin/env bash
# The desktop entry and the AppStream metadata pass their validators, and the
# newest release in the metadata is the version being built.
#   validate.sh DESKTOP_FILE METAINFO_FILE VERSION
set -euo pipefail
desktop=$1 metainfo=$2 version=$3
status=0

# desktop-file-validate exits 0 on mere warnings: any remark counts.
remarks=$(desktop-file-validate "$desktop" 2>&1) || status=1
if [[ -n $remarks ]]; then
    echo "desktop-file-validate $desktop:" >&2
    echo "$remarks" >&2
    status=1
fi

if ! appstreamcli validate --no-net "$metainfo" >&2; then
    echo "appstreamcli validate $metainfo failed" >&2
    status=1
fi

newest=$(grep -m1 -o '<release [^>]*version="[^"]*"' "$metainfo" | sed 's/.*version="\([^"]*\)"/\1/')
if [[ $newest != "$version" ]]; then
    echo "the newest release in $metainfo is '$newest', the build is $version" >&2
    status=1
fi
exit $status
