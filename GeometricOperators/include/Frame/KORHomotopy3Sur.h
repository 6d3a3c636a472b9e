#ifndef KORHomotopy3Sur_h
#define KORHomotopy3Sur_h

#include "KORSurParam.h"
#include "KORTOVOperator.h"

class KORSurLimits;

// Homotopy between three surfaces from an initial point: the point at given offsets from the three
// surfaces, followed from a common point at the start offsets while the offsets grow to their targets.
// The outcome is read through diagnostics, not errors.
// Made by its creation function, which runs it in BASIC mode; freed with Remove.
class KORHomotopy3Sur : public KORTOVOperator
{
public:
  ~KORHomotopy3Sur() override = default;

  int Run() override = 0;
  // The parameter reached on surface iIndex (1 to 3).
  virtual KORSurParam GetSurParam(long iIndex) const = 0;
  // Bits: 1 the target offsets not reached, 2 on a border of the caller's limits, 4 on the seam of a
  // closed surface, 8 at a pole, 16 no progress, 32 lifted off a pole at the start; 11 and 15 when the
  // lift-off from a pole failed. 0 (or 32) on success.
  virtual long GetHomotopyDiag() const = 0;
  // The offset increment reached on surface iIndex (1 to 3).
  virtual double GetRadiusStop(long iIndex) const = 0;
  // The borders of surface iIndex (1 to 3) at the final point: 1 u min, 2 u max, 4 v min, 8 v max.
  virtual long GetSurDiag(long iIndex) const = 0;
  // Limits surface iIndex (0 to 2); iMask allows extension beyond them: 1 the u maximum, 2 the v minimum,
  // 4 the v maximum.
  virtual void SetLimits(long iIndex, const KORSurLimits& iLimits, long iMask) = 0;
  // The surface (1 to 3, 0 none) whose pole stopped the path and the one or two parameters of the pole.
  virtual void DetectsPoleOnSurfaceNumber(long& oSurface, long& oCount, KORSurParam oParams[2]) const = 0;

protected:
  explicit KORHomotopy3Sur(KORGeoFactory* iFactory) : KORTOVOperator(iFactory) {}
};

// Deletes the operator; null does nothing.
void Remove(KORHomotopy3Sur* iOperator);

#endif
