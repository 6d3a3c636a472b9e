#ifndef KORCrvFittingToNupbsArc_h
#define KORCrvFittingToNupbsArc_h

#include "KORSkillValue.h"

class KORCrvLimits;
class KORCurve;
class KORGeoFactory;
class KORPCurve;

// Replaces a curve (dimension 3) or a curve in a surface's parameter plane (dimension 2) by a single
// polynomial arc of the lowest degree, up to a maximum, that meets a tolerance. Results are created in
// the factory and stay there; a second Run rewrites them in place.
class KORCrvFittingToNupbsArc
{
public:
  virtual ~KORCrvFittingToNupbsArc() = default;
  virtual void SetFittingTolerance(const double& iTolerance) = 0;
  virtual void SetMaxArcDegree(const long& iDegree) = 0;
  // 2 or 3; anything else, or 2 for an input that is not a p-curve, raises 0x20008 ("Dimension").
  virtual void SetFittingDimension(const long& iDimension) = 0;
  // When no degree gives a fit, no result is made and no error is raised.
  virtual void Run() = 0;
  virtual KORPCurve* GetPCurveResult() = 0;
  virtual KORCurve* GetCurveResult() = 0;
  virtual double GetFittingDeviation() = 0;
};

// A null factory, curve or limits raises 0x20003 ("KORCrvFittingToNupbsArc"); a non-finite or negative
// tolerance or a maximum degree below 1 raises 0x20008. BASIC runs at once.
KORCrvFittingToNupbsArc* CreateCrvFittingToNupbsArc(KORGeoFactory* iFactory, const KORCurve* iCurve,
                                                    const KORCrvLimits* iLimits, const long& iDimension,
                                                    const double& iTolerance, const long& iMaxDegree,
                                                    KORSkillValue iMode);
// Deletes the operator (null accepted) and nulls the pointer.
void Remove(KORCrvFittingToNupbsArc*& ioOperator);

#endif
