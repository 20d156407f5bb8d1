// The smallest advanced B-rep of the tests: the two sides of one triangle. The B-rep is #28.

#pragma once

#include "host/faskel/numbered_records.h"

// Edge #12 runs from #4 to #6 while its polyline runs from #3 to #1, hence its .F.; its oriented
// edges turn it back, so both loops run #1, #2, #3, counterclockwise about the plane's default +Z.
// Bound #22 reverses the second loop to suit face #26, which looks down, so each edge is used once
// in each direction.
inline const Records kTriangle = {
    {1, "IFCCARTESIANPOINT((0.,0.,0.))"},
    {2, "IFCCARTESIANPOINT((4.,1.,0.))"},
    {3, "IFCCARTESIANPOINT((1.,3.,0.))"},
    {4, "IFCVERTEXPOINT(#1)"},
    {5, "IFCVERTEXPOINT(#2)"},
    {6, "IFCVERTEXPOINT(#3)"},
    {7, "IFCPOLYLINE((#1,#2))"},
    {8, "IFCPOLYLINE((#2,#3))"},
    {9, "IFCPOLYLINE((#3,#1))"},
    {10, "IFCEDGECURVE(#4,#5,#7,.T.)"},
    {11, "IFCEDGECURVE(#5,#6,#8,.T.)"},
    {12, "IFCEDGECURVE(#4,#6,#9,.F.)"},
    {13, "IFCORIENTEDEDGE(*,*,#10,.T.)"},
    {14, "IFCORIENTEDEDGE(*,*,#11,.T.)"},
    {15, "IFCORIENTEDEDGE(*,*,#12,.F.)"},
    {16, "IFCEDGELOOP((#14,#15,#13))"},
    {17, "IFCFACEOUTERBOUND(#16,.T.)"},
    {18, "IFCORIENTEDEDGE(*,*,#10,.T.)"},
    {19, "IFCORIENTEDEDGE(*,*,#11,.T.)"},
    {20, "IFCORIENTEDEDGE(*,*,#12,.F.)"},
    {21, "IFCEDGELOOP((#18,#19,#20))"},
    {22, "IFCFACEOUTERBOUND(#21,.F.)"},
    {23, "IFCAXIS2PLACEMENT3D(#1,$,$)"},
    {24, "IFCPLANE(#23)"},
    {25, "IFCADVANCEDFACE((#17),#24,.T.)"},
    {26, "IFCADVANCEDFACE((#22),#24,.F.)"},
    {27, "IFCCLOSEDSHELL((#25,#26))"},
    {28, "IFCADVANCEDBREP(#27)"},
};
