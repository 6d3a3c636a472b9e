#include "KORConstantFilletPlnPlnEquation.h"

#include "Frame/KORSurfaceRepresentation.h"
#include "KORMathDirection.h"
#include "KORMathMxNFullMatrix.h"
#include "KORMathTransformation1D.h"
#include "KORPlane.h"

#include <algorithm>
#include <cmath>

namespace
{
// A plane as P(u, v) = O' + u Au + v Av with its unit normal.
struct KORFilletPlaneForm
{
  KORMathPoint origin;
  KORMathVector au;
  KORMathVector av;
  KORMathVector normal;
};

KORFilletPlaneForm FilletPlaneForm(const KORSurface* iSurface)
{
  const auto* plane = dynamic_cast<const KORPlane*>(KORRepresentationOf(iSurface));
  KORFilletPlaneForm form;
  KORMathPoint origin;
  KORMathDirection du;
  KORMathDirection dv;
  plane->GetAxis(origin, du, dv);
  KORMathTransformation1D mappingU;
  KORMathTransformation1D mappingV;
  plane->GetMappingU(mappingU);
  plane->GetMappingV(mappingV);
  const KORMathVector u(du);
  const KORMathVector v(dv);
  form.origin = origin + mappingU.GetVector1D() * u + mappingV.GetVector1D() * v;
  form.au = mappingU.GetMatrix1D() * u;
  form.av = mappingV.GetMatrix1D() * v;
  form.normal = KORMathVector(KORMathDirection(u ^ v));
  return form;
}

void CopyCoordinates(const KORMathVector& iVector, double* oValues)
{
  oValues[0] = iVector.GetX();
  oValues[1] = iVector.GetY();
  oValues[2] = iVector.GetZ();
}
} // namespace

KORConstantFilletPlnPlnEquation::KORConstantFilletPlnPlnEquation(KORSurface* iPlane1, const long* iOrientation1,
                                                                 KORSurface* iPlane2, const long* iOrientation2,
                                                                 const double* iRadius)
  : KORConstantFilletEquation(iPlane1, iPlane2)
{
  const KORFilletPlaneForm p1 = FilletPlaneForm(iPlane1);
  const KORFilletPlaneForm p2 = FilletPlaneForm(iPlane2);
  _offsets[0] = *iOrientation1 * *iRadius;
  _offsets[1] = *iOrientation2 * *iRadius;
  CopyCoordinates((p1.origin - p2.origin) + _offsets[0] * p1.normal - _offsets[1] * p2.normal, _c);
  CopyCoordinates(p1.au, _a1u);
  CopyCoordinates(p1.av, _a1v);
  CopyCoordinates(p2.au, _a2u);
  CopyCoordinates(p2.av, _a2v);
  CopyCoordinates(static_cast<double>(*iOrientation1 * *iOrientation2) * (p1.normal ^ p2.normal), _k);
}

KORConstantFilletPlnPlnEquation::~KORConstantFilletPlnPlnEquation() = default;

void KORConstantFilletPlnPlnEquation::Eval(const double* iX, double* oF) const
{
  for (int i = 0; i < 3; ++i)
    oF[i] = _c[i] + iX[0] * _a1u[i] + iX[1] * _a1v[i] - iX[2] * _a2u[i] - iX[3] * _a2v[i];
}

void KORConstantFilletPlnPlnEquation::Eval(const double* iX, double* oF, KORMathMxNFullMatrix* oJacobian) const
{
  Eval(iX, oF);
  if (oJacobian)
    EvalJacobian(iX, oJacobian);
}

void KORConstantFilletPlnPlnEquation::EvalJacobian(const double*, KORMathMxNFullMatrix* oJacobian) const
{
  if (oJacobian->GetNumberOfRows() != 3 || oJacobian->GetNumberOfColumns() != 4)
    *oJacobian = KORMathMxNFullMatrix(3, 4);
  for (int i = 0; i < 3; ++i)
  {
    const double row[4] = {_a1u[i], _a1v[i], -_a2u[i], -_a2v[i]};
    oJacobian->SetCoefs(4 * i, 4 * i + 3, row);
  }
}

void KORConstantFilletPlnPlnEquation::EvalHessian(const double*, double* oHessians) const
{
  std::fill(oHessians, oHessians + 48, 0.0);
}

double KORConstantFilletPlnPlnEquation::EvalStep(const double* iX, const double* iTangent)
{
  if (!(_maximalStep > 0.0))
    return KORConstantFilletEquation::EvalStep(iX, iTangent);
  double step = 10.0 * _maximalStep;
  const double length = std::sqrt(iTangent[0] * iTangent[0] + iTangent[1] * iTangent[1] +
                                  iTangent[2] * iTangent[2] + iTangent[3] * iTangent[3]);
  for (int g = 0; g < 2 && length > 0.0; ++g)
  {
    const double along = std::hypot(iTangent[2 * g], iTangent[2 * g + 1]) / length;
    // A little under the bound, so that the chord of a straight track is never refused.
    if (_largestChords[g] > 0.0 && along > 0.0)
      step = std::min(step, 0.99 * _largestChords[g] / along);
  }
  return step;
}

long KORConstantFilletPlnPlnEquation::GetMarchingSense(long iSide, const double*, const double* iTangent) const
{
  double b = 0.0;
  for (int i = 0; i < 3; ++i)
    b += (iTangent[0] * _a1u[i] + iTangent[1] * _a1v[i]) * _k[i];
  return SenseOf(iSide, b);
}
