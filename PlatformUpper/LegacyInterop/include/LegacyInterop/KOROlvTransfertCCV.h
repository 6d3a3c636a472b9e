#ifndef KOROlvTransfertCCV_h
#define KOROlvTransfertCCV_h

#include "KORListPtrKORCurve.h"

#include <vector>

class KORGeoFactory;

// The modeler curves of legacy composite curves (curves on a surface, type 12) made in iFactory: the
// pieces of each element in order, oPieces their count. A curve on a surface gives the transfer of the
// 3D curve laid under it; one without a 3D curve gives no piece. Any other curve element gives its one
// curve (KOROlvTransfertCurve). Elements that give nothing add no entry.
KORListPtrKORCurve KOROlvTransfertCCV(KORGeoFactory* iFactory, int iModel, const std::vector<int>& iElements,
                                      int& oPieces);

#endif
