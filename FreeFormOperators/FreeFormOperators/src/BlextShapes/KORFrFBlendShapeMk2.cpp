#include "KORFrFBlendShapeMk2.h"

#include "KORBezierEndConditions.h"
#include "KORCurve.h"
#include "KORFrFBlextVectors.h"
#include "KORFrFCCvParam.h"
#include "KORFrFCompositeCurveMk2.h"
#include "KORFrFImposedPointsCoupling.h"
#include "KORFrFShapeConstraint.h"
#include "KORKnotVector.h"
#include "KORLaw.h"
#include "KORMathDirection.h"
#include "KORMathInterval.h"
#include "KORMathNxNFullSymMatrix.h"
#include "KORMathPoint.h"
#include "KORNurbsBasisMatrices.h"
#include "KORPCurve.h"
#include "KORSurface.h"

#include <algorithm>
#include <cmath>
#include <memory>

using namespace KORFrFBlext;

// What the general path reads of a border before the directions: tangent, normal, support orientation.
struct KORFrFBlendShapeMk2::Border
{
  double tangent[3] = {0.0, 0.0, 0.0};
  double normal[3] = {0.0, 0.0, 0.0};
  long sigma = 1;
  bool active = false;
};

namespace
{
constexpr std::size_t FrFBlendMaxCurves = 4;

double FrFBlendClamp01(double iValue) { return std::clamp(iValue, 0.0, 1.0); }
} // namespace

KORFrFBlendShapeMk2::KORFrFBlendShapeMk2(KORFrFCoupling* iCoupling, KORFrFShapeConstraint** iConstraints,
                                         long iCount)
  : KORFrFGeneralBlextShapeMk2(iCoupling, iConstraints, iCount)
{
  ComputeFreeParameters();
  ComputeOptimMatrix();
}

KORFrFBlendShapeMk2::~KORFrFBlendShapeMk2()
{
  RemoveInversions();
  delete[] _coefficients;
  delete _q;
}

// ----------------------------------------------------------------------------------------- inversions

void KORFrFBlendShapeMk2::SetInversions(long iCount, double* iParams, long* iKinds)
{
  RemoveInversions();
  if (iCount < 1 || !iParams || !iKinds)
    return;
  _inversionParams = new double[iCount];
  _inversionKinds = new long[iCount];
  std::copy(iParams, iParams + iCount, _inversionParams);
  std::copy(iKinds, iKinds + iCount, _inversionKinds);
  _nInversions = iCount;
}

long KORFrFBlendShapeMk2::GetNbInversions() const { return _nInversions; }

void KORFrFBlendShapeMk2::GetInversions(double* oParams, long* oKinds) const
{
  if (oParams)
    std::copy(_inversionParams, _inversionParams + _nInversions, oParams);
  if (oKinds)
    std::copy(_inversionKinds, _inversionKinds + _nInversions, oKinds);
}

void KORFrFBlendShapeMk2::RemoveInversions()
{
  delete[] _inversionParams;
  delete[] _inversionKinds;
  _inversionParams = nullptr;
  _inversionKinds = nullptr;
  _nInversions = 0;
}

long KORFrFBlendShapeMk2::SupportOrientationAt(long iIndex, double iW) const
{
  const KORFrFShapeConstraint* constraint = GetShapeConstraints(iIndex);
  long s = constraint && constraint->GetSupportOrientation() < 0 ? -1 : 1;
  for (long k = 0; k < _nInversions; ++k)
  {
    const double p = _inversionParams[k];
    if ((_inversionKinds[k] == 1 && iW < p) || (_inversionKinds[k] == 2 && iW > p))
      s = -s;
  }
  return s;
}

double KORFrFBlendShapeMk2::ThetaAt(long iIndex, double iW) const
{
  const KORFrFShapeConstraint* constraint = GetShapeConstraints(iIndex);
  const KORLaw* theta = constraint ? constraint->GetAngularLawTheta() : nullptr;
  if (!theta)
    return 0.0;
  // The working domain is a hint of the arc; a law with fewer arcs than domains is evaluated whole.
  const long arc = _workingDomain + 1;
  return arc < theta->GetNumberOfConstraintParameters() ? theta->Eval(arc, iW) : theta->Eval(iW);
}

// --------------------------------------------------------------------------------------- constraints

void KORFrFBlendShapeMk2::SetShapeConstraints(long iCount, KORFrFShapeConstraint** iConstraints)
{
  const long before[3] = {_continuity[0], _continuity[1], _nPoints};
  KORFrFGeneralBlextShapeMk2::SetShapeConstraints(iCount, iConstraints);
  if (before[0] == _continuity[0] && before[1] == _continuity[1] && before[2] == _nPoints)
    return;
  ComputeFreeParameters();
  ComputeOptimMatrix();
}

void KORFrFBlendShapeMk2::ComputeFreeParameters()
{
  _free0 = _continuity[0] == ContinuityCurvature ? 2 : 0;
  _free1 = _continuity[1] == ContinuityCurvature ? 2 : 0;
  _nFree = _free0 == 2 && _free1 == 2 ? 4 : 2;
  delete[] _coefficients;
  _coefficients = new double[_nFree]{};
}

void KORFrFBlendShapeMk2::ComputeOptimMatrix()
{
  const long n = _nPoints;
  auto q = std::make_unique<KORMathNxNFullSymMatrix>(n);
  if (n >= 2)
  {
    const KORKnotVector bezier(n - 1);
    KORMathNxNFullSymMatrix m1(n), m2(n), m3(n);
    L2NormForCrv(&bezier, nullptr, &m1, &m2, &m3);
    for (long i = 0; i < n; ++i)
      for (long j = i; j < n; ++j)
        q->SetCoef(i, j, m1.GetCoef(i, j) + m2.GetCoef(i, j) + 0.1 * m3.GetCoef(i, j));
  }
  delete _q;
  _q = q.release();
}

// -------------------------------------------------------------------------------------- fast path

void KORFrFBlendShapeMk2::FastCouplingParameters(double iW, long* oIndices, double* oParams) const
{
  if (_domainsFromCoupling || IsInner(iW) || !ImposedPointsCoupling())
  {
    if (ImposedPointsCoupling())
    {
      ImposedPointsCoupling()->FastEvalCouplingParameters(iW, oIndices, oParams);
      return;
    }
    Scratch<KORCrvParam, FrFBlendMaxCurves> params(_nCurves);
    _coupling->EvalCouplingParameters(iW, oIndices, params.Data());
    for (long j = 0; j < _nCurves; ++j)
      oParams[j] = params[j].GetParam();
    return;
  }
  Scratch<KORFrFCCvParam, FrFBlendMaxCurves> params(_nCurves);
  const bool atEnd = iW > _innerInterval[0];
  for (long j = 0; j < _nCurves; ++j)
    params[j].SetCrvIndex(atEnd ? EndIndex(j) : StartIndex(j));
  ImposedPointsCoupling()->FastSubEvalCouplingParameters(iW, params.Data());
  for (long j = 0; j < _nCurves; ++j)
  {
    oIndices[j] = params[j].GetCrvIndex();
    oParams[j] = params[j].GetParameter();
  }
}

// The leg length from the chord and the two directions; a chord below the resolution gives 0.
double KORFrFBlendShapeMk2::LegLength(const double* iChord, const double* iT0, const double* iT1,
                                      bool iWithSide) const
{
  const double chord = std::sqrt(Dot(iChord, iChord));
  if (!(chord > std::max(_resolution, KOREpsg)))
    return 0.0;
  const double n1 = static_cast<double>(_nPoints - 1);
  if (_continuity[0] < 2 || _continuity[1] < 2)
  {
    const double gamma =
      FrFBlendClamp01(_continuity[0] < 2 ? -Dot(iT1, iChord) / chord : Dot(iT0, iChord) / chord);
    if (gamma < KOREpsilon)
      return chord;
    return std::min(chord, chord / (n1 * gamma));
  }
  const double alpha0 = std::acos(FrFBlendClamp01(Dot(iT0, iChord) / chord));
  const double alpha1 = std::acos(FrFBlendClamp01(-Dot(iT1, iChord) / chord));
  double side = 1.0;
  if (iWithSide)
  {
    double c0[3], c1[3];
    Cross(iChord, iT0, c0);
    Cross(iChord, iT1, c1);
    side = Dot(c0, c1) < 0.0 ? -1.0 : 1.0;
  }
  return std::min(chord, 2.0 * chord / ((std::cos(0.5 * (alpha0 + side * alpha1)) + 1.0) * n1));
}

void KORFrFBlendShapeMk2::FastEval(double iW, double* oPoints, double* oTangents, double* oNormals) const
{
  CheckParameter(iW);
  const long n = _nPoints;
  std::fill(oPoints, oPoints + 3 * n, 0.0);
  KORFrFCompositeCurveMk2* curves[2] = {CurveMk2(0), CurveMk2(1)};
  if (!_coupling || !curves[0] || !curves[1])
    return;
  Scratch<long, FrFBlendMaxCurves> index(_nCurves);
  Scratch<double, FrFBlendMaxCurves> u(_nCurves);
  FastCouplingParameters(iW, index.Data(), u.Data());
  double* ends[2] = {oPoints, oPoints + 3 * (n - 1)};
  for (long j = 0; j < 2; ++j)
    curves[j]->FastEvalPoint(index[j], u[j], ends[j]);
  if (_countG1Plus == 0)
    return;

  double chord[3], tangent[2][3], mean[3], across[3], scratch[3];
  for (int k = 0; k < 3; ++k)
    chord[k] = ends[1][k] - ends[0][k];
  long o[2];
  for (long j = 0; j < 2; ++j)
  {
    const KORFrFShapeConstraint* constraint = GetShapeConstraints(j);
    o[j] = constraint && constraint->GetCurveOrientation() < 0 ? -1 : 1;
    curves[j]->FastEvalFirstDeriv(index[j], u[j], tangent[j]);
    for (int k = 0; k < 3; ++k)
      tangent[j][k] *= o[j];
    Normalise(tangent[j]);
  }
  for (int k = 0; k < 3; ++k)
    mean[k] = 0.5 * (tangent[0][k] + tangent[1][k]);
  Normalise(mean);
  Cross(chord, mean, scratch);
  Cross(scratch, chord, across);
  Normalise(across);

  double uv[2][2] = {{0.0, 0.0}, {0.0, 0.0}};
  double curvatureNormal[2][3] = {{0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}};
  for (long j = 0; j < 2; ++j)
  {
    if (_continuity[j] <= 1)
      continue;
    double s = static_cast<double>(SupportOrientationAt(j, iW));
    const double theta = ThetaAt(j, iW);
    const long sigma = curves[j]->GetOneSupportOrientation(index[j]);
    curves[j]->FastEvalPointUV(index[j], u[j], uv[j]);
    double* normal = oNormals + 3 * j;
    curves[j]->FastEvalNormal(index[j], uv[j], normal);
    double a[3], c[3], d[3], e[3];
    Cross(across, normal, a);
    Cross(tangent[j], normal, c);
    if (Dot(c, a) * o[j] < 0.0)
      s = -s;
    for (int k = 0; k < 3; ++k)
      d[k] = s * a[k];
    Normalise(d);
    Cross(normal, d, e);
    Normalise(e);
    for (int k = 0; k < 3; ++k)
    {
      oTangents[3 * j + k] = std::sin(theta) * e[k] + std::cos(theta) * d[k];
      curvatureNormal[j][k] = sigma < 0 ? -normal[k] : normal[k];
    }
  }

  const double length = LegLength(chord, oTangents, oTangents + 3, true);
  const double ratio = _h2 / _h1;
  for (long j = 0; j < 2; ++j)
  {
    if (_continuity[j] <= 1)
      continue;
    const double c = DsDuLaw(j) ? DsDuLaw(j)->Eval(OrientedParameter(iW, j)) : 1.0;
    const long e = j == 0 ? 0 : n - 1;
    const long step = j == 0 ? 1 : -1;
    const double* t = oTangents + 3 * j;
    double* g1 = oPoints + 3 * (e + step);
    AddScaled(oPoints + 3 * e, c * length, t, g1);
    if (_continuity[j] <= 3 || n < 3)
      continue;
    double k = 0.0;
    curves[j]->FastEvalNormalCurvatureInOneDir(index[j], uv[j], const_cast<double*>(t), k);
    const double big = (n - 1) * k * c * c * length * length * ratio / static_cast<double>(n - 2);
    double* g2 = oPoints + 3 * (e + 2 * step);
    AddScaled(g1, ratio * c * length, t, g2);
    AddScaled(g2, big, curvatureNormal[j], g2);
  }
}

void KORFrFBlendShapeMk2::FastG2OptimumBiDir(double* iTangentsAndNormals, double* ioPoints) const
{
  if (_continuity[0] != ContinuityCurvature && _continuity[1] != ContinuityCurvature)
    return;
  std::fill(_coefficients, _coefficients + _nFree, 0.0);
  double vectors[2][6] = {};
  for (long j = 0; j < 2; ++j)
  {
    if (_continuity[j] <= 4)
      continue;
    const double* t = iTangentsAndNormals + 3 * j;
    const double* normal = iTangentsAndNormals + 6 + 3 * j;
    std::copy(t, t + 3, vectors[j]);
    Cross(t, normal, vectors[j] + 3);
  }
  const long n = _nPoints;
  FastComputeG2Optimisation(_q, n, ioPoints, _continuity[0] / 2, _continuity[1] / 2, _free0, vectors[0], _free1,
                            vectors[1], _coefficients);
  if (_continuity[0] > 3)
    for (int k = 0; k < 3; ++k)
      ioPoints[6 + k] += _coefficients[0] * vectors[0][k] + _coefficients[1] * vectors[0][3 + k];
  if (_continuity[1] > 3)
    for (int k = 0; k < 3; ++k)
      ioPoints[3 * (n - 3) + k] +=
        _coefficients[_free0] * vectors[1][k] + _coefficients[_free0 + 1] * vectors[1][3 + k];
}

// ----------------------------------------------------------------------------------- general path

void KORFrFBlendShapeMk2::EvalG0Points(KORFrFCCvParam* iParams, KORMathPoint* oPoints) const
{
  if (_nCurves < 2 || !_curves[0] || !_curves[1])
    return;
  _curves[0]->EvalPoint(iParams[0], &oPoints[0]);
  _curves[1]->EvalPoint(iParams[1], &oPoints[_nPoints - 1]);
}

void KORFrFBlendShapeMk2::EvalG0Points(KORCrvParam* iParams, long* iCurveIndices, KORMathPoint* oPoints) const
{
  if (_nCurves < 2 || !_curves[0] || !_curves[1])
    return;
  oPoints[0] = _curves[0]->GetOneCurve(iCurveIndices[0])->EvalPoint(iParams[0]);
  oPoints[_nPoints - 1] = _curves[1]->GetOneCurve(iCurveIndices[1])->EvalPoint(iParams[1]);
}

// Directions and length of the general path from the borders' tangents and normals.
void KORFrFBlendShapeMk2::FinishData(double iW, const KORMathPoint* iPoints, const Border* iBorders,
                                     KORMathDirection** oPairs, double& oLength) const
{
  const Border* borders = iBorders;
  double chord[3], mean[3], across[3], scratch[3];
  (iPoints[_nPoints - 1] - iPoints[0]).GetCoord(chord);
  for (int k = 0; k < 3; ++k)
    mean[k] = 0.5 * (borders[0].tangent[k] + borders[1].tangent[k]);
  Cross(chord, mean, scratch);
  Cross(scratch, chord, across);
  Normalise(across);
  double directions[2][3] = {{0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}};
  for (long j = 0; j < 2; ++j)
  {
    if (!borders[j].active)
      continue;
    const double s = static_cast<double>(SupportOrientationAt(j, iW));
    const double theta = ThetaAt(j, iW);
    double d[3], e[3];
    Cross(across, borders[j].normal, d);
    for (int k = 0; k < 3; ++k)
      d[k] *= s;
    Normalise(d);
    Cross(borders[j].normal, d, e);
    Normalise(e);
    for (int k = 0; k < 3; ++k)
      directions[j][k] = std::cos(theta) * d[k] + std::sin(theta) * e[k];
    Normalise(directions[j]);
    double normal[3];
    for (int k = 0; k < 3; ++k)
      normal[k] = borders[j].sigma < 0 ? -borders[j].normal[k] : borders[j].normal[k];
    Normalise(normal);
    oPairs[j][0] = KORMathDirection(directions[j]);
    oPairs[j][1] = KORMathDirection(normal);
  }
  oLength = LegLength(chord, directions[0], directions[1], false);
}

void KORFrFBlendShapeMk2::ComputeData(double iW, KORFrFCCvParam* iParams, KORMathPoint* iPoints,
                                      KORSurface** oSupports, KORSurParam* oUVs, KORMathDirection** oPairs,
                                      double& oLength) const
{
  Border borders[2];
  for (long j = 0; j < std::min(2L, std::min(_nConstraints, _nCurves)); ++j)
  {
    if (_continuity[j] <= 1 || !_curves[j])
      continue;
    const KORFrFShapeConstraint* constraint = GetShapeConstraints(j);
    const double o = constraint && constraint->GetCurveOrientation() < 0 ? -1.0 : 1.0;
    KORMathVector first;
    _curves[j]->EvalFirstDeriv(iParams[j], &first);
    (o * first).GetCoord(borders[j].tangent);
    Normalise(borders[j].tangent);
    KORMathDirection normal;
    _curves[j]->EvalNormalOnSupport(iParams[j], oSupports[j], oUVs[j], normal);
    normal.GetCoord(borders[j].normal);
    borders[j].sigma = _curves[j]->GetOneSupportOrientation(iParams[j].GetCrvIndex());
    borders[j].active = true;
  }
  FinishData(iW, iPoints, borders, oPairs, oLength);
}

void KORFrFBlendShapeMk2::ComputeData(double iW, KORCrvParam* iParams, long* iCurveIndices, KORMathPoint* iPoints,
                                      KORSurface** oSupports, KORSurParam* oUVs, KORMathDirection** oPairs,
                                      double& oLength) const
{
  Border borders[2];
  for (long j = 0; j < std::min(2L, std::min(_nConstraints, _nCurves)); ++j)
  {
    if (_continuity[j] <= 1 || !_curves[j])
      continue;
    const KORCurve* curve = _curves[j]->GetOneCurve(iCurveIndices[j]);
    const auto* pcurve = dynamic_cast<const KORPCurve*>(curve);
    oSupports[j] = pcurve ? pcurve->GetSurface() : nullptr;
    const KORFrFShapeConstraint* constraint = GetShapeConstraints(j);
    const double o = constraint && constraint->GetCurveOrientation() < 0 ? -1.0 : 1.0;
    (o * curve->EvalFirstDeriv(iParams[j])).GetCoord(borders[j].tangent);
    Normalise(borders[j].tangent);
    const long sigma = _curves[j]->GetOneSupportOrientation(iCurveIndices[j]);
    if (oSupports[j])
    {
      oUVs[j] = pcurve->EvalPointUV(iParams[j]);
      KORMathDirection normal;
      oSupports[j]->EvalNormal(oUVs[j], normal);
      (sigma < 0 ? -normal : normal).GetCoord(borders[j].normal);
    }
    else
      borders[j].normal[0] = 1.0;
    borders[j].sigma = sigma;
    borders[j].active = true;
  }
  FinishData(iW, iPoints, borders, oPairs, oLength);
}

void KORFrFBlendShapeMk2::G2OptimumBiDir(KORMathDirection** iPairs, KORMathPoint* ioPoints) const
{
  if (_continuity[0] < 3 && _continuity[1] < 3)
    return;
  std::fill(_coefficients, _coefficients + _nFree, 0.0);
  KORMathVector vectors[2][2];
  for (long j = 0; j < 2; ++j)
  {
    vectors[j][0] = iPairs[j][0];
    vectors[j][1] = iPairs[j][0] ^ iPairs[j][1];
  }
  const long n = _nPoints;
  ComputeG2Optimisation(_q, n, ioPoints, _continuity[0] / 2, _continuity[1] / 2, _free0, vectors[0], _free1,
                        vectors[1], _coefficients);
  if (_continuity[0] > 3)
  {
    ioPoints[2] = ioPoints[2] + _coefficients[0] * vectors[0][0];
    if (_free0 == 2)
      ioPoints[2] = ioPoints[2] + _coefficients[1] * vectors[0][1];
  }
  if (_continuity[1] > 3)
  {
    ioPoints[n - 3] = ioPoints[n - 3] + _coefficients[_free0] * vectors[1][0];
    if (_free1 == 2)
      ioPoints[n - 3] = ioPoints[n - 3] + _coefficients[_free0 + 1] * vectors[1][1];
  }
}
