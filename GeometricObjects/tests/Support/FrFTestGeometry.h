#ifndef FrFTestGeometry_h
#define FrFTestGeometry_h

#include "KORCrvLimits.h"
#include "KORCurveImpl.h"
#include "KORKnotVector.h"
#include "KORMathGridOfPoints.h"
#include "KORMathNurbsMultiForm.h"
#include "KORMathPoint.h"
#include "KORSurLimits.h"
#include "KORSurfaceImpl.h"
#include "StubGeoFactory.h"

#include <memory>
#include <utility>
#include <vector>

class KORMathSetOfPoints;

// Test-only NURBS geometry for the free-form forms: a curve and a surface that keep the data they are
// given (knot vector, poles, weights) and the limits they are set, and a factory that makes them,
// points and lines, and removes them, and records its creations of parameter-plane NURBS curves.
// Everything a factory made is released with the factory. Limits lie on one-arc (one-patch)
// references, local value = global value: what a caller sets is read back as it was given.

class FrFTestNurbsCurve : public KORCurveImpl
{
  KORDeclareClass

public:
  FrFTestNurbsCurve(const KORKnotVector& iKnotVector, long iIsRational, const KORMathSetOfPoints& iPoles,
                    const double* iWeights);

  KORMathPoint GetOneControlPoint(long iIndex) const { return poles[static_cast<size_t>(iIndex - 1)]; }
  void GetOneControlPoint(long iIndex, KORMathPoint& oPoint) const { oPoint = GetOneControlPoint(iIndex); }
  void SetOneControlPoint(long iIndex, const KORMathPoint& iPoint) { poles[static_cast<size_t>(iIndex - 1)] = iPoint; }
  double GetOneWeight(long iIndex) const { return isRational ? weights[static_cast<size_t>(iIndex - 1)] : 1.0; }
  void SetOneWeight(long iIndex, double iWeight) { weights[static_cast<size_t>(iIndex - 1)] = iWeight; }
  unsigned char IsRational() const { return isRational ? 1 : 0; }
  void Set(const KORKnotVector& iKnotVector, const long& iIsRational, const KORMathSetOfPoints& iPoles,
           const double* iWeights);
  void Extrapol(const KORKnotVector& iKnotVector, const long& iIsRational, const KORMathSetOfPoints& iPoles,
                const double* iWeights);
  void GetOriginalParametrisationDATA(double& oCoefficient, double& oShift) const
  {
    oCoefficient = 1.0;
    oShift = 0.0;
  }
  const KORKnotVector* GetKnotVector() const override { return knotVector.get(); }
  const KORCrvParamReference* GetParamReference() const override;
  using KORCurveImpl::GetLimits;
  void GetLimits(KORCrvLimits& oLimits) const { oLimits = limits; }
  void SetLimits(const KORCrvLimits& iLimits) override { limits = iLimits; }

  // The curve as a single-form multi-form, to evaluate it.
  std::unique_ptr<KORMathNurbsMultiForm> Form() const;

  std::unique_ptr<KORKnotVector> knotVector;
  // The knot range after Set.
  KORCrvLimits limits;
  long isRational = 0;
  std::vector<KORMathPoint> poles;
  std::vector<double> weights;
  int extrapolations = 0;
};

class FrFTestNurbsSurface : public KORSurfaceImpl
{
  KORDeclareClass

public:
  FrFTestNurbsSurface(const KORKnotVector& iKnotsU, const KORKnotVector& iKnotsV, long iIsRational,
                      const KORMathGridOfPoints& iPoles, const double* iWeights);

  KORMathPoint GetOneControlPoint(long iIndexU, long iIndexV) const { return grid.GetPoint(iIndexU - 1, iIndexV - 1); }
  void GetOneControlPoint(long iIndexU, long iIndexV, KORMathPoint& oPoint) const
  {
    oPoint = GetOneControlPoint(iIndexU, iIndexV);
  }
  void SetOneControlPoint(long iIndexU, long iIndexV, const KORMathPoint& iPoint)
  {
    grid.SetPoint(iPoint, iIndexU - 1, iIndexV - 1);
  }
  double GetOneWeight(long iIndexU, long iIndexV) const;
  void SetOneWeight(long, long, double) {}
  unsigned char IsRational() const { return isRational ? 1 : 0; }
  void Set(const KORKnotVector& iKnotsU, const KORKnotVector& iKnotsV, const long& iIsRational,
           const KORMathGridOfPoints& iPoles, const double* iWeights);
  void Extrapol(const KORKnotVector& iKnotsU, const KORKnotVector& iKnotsV, const long& iIsRational,
                const KORMathGridOfPoints& iPoles, const double* iWeights);
  void GetOriginalParametrisationDATA(double& oCoefficientU, double& oShiftU, double& oCoefficientV,
                                      double& oShiftV) const
  {
    oCoefficientU = oCoefficientV = 1.0;
    oShiftU = oShiftV = 0.0;
  }
  void GetExtrapolationData(double*, double*) const {}
  void SetExtrapolationData(double*, double*, long, long) {}
  const KORKnotVector* GetKnotVectorU() const override { return knotsU.get(); }
  const KORKnotVector* GetKnotVectorV() const override { return knotsV.get(); }
  const KORSurParamReference* GetParamReference() const override;
  using KORSurfaceImpl::GetLimits;
  using KORSurfaceImpl::GetMaxLimits;
  void GetLimits(KORSurLimits& oLimits) const override { oLimits = limits; }
  // The knot ranges.
  void GetMaxLimits(KORSurLimits& oLimits) const override;
  void SetLimits(const KORSurLimits& iLimits) override { limits = iLimits; }

  // The surface seen along u (one form per pole index in v) as a multi-form, to evaluate it.
  std::unique_ptr<KORMathNurbsMultiForm> FormsAlongU() const;

  std::unique_ptr<KORKnotVector> knotsU;
  std::unique_ptr<KORKnotVector> knotsV;
  // The knot ranges after Set.
  KORSurLimits limits;
  long isRational = 0;
  KORMathGridOfPoints grid;
  std::vector<double> weights;
  int extrapolations = 0;
};

class FrFTestFactory : public StubGeoFactory
{
public:
  FrFTestFactory() = default;
  FrFTestFactory(const FrFTestFactory&) = delete;
  FrFTestFactory& operator=(const FrFTestFactory&) = delete;
  ~FrFTestFactory() override;

  KORNurbsCurve* CreateNurbsCurve(const KORKnotVector& iKnotVector, const long& iIsRational,
                                  const KORMathSetOfPoints& iPoles, const double* iWeights,
                                  KORParameterizationOption iOption) override;
  KORNurbsSurface* CreateNurbsSurface(const KORKnotVector& iKnotsU, const KORKnotVector& iKnotsV,
                                      const long& iIsRational, const KORMathGridOfPoints& iPoles,
                                      const double* iWeights, KORParameterizationOption iOption) override;
  KORCartesianPoint* CreateCartesianPoint(const KORMathPoint& iPoint) override;
  // Coincident points make no line: the creation raises an input error.
  KORLine* CreateLine(const KORPoint* iStart, const KORPoint* iEnd) override;
  // Records the call and makes nothing.
  using StubGeoFactory::CreatePNurbs;
  KORPNurbs* CreatePNurbs(KORKnotVector& iKnotVector, const long& iIsRational, const double* iControlPoints,
                          const double* iWeights, KORSurface* iSupport, KORParameterizationOption iOption) override;
  void Remove(KORITOVObject* iObject, KORITOVContainer::KORRemovingDependancies iMode) override;
  double GetResolution(KORResolutionType) const override { return resolution; }

  // The implementation behind a curve or surface made here.
  FrFTestNurbsCurve* CurveOf(const KORNurbsCurve* iCurve) const;
  FrFTestNurbsSurface* SurfaceOf(const KORNurbsSurface* iSurface) const;

  // The implementations behind the curves and surfaces made, in order.
  std::vector<FrFTestNurbsCurve*> curves;
  std::vector<FrFTestNurbsSurface*> surfaces;
  // What the last CreatePNurbs was given: the knot vector, (u, v) pairs and weights per pole.
  struct PNurbsCall
  {
    std::unique_ptr<KORKnotVector> knotVector;
    long isRational = 0;
    std::vector<double> controlPoints;
    std::vector<double> weights;
    const KORSurface* support = nullptr;
  } pnurbs;
  int pointsMade = 0;
  int linesMade = 0;
  int removed = 0;
  double resolution = 1e-3;

private:
  // Every interface made and not removed, holding its only reference.
  std::vector<KORBaseUnknown*> _alive;
  std::vector<std::pair<const KORNurbsCurve*, FrFTestNurbsCurve*>> _curveImplementations;
  std::vector<std::pair<const KORNurbsSurface*, FrFTestNurbsSurface*>> _surfaceImplementations;
};

#endif
