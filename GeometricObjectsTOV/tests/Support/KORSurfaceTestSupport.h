#ifndef KORSurfaceTestSupport_h
#define KORSurfaceTestSupport_h

#include "KORCurveTestSupport.h"
#include "KORKnotVector.h"
#include "KORMathDirection.h"
#include "KORMathPolynomXY.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORSurParamRefKnotVector.h"
#include "KORSurface.h"
#include "KORSurfaceTOV.h"

#include <memory>
#include <string>
#include <vector>

class KORMathGridOfPoints;
class KORMathGridOfVectors;

// Evaluation of a surface through its interface at a parameter.
struct KORSurfaceSample
{
  KORMathPoint point;
  KORMathVector du, dv;
  KORMathVector duu, duv, dvv;
  KORMathVector duuu, duuv, duvv, dvvv;
  KORMathDirection normal;
};
KORSurfaceSample KORSurfaceEvalAt(const KORSurface* iSurface, const KORSurParam& iParam);
KORSurfaceSample KORSurfaceEvalAt(const KORSurface* iSurface, double iU, double iV);
// The parameter of a surface at global values (u, v), and the point there alone.
KORSurParam KORSurfaceParamAt(const KORSurface* iSurface, double iU, double iV);
KORMathPoint KORSurfacePointAt(const KORSurface* iSurface, double iU, double iV);

// The dump of a geometry as text.
std::string KORSurfaceDumpOf(const KORBaseUnknown* iGeometry);

// A polynomial surface S(u, v) = (X(u, v), Y(u, v), Z(u, v)) in global parameters, cut into patches by
// knot vectors of degree 1: in u always, in v only when v knots are given (otherwise v is one patch
// whose local value is the global value). Its patch equations are the polynomials re-centred on each
// patch's start knot; it counts the patch equations it builds.
class KORTestPolySurfaceTOV : public KORSurfaceTOV
{
  KORDeclareClass

public:
  // iKnotsV empty: no knot vector in v, v in [iVMin, iVMax].
  KORTestPolySurfaceTOV(const KORMathPolynomXY iCoordinates[3], const std::vector<double>& iKnotsU,
                        const std::vector<double>& iKnotsV, double iVMin = 0.0, double iVMax = 1.0);
  ~KORTestPolySurfaceTOV() override;

  KORSurface* Interface() const { return static_cast<KORSurface*>(GetInterface()); }
  // Adds iAdded arcs of unit length before or after the u knots, as an extrapolation.
  void ExtrapolateU(long iAdded, bool iBefore);
  // The point of the polynomials at global values.
  KORMathPoint PointAt(double iU, double iV) const;

  // Binds of the interface.
  void SetLimits(const KORSurLimits& iLimits);
  KORCurve* ExtractIsoParametricCurve(KORIsoParameter, const KORSurParam&, KORGeoFactory*) const { return nullptr; }

  using KORSurfaceTOV::GetMaxLimits;
  void GetMaxLimits(KORSurLimits& oLimits) const override;
  KORSurLimits GetMaxLimits() const override;
  using KORSurfaceTOV::GetStartLimit;
  void GetStartLimit(KORSurParam& oParam) const override;
  KORSurParam GetStartLimit() const override;
  void GetEndLimit(KORSurParam& oParam) const override;
  KORSurParam GetEndLimit() const override;
  void GetInternalMaxLimits(long iPatchU, long iPatchV, KORSurLimits& oLimits) const override;
  KORSurLimits GetInternalMaxLimits(long iPatchU, long iPatchV) const override;
  const KORKnotVector* GetKnotVectorU() const override { return &_knotsU; }
  const KORKnotVector* GetKnotVectorV() const override { return _knotsV.get(); }
  const KORSurParamReference* GetParamReference() const override { return &_reference; }
  void GetEquationsSize(long& oOffsetU, long& oNbU, long& oOffsetV, long& oNbV, long& oNbAux) const override;
  void CreateLocalEquation(long iPatchU, long iPatchV, const KORMathFunctionXY*& oX, const KORMathFunctionXY*& oY,
                           const KORMathFunctionXY*& oZ) const override;
  void GetNumberOfComponent(long& oNbU, long& oNbV) const override;
  using KORSurfaceTOV::GetNumberOfComponent;
  unsigned char IsClosedU() const override { return _closedU ? 1 : 0; }
  unsigned char IsClosedV() const override { return 0; }
  using KORSurfaceTOV::EvalPoint;
  void EvalPoint(const KORSurParam& iParam, KORMathPoint& oPoint) const override;
  void EvalFirstDeriv(const KORSurParam& iParam, KORMathVector& oDu, KORMathVector& oDv) const override;
  void EvalSecondDeriv(const KORSurParam& iParam, KORMathVector& oDuu, KORMathVector& oDuv,
                       KORMathVector& oDvv) const override;
  void EvalThirdDeriv(const KORSurParam& iParam, KORMathVector& oDuuu, KORMathVector& oDuuv, KORMathVector& oDuvv,
                      KORMathVector& oDvvv) const override;
  using KORSurfaceTOV::EvalNormal;
  // Su ^ Sv through the base, reversed when _reverseNormal is set.
  void EvalNormal(const KORSurParam& iParam, KORMathDirection& oNormal) const override;

  // With _invertible, for surfaces whose X and Y are u and v: the parameter of a point is (x, y) and
  // the surface counts as one with an implicit equation.
  using KORSurfaceTOV::GetParam;
  KORSurface::KORSolutionDiagnostic GetParam(const KORMathPoint& iPoint, KORSurParam& oParam,
                                             const KORSurLimits& iLimits) const override;
  unsigned char HasImplicitEquation() const override { return _invertible ? 1 : 0; }

  long GetSize() const override { return static_cast<long>(sizeof(*this)); }
  int IsATypeOf(unsigned int iTypeCode) const override;
  int GetType() const override { return 290; }
  void Stream(KORTOVStream&) const override {}
  void UnStream(KORTOVStream&) override {}

  // The caches, open to the tests.
  using KORSurfaceTOV::GetBoxesCache;
  using KORSurfaceTOV::GetDirBoxesCache;
  using KORSurfaceTOV::GetAuxiliaryCount;
  using KORSurfaceTOV::GetAuxiliaryFunctions;

  mutable int _equationsBuilt = 0;
  bool _closedU = false;
  bool _reverseNormal = false;
  bool _invertible = false;
  // Number of auxiliary functions the surface asks the base to keep.
  long _auxiliaryCount = 0;

private:
  // The global values of a parameter.
  static void Globals(const KORSurParam& iParam, double& oU, double& oV);

  KORMathPolynomXY _coordinates[3];
  KORKnotVector _knotsU;
  std::unique_ptr<KORKnotVector> _knotsV;
  double _vMin;
  double _vMax;
  double _limits[4];
  KORSurParamRefKnotVector _reference;
};

// The polynomial iConstant + iU u + iV v + iUU u^2 + iUV u v + iVV v^2.
KORMathPolynomXY KORTestQuadratic(double iConstant, double iU, double iV, double iUU = 0.0, double iUV = 0.0,
                                  double iVV = 0.0);

// A factory root with the surface helpers.
class KORSurfaceTest : public KORCurveTest
{
protected:
  // A polynomial surface in the working container.
  KORTestPolySurfaceTOV* NewPolySurface(const KORMathPolynomXY iCoordinates[3], const std::vector<double>& iKnotsU,
                                        const std::vector<double>& iKnotsV, double iVMin = 0.0, double iVMax = 1.0);
};

#endif
