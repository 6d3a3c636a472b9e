#include "KORConicTOVBuffer.h"

#include "KORCrvEvalCommand.h"
#include "KORCurveServices.h"
#include "KORMathConstants.h"
#include "KORMathDirection.h"
#include "KORMathPoint.h"
#include "KORMathTransformation.h"
#include "KORMathTransformation1D.h"
#include "KORMathTrigonometricX.h"
#include "KORSetOfCrvParams.h"

#include <cmath>
#include <memory>
#include <vector>

void KORConicTOVBuffer::Set(double iK, const KORMathVector& iA, const KORMathVector& iB)
{
  k = iK;
  period = KOR2PI / iK;
  form = KORMathEllipseForm<KORMathVector>(iA, iB, iK);
}

void KORConicTOVBuffer::CreateEquations(const KORMathPoint& iCentre, const KORMathFunctionX*& oX,
                                        const KORMathFunctionX*& oY, const KORMathFunctionX*& oZ) const
{
  const KORMathVector& a = form.GetA();
  const KORMathVector& b = form.GetB();
  auto x = std::make_unique<KORMathTrigonometricX>(a.GetX(), b.GetX(), iCentre.GetX(), k);
  auto y = std::make_unique<KORMathTrigonometricX>(a.GetY(), b.GetY(), iCentre.GetY(), k);
  auto z = std::make_unique<KORMathTrigonometricX>(a.GetZ(), b.GetZ(), iCentre.GetZ(), k);
  oX = x.release();
  oY = y.release();
  oZ = z.release();
}

KORCurve::KORProjectionDiagnostic KORConicTOVBuffer::CreateProjection(const KORMathPoint& iCentre, double iStart,
                                                                      double iEnd, KORPlane* iPlane,
                                                                      KORPCurve*& oPCurve, KORSetOfCrvParams* iParams,
                                                                      KORSetOfCrvParams* oImageParams) const
{
  if (!iPlane)
    return KORCurve::KORProjectionNotHandled;
  const bool withParams = iParams && oImageParams;
  const long count = withParams ? iParams->GetNumberOfPoints() : 0;
  std::vector<double> angles(static_cast<std::size_t>(count));
  for (long i = 0; i < count; ++i)
    angles[static_cast<std::size_t>(i)] = iParams->GetPoint(i) * k;
  return KORCurveServices::ProjectConic(*iPlane, iCentre, form.GetA(), form.GetB(), iStart * k, iEnd * k, count,
                                        angles.data(), oPCurve, withParams ? oImageParams : nullptr);
}

unsigned char KORConicTOVBuffer::IsInvariant(const KORMathPoint& iCentre, const KORMathDirection& iU,
                                             const KORMathDirection& iV, bool iKeepU,
                                             const KORMathTransformation& iTransformation,
                                             KORMathTransformation1D* oParamMapping) const
{
  if (!iTransformation.IsIsometry())
    return 0;
  if (iTransformation.Apply(iCentre).SquareDistanceTo(iCentre) > KOREpsg * KOREpsg)
    return 0;
  const KORMathVector normal = KORMathDirection(iU ^ iV);
  if (!iTransformation.Apply(normal).IsParallel(normal))
    return 0;
  const KORMathVector u = iTransformation.Apply(KORMathVector(iU));
  if (iKeepU && !u.IsParallel(iU))
    return 0;
  if (oParamMapping)
  {
    const KORMathVector v = iTransformation.Apply(KORMathVector(iV));
    const double sign = (u ^ v) * normal >= 0.0 ? 1.0 : -1.0;
    const double phi = std::atan2(u * iV, u * iU);
    oParamMapping->SetCoef(sign, phi / k);
  }
  return 1;
}
