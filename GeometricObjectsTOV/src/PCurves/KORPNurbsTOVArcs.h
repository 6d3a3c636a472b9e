#ifndef KORPNurbsTOVArcs_h
#define KORPNurbsTOVArcs_h

#include "Curves/KORNurbsArcs.h"
#include "KORPNurbsTOV.h"

// The functions of one arc slot of a NURBS p-curve: u and v.
struct KORPNurbsTOV::ArcFunctions : KORNurbsArcFunctions<2>
{
};

#endif
