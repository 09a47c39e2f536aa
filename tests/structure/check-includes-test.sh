#!/bin/sh
# The include check over a small tree that holds one include of each kind it must refuse beside
# includes it must let pass (down the layers, a window declaration, a file beside its includer):
# it fails and names exactly the refused ones.
check=$1
tree=$2
out=$(sh "$check" "$tree")
rc=$?
expected='lists/detail/rowpick.cpp:6: includes editor/recordcontrols.h: a window folder may include only the window declarations (formN.h) of editor
platform/text/vbstring.h:2: includes platform/ui/controls.h: runs up from platform/text (1) to platform/ui (4)
store/logsort.cpp:3: includes mainwin/form1.h: runs up from store (5) to mainwin (7)
view/formwindow.cpp:3: includes install/installset.h: view and install lie beside each other, neither below the other'
got=$(printf '%s\n' "$out" | LC_ALL=C sort)
if [ "$rc" -ne 1 ] || [ "$got" != "$expected" ]; then
    printf 'exit %s (expected 1); printed:\n%s\nexpected:\n%s\n' "$rc" "$got" "$expected"
    exit 1
fi
