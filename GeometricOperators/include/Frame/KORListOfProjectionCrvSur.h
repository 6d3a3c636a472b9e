#ifndef KORListOfProjectionCrvSur_h
#define KORListOfProjectionCrvSur_h

#include "KORTOVOperator.h"

class KORListPtrKORPCurve;

// Projection of a chain of curves onto a grid of surface patches that share their borders: for each
// curve, the p-curves its projection made on the patches, in the order of the walk.
// Made by its creation function, which runs it in BASIC mode; freed with Remove.
class KORListOfProjectionCrvSur : public KORTOVOperator
{
public:
  ~KORListOfProjectionCrvSur() override = default;

  // oLists := one list per input curve, null for a curve that gave nothing; null as a whole when nothing
  // was projected. The array (delete[]), its lists (delete) and the p-curves go to the caller. Returns
  // the number of p-curves.
  virtual long GetPCurveList(KORListPtrKORPCurve**& oLists) = 0;

protected:
  explicit KORListOfProjectionCrvSur(KORGeoFactory* iFactory) : KORTOVOperator(iFactory) {}
};

// Deletes the operator (null does nothing) and nulls the caller's pointer.
void Remove(KORListOfProjectionCrvSur*& ioOperator);

#endif
