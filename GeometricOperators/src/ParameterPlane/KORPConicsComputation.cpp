#include "KORPConicsComputation.h"

#include "Frame/KOROperatorCreation.h"
#include "KORGeoFactory.h"
#include "KORGeoOpeThrow.h"
#include "KORMathAxis2D.h"
#include "KORMathConstants.h"
#include "KORMathMxNMatrix.h"
#include "KORPCircle.h"
#include "KORPEllipse.h"
#include "KORPHyperbola.h"
#include "KORPParabola.h"
#include "KORSurParam.h"
#include "KORSurface.h"

#include <algorithm>
#include <cmath>

namespace
{
KORMathVector2D ConicUnit(const KORMathVector2D& iVector) { return iVector / iVector.Norm(); }

// The vector turned by +90 degrees.
KORMathVector2D ConicNormal(const KORMathVector2D& iVector) { return KORMathVector2D(-iVector.GetY(), iVector.GetX()); }

// The parameter s of the meeting point A + s DA of two lines; false when they are parallel.
bool ConicLinesMeet(const KORMathPoint2D& iA, const KORMathVector2D& iDA, const KORMathPoint2D& iB,
                    const KORMathVector2D& iDB, double& oS)
{
  if (iDA.IsParallel(iDB))
    return false;
  oS = ((iB - iA) ^ iDB) / (iDA ^ iDB);
  return true;
}
} // namespace

KORPConicsComputation::KORPConicsComputation(KORGeoFactory* iFactory, KORSurface* iSupport)
  : KORTOVOperator(iFactory), _support(iSupport), _tolerance(iFactory ? iFactory->GetResolution() : KORSqrtEpsg)
{
}

KORPConicsComputation::KORPConicsComputation(const KORPConicsComputation& iOther)
  : KORTOVOperator(iOther.GetFactory()), _support(iOther._support), _tolerance(iOther._tolerance)
{
  CopyFrom(iOther);
}

KORPConicsComputation& KORPConicsComputation::operator=(const KORPConicsComputation& iOther)
{
  if (this != &iOther)
    CopyFrom(iOther);
  return *this;
}

// Everything but the operator base, which keeps its own name and configuration.
void KORPConicsComputation::CopyFrom(const KORPConicsComputation& iOther)
{
  _kind = iOther._kind;
  _start = iOther._start;
  _apex = iOther._apex;
  _end = iOther._end;
  _passing = iOther._passing;
  _pointCount = iOther._pointCount;
  std::copy(iOther._points, iOther._points + 5, _points);
  _tangentCount = iOther._tangentCount;
  std::copy(iOther._tangents, iOther._tangents + 2, _tangents);
  std::copy(iOther._tangentIndexes, iOther._tangentIndexes + 2, _tangentIndexes);
  _support = iOther._support;
  _tolerance = iOther._tolerance;
  _relimitation = iOther._relimitation;
  _parallelTangents = iOther._parallelTangents;
  _origin = iOther._origin;
  _first = iOther._first;
  _second = iOther._second;
  _type = iOther._type;
  _a = iOther._a;
  _b = iOther._b;
  _p = iOther._p;
  _startParam = iOther._startParam;
  _endParam = iOther._endParam;
  _limited = iOther._limited;
  _orientation = iOther._orientation;
  _pconic = iOther._pconic;
}

void KORPConicsComputation::StartDefinition(int iKind, long iPointCount)
{
  _kind = iKind;
  _pointCount = iPointCount;
  _tangentCount = 0;
  _parallelTangents = 0;
  _type = NoConic;
  _pconic = nullptr;
}

void KORPConicsComputation::SetPConicsDefinition(const KORMathPoint2D iPoints[5])
{
  StartDefinition(0, 5);
  std::copy(iPoints, iPoints + 5, _points);
}

void KORPConicsComputation::SetPConicsDefinition(const KORMathPoint2D iPoints[4], const KORMathVector2D& iTangent,
                                                 long iIndex)
{
  StartDefinition(0, 4);
  std::copy(iPoints, iPoints + 4, _points);
  _tangentCount = 1;
  _tangents[0] = iTangent;
  _tangentIndexes[0] = iIndex;
}

void KORPConicsComputation::SetPConicsDefinition(const KORMathPoint2D iPoints[2], const KORMathVector2D iDirections[2],
                                                 const KORMathPoint2D& iPassing)
{
  StartDefinition(3, 0);
  double s = 0.0;
  KORMathPoint2D apex;
  if (ConicLinesMeet(iPoints[0], iDirections[0], iPoints[1], iDirections[1], s))
    apex = iPoints[0] + s * iDirections[0];
  else if (iDirections[0].IsParallel(iPoints[1] - iPoints[0]))
    KORGeoOpeThrowInputError(0x20003);
  else
    _parallelTangents = 1;
  SetTriangle(iPoints[0], apex, iPoints[1], iPassing);
  _tangents[0] = iDirections[0];
  _tangents[1] = iDirections[1];
}

void KORPConicsComputation::SetPConicsDefinition(const KORMathPoint2D iPoints[3], const KORMathPoint2D& iPassing)
{
  StartDefinition(3, 0);
  SetTriangle(iPoints[0], iPoints[1], iPoints[2], iPassing);
}

void KORPConicsComputation::SetPConicsDefinition(const KORMathPoint2D iPoints[3], double iRatio)
{
  const KORMathPoint2D middle = iPoints[0] + 0.5 * (iPoints[2] - iPoints[0]);
  SetPConicsDefinition(iPoints, middle + iRatio * (iPoints[1] - middle));
}

void KORPConicsComputation::SetTriangle(const KORMathPoint2D& iStart, const KORMathPoint2D& iApex,
                                        const KORMathPoint2D& iEnd, const KORMathPoint2D& iPassing)
{
  _start = iStart;
  _apex = iApex;
  _end = iEnd;
  _passing = iPassing;
  if (!_parallelTangents)
    CheckTriangle();
  // Complete only once checked: a refused definition leaves nothing to run.
  _pointCount = 3;
  _points[0] = iStart;
  _points[1] = iPassing;
  _points[2] = iEnd;
  _tangentCount = 2;
  _tangentIndexes[0] = 0;
  _tangentIndexes[1] = 2;
  _tangents[0] = _tangents[1] = iApex - iEnd;
}

void KORPConicsComputation::CheckTriangle() const
{
  const KORMathVector2D u = _apex - _start;
  const KORMathVector2D w = _end - _start;
  const KORMathVector2D r = _passing - _start;
  if (u.IsParallel(w) || (_passing - _end).IsParallel(r) || r.IsParallel(_passing - _apex) ||
      (_passing - _apex).IsParallel(_passing - _end))
    KORGeoOpeThrowInputError(0x20003);
  const double beta = (r ^ w) / (u ^ w);
  const double gamma = (u ^ r) / (u ^ w);
  const double longest = std::max({(_end - _apex).Norm(), w.Norm(), u.Norm()});
  const double l = _tolerance / longest;
  if (beta < l || gamma < l || 1.0 - beta - gamma < l)
    KORGeoOpeThrowInputError(0x20003);
}

int KORPConicsComputation::Run()
{
  _type = NoConic;
  _orientation = 1;
  _limited = false;
  if (_pointCount == 0)
    return 0;
  if (_kind == 3 && !_parallelTangents)
    ComputeGeometric();
  else
    ComputeAnalytic();
  if (_type != NoConic && _relimitation)
  {
    _limited = Limit();
    if (!_limited)
      _type = NoConic;
  }
  return 0;
}

void KORPConicsComputation::SetFrame(const KORMathPoint2D& iOrigin, const KORMathVector2D& iFirst)
{
  _origin = iOrigin;
  _first = ConicUnit(iFirst);
  _second = ConicNormal(_first);
}

void KORPConicsComputation::ComputeGeometric()
{
  const KORMathVector2D U = _start - _apex;
  const KORMathVector2D W = _end - _apex;
  const double S = (U + W).SquareNorm();
  const double Nu = U.SquareNorm();
  const double Nw = W.SquareNorm();
  const double e = U * W;
  const KORMathPoint2D focus = _apex + (Nu * W + Nw * U) / S;
  const KORMathPoint2D vertex = _apex + ((e + Nu) * (e + Nu) * W + (e + Nw) * (e + Nw) * U) / (S * S);
  const double p = 2.0 * (vertex - focus).Norm();
  const KORMathVector2D d1 = ConicUnit(U + W);
  const double x = (_passing - vertex) * d1;
  const double y = (_passing - vertex) * ConicNormal(d1);
  const double B = y * y - 2.0 * p * x;
  if (_tolerance * _tolerance > B * B / (4.0 * (y * y + p * p)))
  {
    SetFrame(vertex, d1);
    _p = p;
    _type = Parabola;
    return;
  }
  double s = 0.0;
  if (!ConicLinesMeet(_start, _end - _start, _apex, _passing - _apex, s))
    KORGeoOpeThrowInputError(0x20003);
  const KORMathPoint2D X = _start + s * (_end - _start);
  const double lambda = (X - _start).Norm() / (_end - _start).Norm();
  const double rho = (_passing - X).Norm() / (_apex - X).Norm();
  const double k = lambda * (1.0 - lambda) * (1.0 - rho) * (1.0 - rho) / (rho * rho);
  const double N = (U - W).SquareNorm();
  const double chi = (U ^ W) * (U ^ W);
  const double c0 = -2.0 * (N * k + e);
  const double d = 4.0 * k - 1.0;
  const double root = std::sqrt(c0 * c0 - 4.0 * d * chi);
  const double lambda1 = (root - c0) / (2.0 * chi);
  const double lambda2 = (-c0 - root) / (2.0 * chi);
  const double lambdaMin = std::min(lambda1, lambda2);
  const double lambdaMax = std::max(lambda1, lambda2);
  const double h = 2.0 * k;
  const double m = h - lambdaMin * Nu;
  const double o = lambdaMin * e - h + 1.0;
  const bool useO = std::fabs(o) - std::fabs(m) > KOREpsilon;
  const double alpha = useO ? o : m;
  const double beta = useO ? h - lambdaMin * Nw : o;
  KORMathVector2D first = alpha * W + beta * U;
  // On a circular arc the axis is not determined: any direction serves, that of U is taken.
  if (first.Norm() < KOREpsg)
    first = U;
  const double R = h / d;
  const KORMathPoint2D centre = _apex + R * (U + W);
  if (k > 0.25 + KOREpsilon)
  {
    SetFrame(centre, first);
    _a = std::sqrt(R / lambdaMin);
    _b = std::sqrt(R / lambdaMax);
    _type = Ellipse;
  }
  else if (k < 0.25 - KOREpsilon)
  {
    SetFrame(centre, first);
    _a = std::sqrt(R / lambdaMin);
    _b = std::sqrt(-R / lambdaMax);
    _type = Hyperbola;
  }
}

void KORPConicsComputation::ComputeAnalytic()
{
  KORMathVector2D mean(0.0, 0.0);
  for (long i = 0; i < _pointCount; ++i)
    mean = mean + (_points[i] - KORMathPoint2D(0.0, 0.0));
  const KORMathPoint2D g = KORMathPoint2D(0.0, 0.0) + mean / static_cast<double>(_pointCount);
  KORMathMxNMatrix rows(5, 6);
  long row = 0;
  for (long i = 0; i < _pointCount && row < 5; ++i, ++row)
  {
    const KORMathVector2D q = _points[i] - g;
    const double values[6] = {q.GetX() * q.GetX(), q.GetX() * q.GetY(), q.GetY() * q.GetY(), q.GetX(), q.GetY(), 1.0};
    rows.SetCoefs(row * 6, row * 6 + 5, values);
  }
  for (long j = 0; j < _tangentCount && row < 5; ++j, ++row)
  {
    const KORMathVector2D q = _points[_tangentIndexes[j]] - g;
    const double tx = _tangents[j].GetX();
    const double ty = _tangents[j].GetY();
    const double values[6] = {2.0 * q.GetX() * tx, ty * q.GetX() + tx * q.GetY(), 2.0 * q.GetY() * ty, tx, ty, 0.0};
    rows.SetCoefs(row * 6, row * 6 + 5, values);
  }
  KORMathMxNMatrix left, right;
  double sigma[5];
  rows.SVD(left, sigma, right);
  const double A = right.GetCoef(0, 5);
  const double b = 0.5 * right.GetCoef(1, 5);
  const double C = right.GetCoef(2, 5);
  const double d = 0.5 * right.GetCoef(3, 5);
  const double e = 0.5 * right.GetCoef(4, 5);
  double K = right.GetCoef(5, 5);

  const double theta = b != 0.0 ? 0.5 * std::atan2(2.0 * b, A - C) : 0.0;
  const double c = std::cos(theta);
  const double s = std::sin(theta);
  const double A1 = A * c * c + 2.0 * b * c * s + C * s * s;
  const double C1 = A * s * s + C * c * c - 2.0 * b * c * s;
  double d1 = c * d + s * e;
  double e1 = c * e - s * d;
  const bool hasA = A1 * A1 >= KOREpsg;
  const bool hasC = C1 * C1 >= KOREpsg;
  if (!hasA && !hasC)
    return;
  double x0 = 0.0;
  double y0 = 0.0;
  if (hasA)
  {
    x0 = -d1 / A1;
    K -= d1 * d1 / A1;
    d1 = 0.0;
  }
  if (hasC)
  {
    y0 = -e1 / C1;
    K -= e1 * e1 / C1;
    e1 = 0.0;
  }
  const KORMathVector2D Q(c, s);
  const KORMathVector2D Qn(-s, c);
  const auto rotated = [&](double iX, double iY) { return g + (iX * Q + iY * Qn); };
  const KORMathPoint2D O = rotated(x0, y0);
  // Every defining point on the branch of g along the axis iAxis.
  const auto oneBranch = [&](const KORMathVector2D& iAxis, double& oSide) {
    oSide = (g - O) * iAxis;
    for (long i = 0; i < _pointCount; ++i)
      if (((_points[i] - O) * iAxis) * oSide < 0.0)
        return false;
    return true;
  };
  if (hasA && hasC)
  {
    const double X = -K / A1;
    const double Y = -K / C1;
    double side = 0.0;
    if (A1 * C1 > 0.0)
    {
      if (X < 0.0 || Y < 0.0)
        return;
      const bool alongQ = std::sqrt(X) > std::sqrt(Y);
      SetFrame(O, alongQ ? Q : Qn);
      _a = std::sqrt(alongQ ? X : Y);
      _b = std::sqrt(alongQ ? Y : X);
      _type = Ellipse;
    }
    else if (X > 0.0)
    {
      if (!oneBranch(Q, side))
        return;
      SetFrame(O, side > 0.0 ? Q : -1.0 * Q);
      _a = std::sqrt(X);
      _b = std::sqrt(K / C1);
      _type = Hyperbola;
    }
    else
    {
      if (!oneBranch(Qn, side))
        return;
      SetFrame(O, side > 0.0 ? Qn : -1.0 * Qn);
      _a = std::sqrt(Y);
      _b = std::sqrt(-X);
      _type = Hyperbola;
    }
    return;
  }
  if (hasA)
  {
    if (e1 * e1 < KOREpsg)
      return;
    const double p = -e1 / A1;
    SetFrame(rotated(x0, -K / (2.0 * e1)), p > 0.0 ? Qn : -1.0 * Qn);
    _p = std::fabs(p);
    _type = Parabola;
    return;
  }
  if (d1 * d1 < KOREpsg)
    return;
  const double p = -d1 / C1;
  SetFrame(rotated(-K / (2.0 * d1), y0), p > 0.0 ? Q : -1.0 * Q);
  _p = std::fabs(p);
  _type = Parabola;
}

bool KORPConicsComputation::Limit()
{
  const KORMathPoint2D& first = _points[0];
  const KORMathPoint2D& last = _points[_pointCount - 1];
  const KORMathVector2D chord = last - first;
  int side = 0;
  const auto agree = [&](double iCross) {
    const int here = iCross > 0.0 ? -1 : 1;
    if (side != 0 && here != side)
      return false;
    side = here;
    return true;
  };
  for (long i = 1; i + 1 < _pointCount; ++i)
    if (!agree(chord ^ (_points[i] - first)))
      return false;
  for (long j = 0; j < _tangentCount; ++j)
    if ((_tangentIndexes[j] == 0 || _tangentIndexes[j] == _pointCount - 1) && !agree(chord ^ _tangents[j]))
      return false;
  if (side == 0)
    side = 1;
  const double xf = (first - _origin) * _first, yf = (first - _origin) * _second;
  const double xl = (last - _origin) * _first, yl = (last - _origin) * _second;
  if (_type == Ellipse)
  {
    _startParam = std::atan2(yf / _b, xf / _a);
    _endParam = std::atan2(yl / _b, xl / _a);
    if (side == -1)
      std::swap(_startParam, _endParam);
    while (_endParam < _startParam)
      _endParam += 2.0 * M_PI;
    _orientation = side;
    return true;
  }
  _startParam = _type == Parabola ? yf : std::asinh(yf / _b);
  _endParam = _type == Parabola ? yl : std::asinh(yl / _b);
  if (side == 1)
    std::swap(_startParam, _endParam);
  _orientation = -side;
  return true;
}

KORPCurve* KORPConicsComputation::GetPConic()
{
  if (_type == NoConic || _pconic)
    return _pconic;
  KORGeoFactory* factory = GetFactory();
  const KORMathAxis2D frame(_origin, _first, _second);
  switch (_type)
  {
  case Ellipse:
    if (std::fabs(_a - _b) >= KORSqrtEpsg)
      _pconic = _limited ? factory->CreatePEllipse(frame, _a, _b, _startParam, _endParam, _support)
                         : factory->CreatePEllipse(frame, _a, _b, _support);
    else
    {
      KORSurParam centre;
      _support->CreateParam(_origin.GetX(), _origin.GetY(), centre);
      const double offset = std::atan2(_first.GetY(), _first.GetX());
      _pconic = _limited
                  ? factory->CreatePCircle(_a, centre, _startParam + offset, _endParam + offset, _support)
                  : factory->CreatePCircle(_a, centre, _support);
    }
    break;
  case Parabola:
    _pconic = _limited ? factory->CreatePParabola(frame, _p, _startParam, _endParam, _support)
                       : factory->CreatePParabola(frame, _p, _support);
    break;
  default:
    _pconic = _limited ? factory->CreatePHyperbola(frame, _a, _b, _startParam, _endParam, _support)
                       : factory->CreatePHyperbola(frame, _a, _b, _support);
    break;
  }
  return _pconic;
}

KORPConicsComputation* CreatePConicsComputation(KORGeoFactory* iFactory, KORSurface* iSupport)
{
  KORCheckInput(iFactory, "KORPConicsComputation", "KORGeoFactory");
  KORCheckInput(iSupport, "KORPConicsComputation", "KORSurface");
  KORPConicsComputation* computation = KORNewOperator<KORPConicsComputation>(iFactory, iSupport);
  if (!computation)
    KORFailingCreation("KORPConicsComputation");
  return computation;
}

void Remove(KORPConicsComputation* iOperator) { delete iOperator; }
