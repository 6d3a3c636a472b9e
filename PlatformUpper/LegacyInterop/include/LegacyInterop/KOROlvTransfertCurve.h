#ifndef KOROlvTransfertCurve_h
#define KOROlvTransfertCurve_h

#include "KORListPtrKORCurve.h"

#include <vector>

class KORGeoFactory;

// The modeler curves of legacy curve elements of a model, made in iFactory: one entry per element, in
// order, null where the element is no curve this transfer makes or its data are refused (such an
// element leaves nothing in the factory). Lines keep the element's parameter; Bezier and NURBS curves
// become NURBS curves of their NURBS form and keep it too (a Bezier curve's arc k at t is k - 1 + t);
// circles and ellipses become conics of the modeler's own parameter over the same arc, from the same
// start angle to the same end angle; a parabola's arc becomes the quadratic NURBS curve of the same
// parameter, a hyperbola's the rational quadratic one through the same ends (its parameter is the
// element's at the ends only). The model is current during the reads and the former current model
// is restored after.
KORListPtrKORCurve KOROlvTransfertCurve(KORGeoFactory* iFactory, int iModel, const std::vector<int>& iElements);

#endif
