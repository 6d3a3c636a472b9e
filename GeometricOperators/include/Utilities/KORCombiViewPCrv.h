#ifndef KORCombiViewPCrv_h
#define KORCombiViewPCrv_h

#include "KORCrvLimits.h"
#include "KORMathPlane.h"
#include "KORMathPoint.h"
#include "KORTOVOperator.h"

#include <optional>

class KOREdgeCurve;
class KORGeometry;
class KORLine;
class KORMathBox;
class KOROperatorMaker;
class KORPCurve;
class KORPlane;
class KORPointOnSurface;
class KORTabulatedCylinder;

// A third view from two planar views of one object: each of the first two views is a plane carrying a
// p-curve or a point; the 3-D curve or point whose orthogonal projections are those views is projected
// onto the third plane, as a p-curve (a line or a circle when it is one) or a point on that plane.
// The results stay in the factory; the working geometry goes with the operator.
class KORCombiViewPCrv : public KORTOVOperator
{
public:
  // The views and planes are borrowed; iMaker: how the operators of other families it runs are made
  // (null: the creation functions).
  KORCombiViewPCrv(KORGeoFactory* iFactory, KORGeometry* iView1, KORGeometry* iView2, KORPlane* iPlane1,
                   KORPlane* iPlane2, KORPlane* iPlane3, const KOROperatorMaker* iMaker = nullptr);
  ~KORCombiViewPCrv() override;

  // The limits of whichever view is that p-curve (its own limits until then).
  void SetLimits(const KORPCurve* iPCurve, const KORCrvLimits& iLimits);
  // Always 1.
  int Run() override;
  void BeginningCurve() { _current = -1; }
  unsigned char NextCurve();
  // The result p-curve at the current index, null when there is none; iLimits is left as it is (the
  // p-curve carries its own).
  KORPCurve* GetPCurve(KORCrvLimits& iLimits) const;
  // The result point on the third plane, null when there is none.
  KORPointOnSurface* GetPoint() const { return _point; }

private:
  void Clear();
  double Extent(const KORMathBox& iBox) const;
  KORTabulatedCylinder* Extrude(KORPCurve* iPCurve, const KORCrvLimits& iLimits, const KORMathVector& iDirection,
                                double iExtent);
  void CurveCurve();
  void PointCurve(const KORMathPoint& iPoint, const KORMathVector& iPointNormal, KORPCurve* iPCurve,
                  const KORCrvLimits& iLimits, const KORMathVector& iCurveNormal);
  void PointPoint(const KORMathPoint& iPoint1, const KORMathPoint& iPoint2);
  void ProjectCurve();

  const KOROperatorMaker* _maker;
  KORGeometry* _views[2];
  KORCrvLimits _limits[2];
  KORMathPlane _planes[2];
  KORPlane* _plane3;
  KORPCurve* _results[4] = {};
  int _count = 0;
  int _current = -1;
  KORPointOnSurface* _point = nullptr;
  KORTabulatedCylinder* _extrusions[2] = {};
  KORLine* _projecting = nullptr;
  KOREdgeCurve* _curve3D = nullptr;
  std::optional<KORMathPoint> _point3D;
};

#endif
