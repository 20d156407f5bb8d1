#!/usr/bin/env bash
# package_test.sh SOURCE_FOLDER BUILD_FOLDER COMPILER
#
# Installs the project, moves the tree, and builds and runs the examples against it as an outside
# project would. It works in the current folder.
set -euo pipefail
source=$1 build=$2 compiler=$3

expect() {
    grep -qF -- "$1" "$2" || { echo "'$1' is not in $2:" && head -40 "$2" && exit 1; }
}

rm -rf installed moved outside outside-build
cmake --install "$build" --prefix "$PWD/installed" >/dev/null
mv installed moved

if grep -rlF -e "$source" -e "$build" moved/lib/cmake; then
    echo "The package points back into the project." && exit 1
fi

# No installed header may need one that is not.
(cd moved/include/Brisane && find . -name '*.h' -printf '#include "%P"\n') >every_header.cpp
"$compiler" -std=c++20 -fsyntax-only -I moved/include/Brisane every_header.cpp

cp -r "$source/examples" outside
cmake -G Ninja -S outside -B outside-build -DCMAKE_PREFIX_PATH="$PWD/moved" \
    -DCMAKE_CXX_COMPILER="$compiler" >/dev/null
cmake --build outside-build

outside-build/write_solids solids.ifc
outside-build/walk_solids solids.ifc >corners.txt
expect "face (0 0 1) (1 0 1) (1 1 1) (0 1 1)" corners.txt
moved/bin/kyhost breps solids.ifc >breps.txt
expect "faces 6 loops 6 coedges 24 edges 12 vertices 8" breps.txt

cat >wall.ifc <<'END'
ISO-10303-21;HEADER;FILE_SCHEMA(('IFC4'));ENDSEC;DATA;
#1=IFCWALL('wall',$,$,$,$,$,$,$,$);
#2=IFCOPENINGELEMENT('opening',$,$,$,$,$,$,$,$);
#3=IFCRELVOIDSELEMENT('voids',$,$,$,#1,#2);
ENDSEC;END-ISO-10303-21;
END
outside-build/edit_walls wall.ifc edited.ifc >walls.txt
expect "wall has 1 opening(s)" walls.txt
expect "#1=IFCWALL('wall',\$,'Unnamed wall',\$,\$,\$,\$,\$,.SOLIDWALL.);" edited.ifc

outside-build/list_properties edited.ifc 1 >properties.txt
expect "IfcRoot.Name = Unnamed wall" properties.txt

# The README's example is the text of one that has just been compiled and run.
quoted=$(sed -n '/^```cpp$/,/^```$/{/^```/d;p}' "$source/README.md")
if [[ -z $quoted || $(<outside/edit_walls.cpp) != *"$quoted"* ]]; then
    echo "The README's example differs from examples/edit_walls.cpp." && exit 1
fi
