#!/usr/bin/env bash
# demo.sh BUILD_FOLDER
#
# Writes a small model with solids through both modules, loads it again and shows what is in it.
set -euo pipefail
cd "$1"
PATH=$PWD/bin:$PATH

show() {
    printf '\n$ %s\n' "$*"
    "$@"
}

show write_solids demo.ifc
show kyhost info demo.ifc
show kyhost show demo.ifc "$(sed -n "s/^#\([0-9]*\)=.*'Cylinder'.*/\1/p" demo.ifc)"
show kyhost breps demo.ifc
