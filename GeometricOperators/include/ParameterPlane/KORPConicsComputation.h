#ifndef KORPConicsComputation_h
#define KORPConicsComputation_h

#include "KORMathPoint2D.h"
#include "KORMathVector2D.h"
#include "KORTOVOperator.h"

class KORPCurve;
class KORSurface;

// A conic of a support's parameter plane (ellipse, circle, parabola or hyperbola) from five conditions:
// points and tangents, solved by the null space of their equations, or end tangents and a passing point,
// solved in the tangent triangle. Optionally limited to the arc from the first defining point to the last.
// Made by CreatePConicsComputation (not run); the created conic belongs to the factory's container.
class KORPConicsComputation : public KORTOVOperator
{
public:
  KORPConicsComputation(KORGeoFactory* iFactory, KORSurface* iSupport);
  // Copies share the created conic, which the container owns.
  KORPConicsComputation(const KORPConicsComputation& iOther);
  KORPConicsComputation& operator=(const KORPConicsComputation& iOther);

  // Each definition replaces the previous one and drops the conic created from it. The forms by end
  // tangents raise 0x20003 when the passing point is not strictly inside the tangent triangle.
  void SetPConicsDefinition(const KORMathPoint2D iPoints[5]);
  void SetPConicsDefinition(const KORMathPoint2D iPoints[4], const KORMathVector2D& iTangent, long iIndex);
  // Start and end points, the tangent directions there and a passing point.
  void SetPConicsDefinition(const KORMathPoint2D iPoints[2], const KORMathVector2D iDirections[2],
                            const KORMathPoint2D& iPassing);
  // Start point, apex of the end tangents, end point, and a passing point.
  void SetPConicsDefinition(const KORMathPoint2D iPoints[3], const KORMathPoint2D& iPassing);
  // The passing point at iRatio from the chord's middle to the apex.
  void SetPConicsDefinition(const KORMathPoint2D iPoints[3], double iRatio);

  void SetTolerance(double iTolerance) { _tolerance = iTolerance; }
  void SetSurface(KORSurface* iSupport) { _support = iSupport; }
  void SetRelimitation(bool iRelimitation) { _relimitation = iRelimitation; }

  // 0 always; a definition that gives no conic leaves GetPConic null.
  int Run() override;
  // Created on the first call after a run that found a conic; null otherwise.
  KORPCurve* GetPConic();
  // -1 when the limited arc runs clockwise in the conic's own sense, +1 otherwise.
  int GetOrientation() const { return _orientation; }

private:
  enum ConicType
  {
    NoConic = 0,
    Ellipse = 1,
    Parabola = 2,
    Hyperbola = 3
  };

  void CopyFrom(const KORPConicsComputation& iOther);
  void StartDefinition(int iKind, long iPointCount);
  void SetTriangle(const KORMathPoint2D& iStart, const KORMathPoint2D& iApex, const KORMathPoint2D& iEnd,
                   const KORMathPoint2D& iPassing);
  void CheckTriangle() const;
  void ComputeGeometric();
  void ComputeAnalytic();
  bool Limit();
  void SetFrame(const KORMathPoint2D& iOrigin, const KORMathVector2D& iFirst);

  int _kind = 0;
  KORMathPoint2D _start, _apex, _end, _passing;
  long _pointCount = 0;
  KORMathPoint2D _points[5];
  long _tangentCount = 0;
  KORMathVector2D _tangents[2];
  long _tangentIndexes[2] = {0, 0};
  KORSurface* _support;
  double _tolerance;
  bool _relimitation = false;
  int _parallelTangents = 0;
  KORMathPoint2D _origin;
  KORMathVector2D _first{1.0, 0.0};
  KORMathVector2D _second{0.0, 1.0};
  int _type = NoConic;
  double _a = 0.0;
  double _b = 0.0;
  double _p = 0.0;
  double _startParam = 0.0;
  double _endParam = 0.0;
  bool _limited = false;
  int _orientation = 1;
  KORPCurve* _pconic = nullptr;
};

// A new operator on the support, not run; the caller owns it until Remove.
KORPConicsComputation* CreatePConicsComputation(KORGeoFactory* iFactory, KORSurface* iSupport);
void Remove(KORPConicsComputation* iOperator);

#endif
