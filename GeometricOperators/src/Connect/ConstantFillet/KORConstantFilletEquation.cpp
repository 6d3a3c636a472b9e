#include "KORConstantFilletEquation.h"

#include "Frame/KORSurfaceRepresentation.h"
#include "Frame/KORSurfaceTypeCodes.h"
#include "KORClassNameMacros.h"
#include "KORGeoFactory.h"
#include "KORGeoOpeThrow.h"
#include "KORKnotVector.h"
#include "KORMathConstants.h"
#include "KORMathIntervalND.h"
#include "KORMathMxNFullMatrix.h"
#include "KORMathSystemTangencyPoints.h"
#include "KORSurface.h"
#include "KORTOVOutput.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{
// The resolution of the factory that holds the first support; none raises 0x20005.
double FilletResolution(const KORSurface* iSurface, const char* iMethod)
{
  KORGeoFactory* factory = iSurface ? iSurface->GetContainer() : nullptr;
  if (!factory)
    KORGeoOpeThrowInternalError(0x20005, iMethod);
  return factory->GetResolution();
}

bool HighDegreeNurbs(const KORSurface* iSurface)
{
  if (!iSurface->IsATypeOf(KORSurfaceTypeCode::Nurbs))
    return false;
  const KORKnotVector* u = iSurface->GetKnotVectorU();
  const KORKnotVector* v = iSurface->GetKnotVectorV();
  return (u && u->GetDegree() > 7) || (v && v->GetDegree() > 7);
}

void WarnUndefinedNormal()
{
  KORTOVOutput::_std_out << "KORConstantFilletEquation::Eval : Warning, evaluation at a point where the normal is "
                             "not defined."
                          << KORTOVOutput::endl;
}

// The offset point S + r N of a jet.
KORMathPoint OffsetPoint(const KORFilletSupportEquation::Jet& iJet, double iOffset)
{
  return iJet.point + iOffset * iJet.normal;
}
} // namespace

KORConstantFilletEquation::KORConstantFilletEquation(KORSurface* iSurface1, KORSurface* iSurface2)
  : KORMathImplicitSystem(4)
{
  _resolution = FilletResolution(iSurface1, "KORConstantFilletEquation::KORConstantFilletEquation");
  _supports[0] = std::make_unique<KORFilletSupportEquation>(iSurface1);
  _supports[1] = std::make_unique<KORFilletSupportEquation>(iSurface2);
}

KORConstantFilletEquation::KORConstantFilletEquation(KORSurface* iSurface1, const long* iOrientation1,
                                                     KORSurface* iSurface2, const long* iOrientation2,
                                                     const double* iRadius)
  : KORConstantFilletEquation(iSurface1, iSurface2)
{
  _offsets[0] = *iOrientation1 * *iRadius + _supports[0]->GetOffset();
  _offsets[1] = *iOrientation2 * *iRadius + _supports[1]->GetOffset();
  const KORMathFunctionXY* const* f1 = _supports[0]->GetFunctions();
  const KORMathFunctionXY* const* f2 = _supports[1]->GetFunctions();
  _singular = std::make_unique<KORMathSystemSpecialPoints>(f1[0], f1[1], f1[2], f2[0], f2[1], f2[2]);
  SetSingularSystem(_singular.get());
  _highDegree[0] = HighDegreeNurbs(KORRepresentationOf(iSurface1));
  _highDegree[1] = HighDegreeNurbs(KORRepresentationOf(iSurface2));
}

KORConstantFilletEquation::~KORConstantFilletEquation() { SetSingularSystem(nullptr); }

KORImplementIsA(KORConstantFilletEquation, KORMathImplicitSystem)

void KORConstantFilletEquation::Eval(const double* iX, double* oF) const { Eval(iX, oF, nullptr); }

void KORConstantFilletEquation::Eval(const double* iX, double* oF, KORMathMxNFullMatrix* oJacobian) const
{
  const int order = oJacobian ? 1 : 0;
  KORFilletSupportEquation::Jet a;
  KORFilletSupportEquation::Jet b;
  // Both jets are needed, so both supports are evaluated before the answers are combined.
  const bool first = _supports[0]->Eval(iX[0], iX[1], order, a);
  const bool second = _supports[1]->Eval(iX[2], iX[3], order, b);
  const bool defined = first && second;
  if (!defined)
    WarnUndefinedNormal();
  const KORMathVector f = OffsetPoint(a, _offsets[0]) - OffsetPoint(b, _offsets[1]);
  oF[0] = f.GetX();
  oF[1] = f.GetY();
  oF[2] = f.GetZ();
  if (!oJacobian)
    return;
  if (oJacobian->GetNumberOfRows() != 3 || oJacobian->GetNumberOfColumns() != 4)
    *oJacobian = KORMathMxNFullMatrix(3, 4);
  const KORMathVector du1 = a.su + _offsets[0] * a.nu;
  const KORMathVector dv1 = a.sv + _offsets[0] * a.nv;
  const KORMathVector du2 = b.su + _offsets[1] * b.nu;
  const KORMathVector dv2 = b.sv + _offsets[1] * b.nv;
  const double rows[12] = {du1.GetX(), dv1.GetX(), -du2.GetX(), -dv2.GetX(), du1.GetY(), dv1.GetY(),
                           -du2.GetY(), -dv2.GetY(), du1.GetZ(), dv1.GetZ(), -du2.GetZ(), -dv2.GetZ()};
  oJacobian->SetCoefs(0, 3, rows);
  oJacobian->SetCoefs(4, 7, rows + 4);
  oJacobian->SetCoefs(8, 11, rows + 8);
}

void KORConstantFilletEquation::EvalJacobian(const double* iX, KORMathMxNFullMatrix* oJacobian) const
{
  double f[3];
  Eval(iX, f, oJacobian);
}

bool KORConstantFilletEquation::IsNull(const double*, const double* iF, double& oNorm,
                                       const KORMathMxNFullMatrix*) const
{
  oNorm = iF[0] * iF[0] + iF[1] * iF[1] + iF[2] * iF[2];
  if (oNorm < KORSquareEpsg)
  {
    oNorm = 0.0;
    return true;
  }
  return oNorm <= _resolution * _resolution;
}

double KORConstantFilletEquation::EvalStep(const double* iX, const double* iTangent)
{
  return KORMathImplicitSystem::EvalStep(iX, iTangent);
}

void KORConstantFilletEquation::EvalHessian(const double* iX, double* oHessians) const
{
  std::fill(oHessians, oHessians + 48, 0.0);
  for (int s = 0; s < 2; ++s)
  {
    KORMathVector point[3];
    KORMathVector normal[3];
    _supports[s]->EvalSecond(iX[2 * s], iX[2 * s + 1], point, normal);
    const double sign = s == 0 ? 1.0 : -1.0;
    const long a = 2 * s;
    for (int k = 0; k < 3; ++k)
    {
      double* hessian = oHessians + 16 * k;
      double second[3];
      for (int d = 0; d < 3; ++d)
      {
        const KORMathVector value = point[d] + _offsets[s] * normal[d];
        second[d] = sign * (k == 0 ? value.GetX() : k == 1 ? value.GetY() : value.GetZ());
      }
      hessian[4 * a + a] = second[0];
      hessian[4 * a + a + 1] = hessian[4 * (a + 1) + a] = second[1];
      hessian[4 * (a + 1) + a + 1] = second[2];
    }
  }
}

bool KORConstantFilletEquation::IsSingularPoint(const double* iX) const
{
  if (_singular)
  {
    KORFilletSupportEquation::Jet a;
    KORFilletSupportEquation::Jet b;
    _supports[0]->Eval(iX[0], iX[1], 0, a);
    _supports[1]->Eval(iX[2], iX[3], 0, b);
    const KORMathVector n1 = a.su ^ a.sv;
    const KORMathVector n2 = b.su ^ b.sv;
    const double s1 = n1.SquareNorm();
    const double s2 = n2.SquareNorm();
    if (s1 < 1e-20 || s2 < 1e-20 || (n1 ^ n2).SquareNorm() <= 1e-6 * s1 * s2)
      return true;
  }
  return KORMathImplicitSystem::IsSingularPoint(iX);
}

bool KORConstantFilletEquation::IsRoot(const double* iX, const double* iF, double& oNorm,
                                       const KORMathMxNFullMatrix* iJacobian) const
{
  if (!_highDegree[0] && !_highDegree[1])
    return KORMathImplicitSystem::IsRoot(iX, iF, oNorm, iJacobian);
  double s = 1.0;
  if (iJacobian)
  {
    const double* c = iJacobian->GetCoefs();
    for (int k = 0; k < 12; ++k)
      s += c[k] * c[k];
  }
  const double d = 100.0 * _noise * _noise * s;
  oNorm = iF[0] * iF[0] + iF[1] * iF[1] + iF[2] * iF[2];
  if (oNorm <= 0.0001 * d)
  {
    oNorm = 0.0;
    return true;
  }
  return oNorm <= d;
}

KORMathDiagnostic KORConstantFilletEquation::Run(const KORMathIntervalND& iBox, const double* iStart,
                                                 const double* iTangent, KORMathSetOfPointsNDWithVectors& oTrack)
{
  if (_highDegree[0] || _highDegree[1])
  {
    double noise = KOREpsg;
    for (int i = 0; i < 2; ++i)
      if (_highDegree[i])
        noise = std::max(noise, EvaluationNoise(i, iBox));
    _noise = noise;
  }
  return KORMathImplicitSystem::Run(iBox, iStart, iTangent, oTrack);
}

double KORConstantFilletEquation::EvaluationNoise(int i, const KORMathIntervalND& iBox) const
{
  const double a = iBox.GetMin(2 * i);
  const double b = iBox.GetMax(2 * i);
  const double c = iBox.GetMin(2 * i + 1);
  const double d = iBox.GetMax(2 * i + 1);
  const double e = KOREpsg;
  double noise = KOREpsg;
  for (int k = 1; k <= 9; ++k)
  {
    const double u = a + k * (b - a) / 10.0;
    const double v = c + k * (d - c) / 10.0;
    const double at[3][2] = {{u, v}, {u + e, v - e / 2.0}, {u + e / 2.0, v + e}};
    KORMathPoint q[3];
    for (int p = 0; p < 3; ++p)
    {
      KORFilletSupportEquation::Jet jet;
      _supports[i]->Eval(at[p][0], at[p][1], 0, jet);
      q[p] = OffsetPoint(jet, _offsets[i]);
    }
    for (int p = 0; p < 3; ++p)
    {
      const KORMathVector gap = q[p] - q[(p + 1) % 3];
      noise = std::max({noise, std::abs(gap.GetX()), std::abs(gap.GetY()), std::abs(gap.GetZ())});
    }
  }
  return noise;
}

long KORConstantFilletEquation::SenseOf(long iSide, double iB)
{
  return ((iB > 0.0 && iSide == 1) || (iB < 0.0 && iSide == -1)) ? -1 : 1;
}

long KORConstantFilletEquation::GetMarchingSense(long iSide, const double* iX, const double* iTangent) const
{
  KORFilletSupportEquation::Jet a;
  KORFilletSupportEquation::Jet b;
  _supports[0]->Eval(iX[0], iX[1], 0, a);
  _supports[1]->Eval(iX[2], iX[3], 0, b);
  const KORMathVector v = iTangent[0] * a.su + iTangent[1] * a.sv + iTangent[2] * b.su + iTangent[3] * b.sv;
  return SenseOf(iSide, v * (a.normal ^ b.normal));
}
