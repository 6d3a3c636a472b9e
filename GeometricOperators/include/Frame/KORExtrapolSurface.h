#ifndef KORExtrapolSurface_h
#define KORExtrapolSurface_h

#include "KORTOVOperator.h"

class KORSurParam;
class KORSurface;

// Extension of a surface across a side or a corner of its parameter domain, by a vector of the
// parameter plane; the surface's maximal limits grow. Run raises an error of the KORError family when
// the surface cannot be extended; it answers 0 when nothing had to be done, 1 otherwise.
// Made by its creation function, which runs it in BASIC mode; freed with Remove.
class KORExtrapolSurface : public KORTOVOperator
{
public:
  // The side or corner extended.
  enum KORSurfaceSide
  {
    LowU = 1,
    HighU = 2,
    LowV = 3,
    HighV = 4,
    LowULowV = 5,
    HighULowV = 6,
    LowUHighV = 7,
    HighUHighV = 8
  };

  ~KORExtrapolSurface() override = default;

  // The surface extended (or the one an earlier extension recorded); oParam, when not null, receives
  // the parameter to go on from. Meaningful after Run.
  KORSurface* GetResult(KORSurParam** oParam = nullptr) const;
  // Whether a side still asks for an extension; no run sets it.
  short NeedsExtrapolationOnSide(KORSurfaceSide iSide) const;

  // The surface that an extension of iSurface across iSide recorded, while it is still in its
  // container; null otherwise.
  static KORSurface* CheckForExistingResult(const KORSurface* iSurface, KORSurfaceSide iSide);
  // Records on iOriginal that its extension across iSide is iExtrapolated (sides 1 to 4). A side
  // recorded already raises 0x20005 ("UnavalaibleImplementation").
  static void StoreAsExistingResult(KORSurface* iOriginal, const KORSurface* iExtrapolated, KORSurfaceSide iSide);

protected:
  explicit KORExtrapolSurface(KORGeoFactory* iFactory) : KORTOVOperator(iFactory) {}

  KORSurface* _resultSurface = nullptr;
  KORSurParam* _resultParam = nullptr;
};

// Deletes the operator; null does nothing.
void Remove(KORExtrapolSurface* iOperator);

// The attribute key under which an extension across iSide is recorded (sides 1 to 4), else 0.
int KORGetExtrapolAttributeKey(KORExtrapolSurface::KORSurfaceSide iSide);

#endif
