"""Makes the files that the benchmarks load. Each maker yields records for about `size` units."""

import itertools
import random

HEADER = """ISO-10303-21;
HEADER;
FILE_DESCRIPTION((''),'2;1');
FILE_NAME('','',(''),(''),'','','');
FILE_SCHEMA(('IFC4'));
ENDSEC;
DATA;
"""


def write(path, records, megabytes=None):
    """Writes the records: all of them, or until the file has that size."""
    with open(path, "w") as file:
        size = file.write(HEADER)
        for record in records:
            size += file.write(record + "\n")
            if megabytes and size >= megabytes * 1e6:
                break
        file.write("ENDSEC;\nEND-ISO-10303-21;\n")


def point(number):
    return f"#{number}=IFCCARTESIANPOINT((0.,0.,0.));"


def names(numbers):
    return "(" + ",".join(f"#{number}" for number in numbers) + ")"


# Stand-ins for the sample models. They never end.


def many_records():
    """Faceted geometry: a few short records for each triangle."""
    chance = random.Random(1)
    for first in itertools.count(1, 4):
        x, y, z = (chance.uniform(-1000, 1000) for _ in range(3))
        corners = [max(1, first - 4 * back) for back in range(3)]
        yield (f"#{first}= IFCCARTESIANPOINT(({x:.9f},{y:.9f},{z:.9f}));\n"
               f"#{first + 1}= IFCPOLYLOOP({names(corners)});\n"
               f"#{first + 2}= IFCFACEOUTERBOUND(#{first + 1},.T.);\n"
               f"#{first + 3}= IFCFACE((#{first + 2}));")


def large_meshes():
    """Triangulated face sets: few records, with thousands of rows each."""
    chance = random.Random(1)
    rows = 2000
    points = ",".join("({:.14f},{:.14f},{:.14f})".format(*(chance.uniform(-500, 500) for _ in range(3)))
                      for _ in range(rows))
    triangles = ",".join("({},{},{})".format(*chance.sample(range(1, rows + 1), 3)) for _ in range(rows))
    for first in itertools.count(1, 2):
        yield (f"#{first}=IFCCARTESIANPOINTLIST3D(({points}),$);\n"
               f"#{first + 1}=IFCTRIANGULATEDFACESET(#{first},$,$,({triangles}),$);")


def typed_values():
    """Property values and table rows, whose parameters are nearly all typed values of selects."""
    cells = ",".join(["IFCLABEL('a')", "IFCREAL(1.5)", "IFCBOOLEAN(.T.)", "IFCINTEGER(7)",
                      "IFCIDENTIFIER('b')", "IFCLENGTHMEASURE(2.)", "IFCTEXT('c')", "IFCLOGICAL(.U.)"])
    for first in itertools.count(1, 2):
        yield (f"#{first}=IFCTABLEROW(({cells}),.F.);\n"
               f"#{first + 1}=IFCPROPERTYSINGLEVALUE('p',$,IFCPOSITIVELENGTHMEASURE(0.5),$);")


# Files that would cost a careless loader quadratic time.


def descending_set(size):
    yield from map(point, range(1, size + 1))
    yield f"#{size + 1}=IFCGEOMETRICSET({names(range(size, 0, -1))});"
    yield f"#{size + 2}=IFCCLOSEDSHELL({names(range(size, 0, -1))});"


def popular_instance(size):
    numbers = list(range(2, size + 2))
    random.Random(1).shuffle(numbers)
    yield from (f"#{number}=IFCRELAGGREGATES('',$,$,$,#1,());" for number in numbers)
    yield "#1=IFCWALL('',$,$,$,$,$,$,$,$);"


def many_rows(size):
    yield "#1=IFCCARTESIANPOINTLIST3D((" + ",".join(["(1.,2.,3.)"] * size) + "),$);"


def long_string(size):
    yield "#1=IFCMATERIAL('" + ("x" * 37 + "\\X2\\00E4\\X0\\_") * size + "',$,$);"


def sparse_numbers(size):
    yield from map(point, random.Random(1).sample(range(1, 2**63 - 1), size))


def colliding_numbers(size):
    """Equal in all the low bits that a plain hash table would go by."""
    yield from (point(number << 40) for number in range(1, size + 1))
