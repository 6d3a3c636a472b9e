#ifndef KORBezierSurfaceOlv_h
#define KORBezierSurfaceOlv_h

#include "KORSurfaceOlv.h"

#include <memory>

class KORMathGridOfPoints;

// A legacy grid of Bezier patches (late types "KOR_5_1", "KOR_5_2") served as the modeler's
// KORBezierSurface. Its knot vectors come from the element's NURBS form at construction; control points
// are counted over the patches of its current limits, a point shared by two neighbouring patches once.
class KORBezierSurfaceOlv : public KORSurfaceOlv
{
  KORDeclareClass

public:
  explicit KORBezierSurfaceOlv(KORBaseUnknown* iElementObject);
  ~KORBezierSurfaceOlv() override;
  static KORExtensionAdapter* CreateItself(KORBaseUnknown* iElementObject);

  int IsATypeOf(unsigned int iTypeCode) const override;
  // The poles of the NURBS form, u along the rows; the caller owns the grid.
  KORMathGridOfPoints* GetNurbsControlPoints() const;
  void GetNumberOfControlPoints(long& oNbPointsU, long& oNbPointsV) const;
  // Global indices from 1; outside the counts refused with 4812.
  KORMathPoint GetOneControlPoint(long iIndexU, long iIndexV) const;
  void GetDegree(long& oDegreeU, long& oDegreeV) const;
  // The iso-parametric curve at the parameter's u (iso-U) or v as a new legacy Bezier curve that the
  // caller owns; null, nothing left in the model, when it cannot be served.
  KORCurve* ExtractIsoParametricCurve(KORIsoParameter iIso, const KORSurParam& iParam,
                                      KORGeoFactory* iFactory) const override;

  using KORSurfaceOlv::GetEndLimit;
  using KORSurfaceOlv::GetInternalLimits;
  using KORSurfaceOlv::GetLimits;
  using KORSurfaceOlv::GetStartLimit;
  KORSurParam GetStartLimit() const override;
  KORSurParam GetEndLimit() const override;
  KORSurLimits GetLimits() const override;
  KORSurLimits GetInternalLimits(long iPatchU, long iPatchV) const override;
  // The reference forms give what the value forms give: the modeler's operators read only these, and an
  // argument left as it was would be taken for the surface's limits.
  void GetStartLimit(KORSurParam& oParam) const override { oParam = GetStartLimit(); }
  void GetEndLimit(KORSurParam& oParam) const override { oParam = GetEndLimit(); }
  void GetLimits(KORSurLimits& oLimits) const override { oLimits = GetLimits(); }
  void GetInternalLimits(long iPatchU, long iPatchV, KORSurLimits& oLimits) const override
  {
    oLimits = GetInternalLimits(iPatchU, iPatchV);
  }
  const KORKnotVector* GetKnotVectorU() const override { return _knotsU.get(); }
  const KORKnotVector* GetKnotVectorV() const override { return _knotsV.get(); }
  const KORSurface* GetGeometricRep() const override;

private:
  std::unique_ptr<KORKnotVector> _knotsU;
  std::unique_ptr<KORKnotVector> _knotsV;
  long _degreeU = 0;
  long _degreeV = 0;
};

#endif
