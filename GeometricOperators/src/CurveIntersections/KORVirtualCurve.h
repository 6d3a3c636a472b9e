#ifndef KORVirtualCurve_h
#define KORVirtualCurve_h

#include "CurveIntersections/KORVirtualCrvParam.h"
#include "KORIsoParameter.h"
#include "KORMathBox.h"
#include "KORSurParam.h"

#include <memory>

class KORCrvLimits;
class KORCrvParam;
class KORCurve;
class KORGeoFactory;
class KORMathCurve;
class KORMathFunctionX;
class KORMathInterval;
class KORMathPoint;
class KORMathVector;
class KORSurface;

// A curve as the curve/surface intersection sees it: a given curve within working limits, or the
// iso-parametric curve of a surface between two of its parameters. Lines and circles are recognised
// once, from the curve's closed form, so that the searches branch on them without asking again.
class KORVirtualCurve
{
public:
  KORVirtualCurve(KORGeoFactory* iFactory, KORCurve* iCurve);
  // The iso-parametric curve of iSurface from iParam1 to iParam2 (along u when they differ in u).
  KORVirtualCurve(KORGeoFactory* iFactory, KORSurface* iSurface, const KORSurParam& iParam1,
                  const KORSurParam& iParam2);
  ~KORVirtualCurve();
  KORVirtualCurve(const KORVirtualCurve& iOther);
  KORVirtualCurve& operator=(const KORVirtualCurve& iOther);

  void SetLimits(const KORCrvLimits& iLimits);
  void SetCurve(KORCurve* iCurve);
  KORCurve* GetCurve() const { return _curve; }
  // The closed form, null for other curves and for the iso-parametric kind.
  const KORMathCurve* GetMathCurve() const { return _mathCurve.get(); }
  bool IsALine() const { return _shape == Shape::Line; }
  bool IsACircle() const { return _shape == Shape::Circle; }

  // The curve's box within the working limits, cached; false without a curve or when the working limits
  // leave the curve's own.
  bool GetBoundingBox(KORMathBox& oBox);
  void GetInternalMaxBoundingBox(long iArc, KORMathBox& oBox) const;
  void GetLimitParameters(long& oLowArc, double& oLowValue, long& oHighArc, double& oHighValue) const;
  void GetLimits(KORVirtualCrvParam& oLow, KORVirtualCrvParam& oHigh) const;
  void GetLimits(KORCrvLimits& oLimits) const;
  void FillLimitsOnCurve(double iGlobal1, double iGlobal2, KORCrvLimits& oLimits) const;
  // The arc's own domain, cut by the working limits on the first and last arcs.
  KORMathInterval GetInternalDomain(long iArc) const;
  void GetGlobalExtremities(double& oStart, double& oEnd) const;
  void GetEquation(long iArc, const KORMathFunctionX*& oX, const KORMathFunctionX*& oY,
                   const KORMathFunctionX*& oZ) const;
  void GetGlobalEquation(const KORMathFunctionX*& oX, const KORMathFunctionX*& oY, const KORMathFunctionX*& oZ) const;

  void EvalPoint(const KORVirtualCrvParam& iParam, KORMathPoint& oPoint) const;
  void EvalFirstDeriv(const KORVirtualCrvParam& iParam, KORMathVector& oDerivative) const;
  void EvalExtremities(KORMathPoint& oStart, KORMathPoint& oEnd) const;
  // Whether the arc between the two parameters is within the tolerance (the values' difference without
  // a curve).
  bool AreConfused(const KORVirtualCrvParam& iParam1, const KORVirtualCrvParam& iParam2, double iTolerance) const;
  void CreateParamFromGlobal(double iGlobal, KORVirtualCrvParam& oParam) const;
  double GetGlobalParam(const KORVirtualCrvParam& iParam) const;
  // The parameter of a point: 0 none, 1 one, 2 on the seam of a closed curve (or several).
  int GetParam(const KORMathPoint& iPoint, KORVirtualCrvParam& oParam) const;
  void CreateParam(const KORVirtualCrvParam& iParam, KORCrvParam& oParam) const;

private:
  enum class Shape : unsigned char
  {
    Other,
    Line,
    Circle
  };

  void TakeCurve(KORCurve* iCurve);
  void ComputeCurveFromSupport();

  KORGeoFactory* _factory;
  unsigned char _kind = 0;
  KORCurve* _curve = nullptr;
  long _lowArc = 1;
  long _highArc = 1;
  double _lowValue = 0.;
  double _highValue = 0.;
  KORMathBox _box;
  bool _boxComputed = false;
  KORSurface* _surface = nullptr;
  KORSurParam _param1;
  KORSurParam _param2;
  KORIsoParameter _iso = KORIsoParameter(1);
  std::unique_ptr<KORMathCurve> _mathCurve;
  Shape _shape = Shape::Other;
};

#endif
