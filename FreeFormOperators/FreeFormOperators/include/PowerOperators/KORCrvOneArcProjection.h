#ifndef KORCrvOneArcProjection_h
#define KORCrvOneArcProjection_h

#include "KORSkillValue.h"

class KORCrvLimits;
class KORCurve;
class KORGeoFactory;
class KORMathDirection;
class KORPCurve;
class KORSurface;
class KORSurLimits;

// Projects a curve onto a surface and replaces every projected piece by one polynomial arc, in the
// parameter plane (dimension 2, the default) or in 3D. Indices of results start at 1. Results that no
// getter handed out are removed with the operator; those handed out stay in the factory.
class KORCrvOneArcProjection
{
public:
  virtual ~KORCrvOneArcProjection() = default;
  virtual void SetFittingTolerance(const double& iTolerance) = 0;
  virtual void SetMaxArcDegree(const long& iDegree) = 0;
  virtual void SetFittingDimension(const long& iDimension) = 0;
  // A piece that no degree fits keeps a null result and the run goes on.
  virtual void Run() = 0;
  // Null when the dimension is 3, the index is out of range or the piece has no result.
  virtual KORPCurve* GetPCurveResult(const long& iIndex) = 0;
  // Null when the dimension is 2, the index is out of range or the piece has no result.
  virtual KORCurve* GetCurveResult(const long& iIndex) = 0;
  virtual long GetNumberOfResults() = 0;
  // 0 out of range.
  virtual double GetFittingDeviation(const long& iIndex) = 0;
};

// A null factory, curve, curve limits or surface raises 0x20003 ("KORCrvOneArcProjection"); the
// direction and the surface limits may be null. BASIC runs at once.
KORCrvOneArcProjection* CreateCrvOneArcProjection(KORGeoFactory* iFactory, const KORCurve* iCurve,
                                                  const KORCrvLimits* iCurveLimits, const KORSurface* iSurface,
                                                  const KORSurLimits* iSurfaceLimits, const double& iTolerance,
                                                  const long& iMaxDegree, const KORMathDirection* iDirection,
                                                  KORSkillValue iMode);
// Deletes the operator (null accepted) and nulls the pointer.
void Remove(KORCrvOneArcProjection*& ioOperator);

#endif
