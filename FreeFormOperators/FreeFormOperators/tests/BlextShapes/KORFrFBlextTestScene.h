#ifndef KORFrFBlextTestScene_h
#define KORFrFBlextTestScene_h

#include "KORConstantLaw.h"
#include "KORCylinder.h"
#include "KORFrFCompositeCurveMk2.h"
#include "KORFrFCoupling.h"
#include "KORFrFCreateBlextShape.h"
#include "KORFrFGeneralBlextShape.h"
#include "KORFrFShapeConstraint.h"
#include "KORMathAxis.h"
#include "KORMathDirection.h"
#include "KORMathPlane.h"
#include "KORMathSetOfPoints.h"
#include "KORPLine.h"
#include "KORPlane.h"
#include "KORSphere.h"
#include "KORSurLimits.h"
#include "Support/KORFrFCombGeometry.h"
#include "Support/KORFrFTestContainer.h"

#include <cmath>
#include <vector>

// A right-handed frame tilted against the axes and moved off the origin.
struct KORFrFBlextFrame
{
  KORMathPoint origin{3.0, -2.0, 5.0};
  KORMathVector u{1.0 / 3.0, 2.0 / 3.0, 2.0 / 3.0};
  KORMathVector v{2.0 / 3.0, 1.0 / 3.0, -2.0 / 3.0};
  KORMathVector w{-2.0 / 3.0, 2.0 / 3.0, -1.0 / 3.0};

  KORMathPoint At(double iX, double iY, double iZ) const { return origin + (iX * u + iY * v + iZ * w); }
};

// One border: a p-curve on its support.
struct KORFrFBlextBorder
{
  KORSurface* support = nullptr;
  KORCurve* curve = nullptr;
};

// Two (or more) borders, their composite curves, a curvilinear coupling over them and the laws of the
// constraints, all in one container; shapes made on it are the test's and removed before the scene.
class KORFrFBlextScene
{
public:
  KORFrFBlextScene() = default;
  ~KORFrFBlextScene()
  {
    for (KORFrFGeneralBlextShape*& shape : _shapes)
      Remove(shape);
    for (KORFrFShapeConstraint*& constraint : _constraints)
      Remove(constraint);
    Remove(_coupling);
    for (KORFrFCompositeCurve*& ccv : _ccvs)
      Remove(ccv);
  }
  KORFrFBlextScene(const KORFrFBlextScene&) = delete;
  KORFrFBlextScene& operator=(const KORFrFBlextScene&) = delete;

  KORGeoFactory* Factory() const { return _container.Factory(); }
  double Resolution() const { return _container.Resolution(); }

  // The straight p-line from plane point (0, 0) to (iLength, 0) of the plane through iOrigin spanned by
  // the unit vectors iAlong and iAcross.
  KORFrFBlextBorder PlaneBorder(const KORMathPoint& iOrigin, const KORMathVector& iAlong, const KORMathVector& iAcross,
                                double iLength)
  {
    KORFrFBlextBorder border;
    border.support = Factory()->CreatePlane(KORMathPlane(iOrigin, iAlong, iAcross));
    border.curve = KORFrFPLineOn(Factory(), border.support, 0.0, 0.0, iLength, 0.0);
    return border;
  }

  // A p-line of the surface from fractions (a0, b0) to (a1, b1) of its parameter domain.
  KORFrFBlextBorder SurfaceBorder(KORSurface* iSurface, double iA0, double iB0, double iA1, double iB1)
  {
    KORSurLimits limits;
    iSurface->GetLimits(limits);
    double u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    limits.GetExtremities(u0, v0, u1, v1);
    auto at = [&](double a, double b, double& u, double& v) {
      u = u0 + a * (u1 - u0);
      v = v0 + b * (v1 - v0);
    };
    double ua = 0, va = 0, ub = 0, vb = 0;
    at(iA0, iB0, ua, va);
    at(iA1, iB1, ub, vb);
    return {iSurface, KORFrFPLineOn(Factory(), iSurface, ua, va, ub, vb)};
  }

  // The composite curves and the curvilinear coupling of the borders.
  KORFrFCoupling* Couple(const std::vector<KORFrFBlextBorder>& iBorders)
  {
    for (const KORFrFBlextBorder& border : iBorders)
    {
      _borders.push_back(border);
      _ccvs.push_back(new KORFrFCompositeCurveMk2(border.curve));
    }
    _coupling = CreateCurvilinearCoupling(static_cast<long>(_ccvs.size()), _ccvs.data());
    return _coupling;
  }

  // Composite curves of several p-curves each (the first curve of each names the border) under an
  // imposed-points coupling without imposed points.
  KORFrFCoupling* CoupleImposed(const std::vector<std::vector<KORCurve*>>& iChains)
  {
    for (const std::vector<KORCurve*>& chain : iChains)
    {
      std::vector<KORCurve*> curves(chain);
      _borders.push_back({nullptr, chain.front()});
      _ccvs.push_back(new KORFrFCompositeCurveMk2(static_cast<long>(curves.size()), curves.data()));
    }
    _coupling = CreateImposedPointsCoupling(Factory(), static_cast<long>(_ccvs.size()), _ccvs.data(), nullptr, nullptr);
    return _coupling;
  }

  KORLaw* Constant(double iValue) { return Factory()->CreateConstantLaw(0.0, 1.0, iValue); }

  // A general blext constraint on border i.
  KORFrFShapeConstraint* Constraint(long iBorder, ContinuityMode iContinuity, long iSupportOrientation,
                                    KORLaw* iTheta = nullptr, KORLaw* iDsDu = nullptr, KORLaw* iD2sDu2 = nullptr)
  {
    KORFrFShapeConstraint* constraint = CreateShapeConstraint(
      _borders[static_cast<std::size_t>(iBorder)].curve, Constant(0.0), iTheta ? iTheta : Constant(0.0),
      Constant(1.0), iDsDu ? iDsDu : Constant(1.0), iD2sDu2 ? iD2sDu2 : Constant(0.0), iContinuity, 1,
      iSupportOrientation);
    _constraints.push_back(constraint);
    return constraint;
  }

  // A blend over the coupling with the two constraints (kept alive by the scene).
  KORFrFGeneralBlextShape* Blend(KORFrFShapeConstraint* iFirst, KORFrFShapeConstraint* iSecond)
  {
    _arrays.push_back({iFirst, iSecond});
    KORFrFGeneralBlextShape* shape = CreateBlendShape(_coupling, _arrays.back().data(), 2);
    _shapes.push_back(shape);
    return shape;
  }

  // Holds a shape made elsewhere so that it goes before the coupling.
  template <class Shape>
  Shape* Keep(Shape* iShape)
  {
    _shapes.push_back(iShape);
    return iShape;
  }
  KORFrFShapeConstraint** Array(std::vector<KORFrFShapeConstraint*> iConstraints)
  {
    _arrays.push_back(std::move(iConstraints));
    return _arrays.back().data();
  }

  KORFrFCoupling* Coupling() const { return _coupling; }
  KORFrFCompositeCurve* Ccv(long iIndex) const { return _ccvs[static_cast<std::size_t>(iIndex)]; }

private:
  KORFrFTestContainer _container;
  std::vector<KORFrFBlextBorder> _borders;
  std::vector<KORFrFCompositeCurve*> _ccvs;
  KORFrFCoupling* _coupling = nullptr;
  std::vector<KORFrFShapeConstraint*> _constraints;
  // Moving the outer vector keeps every inner array where it is.
  std::vector<std::vector<KORFrFShapeConstraint*>> _arrays;
  std::vector<KORFrFGeneralBlextShape*> _shapes;
};

// The section through both Eval overloads.
struct KORFrFBlextSection
{
  std::vector<KORMathPoint> set;
  std::vector<KORMathPoint> flat;
  KORMathDirection normals[2];
};

inline KORFrFBlextSection KORFrFBlextEval(const KORFrFGeneralBlextShape* iShape, double iW)
{
  KORFrFBlextSection section;
  const long n = iShape->GetNumberOfPoints();
  KORMathSetOfPoints points(n);
  iShape->Eval(iW, &points, section.normals);
  std::vector<double> values(static_cast<std::size_t>(3 * n), 0.0);
  iShape->Eval(iW, values.data());
  for (long i = 0; i < n; ++i)
  {
    section.set.push_back(points.GetPoint(i));
    section.flat.emplace_back(values[3 * i], values[3 * i + 1], values[3 * i + 2]);
  }
  return section;
}

inline bool KORFrFBlextFinite(const std::vector<KORMathPoint>& iPoints)
{
  for (const KORMathPoint& point : iPoints)
    if (!std::isfinite(point.GetX()) || !std::isfinite(point.GetY()) || !std::isfinite(point.GetZ()))
      return false;
  return true;
}

#endif
