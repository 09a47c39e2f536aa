#!/bin/sh
# Checks that every #include "..." of the program's folders runs down the layers, never back up.
#
#   tools/check-includes.sh [ROOT]
#
# ROOT is the source tree (the folder above tools/ when not given). Prints each include that runs
# the wrong way as "file:line: includes PATH: REASON" and exits 1; prints nothing and exits 0 when
# every include runs down. Includes are written from the top of the tree ("store/logtables.h");
# one without a folder names a file beside the includer.
#
# The layers, bottom first. A folder may include its own files and those of lower layers. The
# window folders (one rank) may include each other's window declarations only: the header of a
# form, formN.h (two windows that call each other by name), never another window folder's helpers;
# other folders of one rank do not include each other at all. tests/ and bench/ lie above
# everything and are not checked.
LAYERS='
platform/text 1
platform/fs   2
platform/sys  3
platform/ui   4
store         5
view          6
install       6
mainwin       7 window
lists         7 window
editor        7 window
jcc           7 window
converter     7 window
lifecycle     7 window
transfer      8
app           9
'

root=${1:-$(dirname "$0")/..}
cd "$root" || exit 2

folders=$(printf '%s\n' "$LAYERS" | awk 'NF >= 2 { print $1 }')
existing=
for f in $folders; do
    [ -d "$f" ] && existing="$existing $f"
done
[ -n "$existing" ] || { echo "check-includes: no layer folder under $root" >&2; exit 2; }

# shellcheck disable=SC2086
find $existing -type f \( -name '*.h' -o -name '*.cpp' \) -exec grep -n '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' /dev/null {} + |
awk -v layers="$LAYERS" '
BEGIN {
    n = split(layers, line, "\n")
    for (i = 1; i <= n; ++i) {
        if (split(line[i], w, " ") < 2) continue
        rank[w[1]] = w[2]
        window[w[1]] = (w[3] == "window")
    }
    bad = 0
}
# The layer folder a path lies in: the longest layer name it starts with.
function layerOf(path,    f, best) {
    best = ""
    for (f in rank)
        if (index(path, f "/") == 1 && length(f) > length(best)) best = f
    return best
}
function report(reason) {
    printf "%s:%s: includes %s: %s\n", file, lineno, target, reason
    bad = 1
}
{
    # file:line:#include "target"
    file = $0; sub(/:.*/, "", file)
    rest = substr($0, length(file) + 2)
    lineno = rest; sub(/:.*/, "", lineno)
    target = rest; sub(/^[^"]*"/, "", target); sub(/".*$/, "", target)
    if (target !~ /\//) next                     # a file beside the includer
    from = layerOf(file); to = layerOf(target)
    if (from == "" || to == "" || from == to) next
    base = target; sub(/.*\//, "", base)
    if (rank[to] + 0 > rank[from] + 0)
        report("runs up from " from " (" rank[from] ") to " to " (" rank[to] ")")
    else if (rank[to] == rank[from] && !(window[from] && window[to]))
        report(from " and " to " lie beside each other, neither below the other")
    else if (rank[to] == rank[from] && base !~ /^form[0-9]+\.h$/)
        report("a window folder may include only the window declarations (formN.h) of " to)
}
END { exit bad }
'
