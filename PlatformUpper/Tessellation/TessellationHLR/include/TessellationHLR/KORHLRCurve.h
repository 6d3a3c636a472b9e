#ifndef KORHLRCurve_h
#define KORHLRCurve_h

#include "KORCrvParam.h"
#include "KORMathPoint.h"
#include "KORMathVector.h"

#include <cmath>

class KORCell;
class KORCrvParamReference;

// The placed curve of an edge in a hidden-line result: a line O + t D, t in [0, 1] from the edge's
// start to its end, or a circle O + cos t X + sin t Y (an ellipse when the placement stretches it),
// t in [0, GetEnd()] the angle from the edge's start. Exact under any affine placement.
class KORHLRCurve
{
public:
  enum Kind : int
  {
    Line = 0,
    Circle = 1
  };

  KORHLRCurve(KORCell* iEdge, Kind iKind, const KORMathPoint& iOrigin, const KORMathVector& iFirst,
              const KORMathVector& iSecond, double iEnd)
    : _edge(iEdge), _kind(iKind), _origin(iOrigin), _first(iFirst), _second(iSecond), _end(iEnd)
  {
  }

  KORCell* GetEdge() const { return _edge; }
  Kind GetKind() const { return _kind; }
  double GetEnd() const { return _end; }
  const KORMathPoint& GetOrigin() const { return _origin; }
  // D for a line; X for a circle.
  const KORMathVector& GetFirst() const { return _first; }
  // Y for a circle (zero for a line).
  const KORMathVector& GetSecond() const { return _second; }

  // A parameter of the curve at iValue, and the reference of its parameters: one arc, on which the
  // local value is the global one.
  KORCrvParam CreateParam(double iValue) const { return KORCrvParam(iValue, GetParamReference()); }
  static const KORCrvParamReference* GetParamReference();

  KORMathPoint Evaluate(double iParam) const
  {
    if (_kind == Line)
      return _origin + iParam * _first;
    return _origin + std::cos(iParam) * _first + std::sin(iParam) * _second;
  }

private:
  KORCell* _edge;
  Kind _kind;
  KORMathPoint _origin;
  KORMathVector _first;
  KORMathVector _second;
  double _end;
};

#endif
