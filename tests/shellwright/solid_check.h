// Judges an IfcAdvancedBrep from its saved records alone, by what IFC says they mean. Of the host
// it uses nothing but vector arithmetic.

#pragma once

#include <string>
#include <vector>

#include "shellwright/saved_file.h"

struct SolidVerdict {
    // Loops that do not run head to tail, edges that are not used once in each direction, curves
    // that miss their vertices or leave their faces, loops that turn the wrong way for SameSense.
    std::vector<std::string> faults;

    // Negative for a shell that is inside out.
    double volume = 0;
};

SolidVerdict checkSolid(const SavedFile& file, const SavedFile::Value& brep);
