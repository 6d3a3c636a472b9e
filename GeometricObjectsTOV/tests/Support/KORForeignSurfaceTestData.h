#ifndef KORForeignSurfaceTestData_h
#define KORForeignSurfaceTestData_h

#include "Support/KORSurfaceTestSupport.h"

#include "KORForeignSurfaceData.h"
#include "KORKnotVector.h"
#include "KORMathFunctionXY.h"
#include "KORMathPolynomXY.h"
#include "KORMathTransformation2D.h"
#include "KORMathVector2D.h"
#include "KORTOVAttributeDef.h"
#include "KORTOVStream.h"

#include <algorithm>
#include <memory>

// Foreign data of the tests: S(u, v) = O + u A + v B + u v C over [u0, u1] x [v0, v1], with optionally
// a knot vector in v of knots 0, 1, 2, 3 (three patches, v local to each).
class KORForeignSurfaceTestData : public KORForeignSurfaceData
{
public:
  KORForeignSurfaceTestData() { ++_Alive; }
  explicit KORForeignSurfaceTestData(bool iKnotsV) : _knotsV(iKnotsV ? MakeKnotsV() : nullptr) { ++_Alive; }
  ~KORForeignSurfaceTestData() override { --_Alive; }

  KORTOVAttributeDef* GetAttributeDef() const override
  {
    static KORTOVAttributeDef* const definition =
      (KORForeignSurfaceData::Definition(), LoadAttributeDef(&_UAID, &KORForeignSurfaceTestData::Create));
    return definition;
  }
  const KORTOVAttrId* GetTOVAttrId() const override { return &_UAID; }
  void Stream(KORTOVStream& ioStream) const override
  {
    for (double value : _limits)
      ioStream.WriteDouble(value);
  }
  void UnStream(KORTOVStream& ioStream) override
  {
    for (double& value : _limits)
      ioStream.ReadDouble(value);
  }
  long Compare(const KORTOVAttribute& iOther) const override
  {
    const auto* other = dynamic_cast<const KORForeignSurfaceTestData*>(&iOther);
    return other && std::equal(_limits, _limits + 4, other->_limits) ? 1 : 0;
  }

  KORForeignGeometryData* Clone(KORCloneManager&) const override
  {
    auto* copy = new KORForeignSurfaceTestData(_knotsV != nullptr);
    std::copy(_limits, _limits + 4, copy->_limits);
    return copy;
  }
  void Move3D(KORTransfoManager&) override {}
  void SetLimits(const KORSurLimits& iLimits) override
  {
    iLimits.GetExtremities(_limits[0], _limits[1], _limits[2], _limits[3]);
  }
  void GetLimits(KORSurLimits& oLimits) const override
  {
    oLimits.SetExtremities(_limits[0], _limits[1], _limits[2], _limits[3], GetParamReference());
  }
  void GetMaxLimits(KORSurLimits& oLimits) const override
  {
    oLimits.SetExtremities(-10.0, -10.0, 10.0, 10.0, GetParamReference());
  }
  // Grows the limits by the extension when it is not zero.
  unsigned char Extrapolate(const KORMathVector2D& iExtension, KORMathVector2D*) override
  {
    if (iExtension.GetX() == 0.0 && iExtension.GetY() == 0.0)
      return 0;
    _limits[2] += iExtension.GetX();
    _limits[3] += iExtension.GetY();
    return 1;
  }
  void GetInternalMaxLimits(long, long, KORSurLimits& oLimits) const override { GetMaxLimits(oLimits); }
  const KORKnotVector* GetKnotVectorU() const override { return nullptr; }
  const KORKnotVector* GetKnotVectorV() const override { return _knotsV.get(); }
  void CreateLocalEquation(long, long iPatchV, const KORMathFunctionXY*& oX, const KORMathFunctionXY*& oY,
                           const KORMathFunctionXY*& oZ) override
  {
    // On a patch of v starting at k: O + k B + u (A + k C) + w B + u w C.
    const double k = _knotsV ? static_cast<double>(iPatchV - 1) : 0.0;
    oX = new KORMathPolynomXY(KORTestQuadratic(1.0 + k * 0.0, 2.0 + k * 0.5, 0.0, 0.0, 0.5));
    oY = new KORMathPolynomXY(KORTestQuadratic(2.0 + k * 1.0, 0.0 + k * 0.0, 1.0, 0.0, 0.0));
    oZ = new KORMathPolynomXY(KORTestQuadratic(3.0 + k * 0.0, 0.0 + k * 1.0, 0.0, 0.0, 1.0));
  }
  unsigned char IsConfused(const KORMathTransformation&, const KORSurface*, KORMathTransformation2D*) const override
  {
    return 0;
  }
  unsigned char IsClosedU() const override { return 0; }
  unsigned char IsClosedV() const override { return 0; }

  // The closed form: O = (1, 2, 3), A = (2, 0, 0), B = (0, 1, 0), C = (0.5, 0, 1).
  static KORMathPoint PointAt(double iU, double iV)
  {
    return KORMathPoint(1.0 + 2.0 * iU + 0.5 * iU * iV, 2.0 + iV, 3.0 + iU * iV);
  }

  static const KORTOVAttrId _UAID;
  static int _Alive;

private:
  static KORTOVAttribute* Create() { return new KORForeignSurfaceTestData; }
  static KORKnotVector* MakeKnotsV()
  {
    const double knots[4] = {0.0, 1.0, 2.0, 3.0};
    return new KORKnotVector(0, 4, knots, 0, 0);
  }

  double _limits[4] = {0.0, 0.0, 2.0, 3.0};
  std::unique_ptr<KORKnotVector> _knotsV;
};

#endif
