#ifndef KOROlvToNuvCopy_h
#define KOROlvToNuvCopy_h

#include "ListOfKORGeometry.h"

#include <vector>

class KORGeoFactory;

// Copies legacy elements of a model into a modeler factory and answers the objects made, in element
// order: a point gives a cartesian point, a cloud one cartesian point per point, a plane an unbounded
// plane of its origin and directions, a curve its modeler curve (KOROlvTransfertCurve). Elements of
// other kinds, of another model or with refused data give nothing; a cloud is copied whole or not at
// all. The former current model is restored.
ListOfKORGeometry KOROlvToNuvCopy(int iModel, const std::vector<int>& iElements, KORGeoFactory* iFactory);

#endif
