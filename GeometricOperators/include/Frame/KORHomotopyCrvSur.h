#ifndef KORHomotopyCrvSur_h
#define KORHomotopyCrvSur_h

#include "KORCrvParam.h"
#include "KORSurParam.h"
#include "KORTOVOperator.h"

class KORCrvLimits;
class KORSurLimits;

// Homotopy between an edge curve and a surface from an initial point: the point at a given offset from
// the surface and from the edge's first support along that support's normal at a point of the edge,
// followed while both offsets grow to their targets. The outcome is read through diagnostics.
// Made by its creation function, which runs it in BASIC mode; freed with Remove.
class KORHomotopyCrvSur : public KORTOVOperator
{
public:
  ~KORHomotopyCrvSur() override = default;

  int Run() override = 0;
  virtual KORSurParam GetSurParam() const = 0;
  // The parameter reached on the edge curve.
  virtual KORCrvParam GetCrvParam() const = 0;
  // The bits of KORHomotopy3Sur; 32 a pole at the start on the first support or on the surface.
  virtual long GetHomotopyDiag() const = 0;
  // The edge increment reached, in the caller's sign, and the surface increment reached.
  virtual double GetRadiusEdgeStop() const = 0;
  virtual double GetRadiusSurStop() const = 0;
  // 1 at the start of the edge's domain, 2 at its end, 3 both.
  virtual long GetEdgeDiag() const = 0;
  // Borders at the final point (1 u min, 2 u max, 4 v min, 8 v max) of the first support (1), the second
  // (2) or the surface (3).
  virtual long GetSurDiag(long iIndex) const = 0;
  virtual void SetSurLimits(const KORSurLimits& iLimits) = 0;
  // Limits on the edge curve.
  virtual void SetCrvLimits(const KORCrvLimits& iLimits) = 0;
  // The one or two parameters of the surface's pole where the path stopped.
  virtual void DetectsPoleOnBaseSurface(long& oCount, KORSurParam oParams[2]) const = 0;

protected:
  explicit KORHomotopyCrvSur(KORGeoFactory* iFactory) : KORTOVOperator(iFactory) {}
};

// Deletes the operator; null does nothing.
void Remove(KORHomotopyCrvSur* iOperator);

#endif
