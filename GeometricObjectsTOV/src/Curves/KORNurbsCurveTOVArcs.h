#ifndef KORNurbsCurveTOVArcs_h
#define KORNurbsCurveTOVArcs_h

#include "Curves/KORNurbsArcs.h"
#include "KORNurbsCurveTOV.h"

// The functions of one arc slot of a NURBS curve.
struct KORNurbsCurveTOV::ArcFunctions : KORNurbsArcFunctions<3>
{
};

#endif
