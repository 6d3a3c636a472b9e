#include "KORConicOlv.h"

#include "KORCircle.h"
#include "KORCircleOlv.h"
#include "KORCrvLimits.h"
#include "KORDictionary.h"
#include "KOREllipse.h"
#include "KOREllipseOlv.h"
#include "KORHyperbola.h"
#include "KORHyperbolaOlv.h"
#include "KORMathCircle.h"
#include "KORMathConstants.h"
#include "KORMathVector.h"
#include "KOROlvRoutines.h"
#include "KORParabola.h"
#include "KORParabolaOlv.h"
#include "TIE_KORCircle.h"
#include "TIE_KOREllipse.h"
#include "TIE_KORHyperbola.h"
#include "TIE_KORParabola.h"

#include <cmath>

KORImplementClass(KORCircleOlv, CodeExtension, KORGeometryOlv, GeometricObjectsKORVA)
KORImplementClass(KOREllipseOlv, CodeExtension, KORGeometryOlv, GeometricObjectsKORVA)
KORImplementClass(KORHyperbolaOlv, CodeExtension, KORGeometryOlv, GeometricObjectsKORVA)
KORImplementClass(KORParabolaOlv, CodeExtension, KORGeometryOlv, GeometricObjectsKORVA)
KORImplementTIE(KORCircle, KORCircleOlv)
KORImplementTIE(KOREllipse, KOREllipseOlv)
KORImplementTIE(KORHyperbola, KORHyperbolaOlv)
KORImplementTIE(KORParabola, KORParabolaOlv)

namespace
{
const int legacyConicLateTypes =
  (KORDictionary::Instance().AddLateTypeExtension("KOR_20_1", KORCircle::MetaObject(), &KORCircleOlv::CreateItself),
   KORDictionary::Instance().AddLateTypeExtension("KOR_21_1", KOREllipse::MetaObject(), &KOREllipseOlv::CreateItself),
   KORDictionary::Instance().AddLateTypeExtension("KOR_22_1", KORParabola::MetaObject(),
                                                  &KORParabolaOlv::CreateItself),
   KORDictionary::Instance().AddLateTypeExtension("KOR_23_1", KORHyperbola::MetaObject(),
                                                  &KORHyperbolaOlv::CreateItself),
   0);

// A refused change of shape.
constexpr int kRefusedConicChange = 4812;
// What a legacy conic does not offer.
constexpr int kNotOnLegacyConics = 4818;

// A plane direction of the description, made unit; a null one names no plane.
KORMathVector ConicUnitDirection(const KORConicOlv& iConic, const double* iValues)
{
  const KORMathVector direction(iValues[0], iValues[1], iValues[2]);
  const double norm = direction.Norm();
  if (!(norm > 0.0) || !std::isfinite(norm))
    iConic.RaiseGeometryError(kRefusedConicChange);
  return (1.0 / norm) * direction;
}

bool ConicTypeOf(unsigned int iTypeCode, unsigned int iOwn)
{
  return iTypeCode == 1 || iTypeCode == 0x3000002 || iTypeCode == 0x3300003 || iTypeCode == iOwn;
}
} // namespace

// --- The conic base ------------------------------------------------------------------------------

KORConicOlv::Description KORConicOlv::ReadDescription() const
{
  const int element = GetJele();
  Description description;
  double limits[3] = {};
  int code = 0;
  ymrdes(element, 2, 14, description.block, code);
  if (!code)
    ymrdes(element, 3, 3, limits, code);
  // The model refuses a stored conic that is no curve (its shape, its limits, their points).
  int firstArc = 0, lastArc = 0;
  double start = 0.0, end = 0.0;
  if (!code)
    yprlel(element, firstArc, start, lastArc, end, code);
  if (code)
    RaiseGeometryError(code);
  const double* block = description.block;
  description.shape = Shape{block[9], block[11], block[12], block[10], block[13], limits[1], limits[2]};
  return description;
}

void KORConicOlv::Rewrite(const Shape& iShape)
{
  const int element = GetJele();
  int address = 0, type = 0, subtype = 0, model = 0, code = 0;
  giucnv(element, address, type, subtype, model, code);
  if (code)
    RaiseGeometryError(code);
  int work = 0, chain = 0;
  lecchn(122, address, work, chain);
  const double values[7] = {iShape.eccentricity, iShape.c1,    iShape.c2, iShape.size,
                            iShape.theta,        iShape.start, iShape.end};
  moddes(chain, 2, 7, values, '1', work, code);
  if (code)
    RaiseGeometryError(code);
}

KORMathPoint KORConicOlv::GetOrigin() const
{
  const Description description = ReadDescription();
  const double* block = description.block;
  const KORMathPoint frame(block[6], block[7], block[8]);
  return frame + description.shape.c1 * ConicUnitDirection(*this, block) +
         description.shape.c2 * ConicUnitDirection(*this, block + 3);
}

void KORConicOlv::GetOrigin(KORMathPoint& oOrigin) const { oOrigin = GetOrigin(); }

KORMathPlane KORConicOlv::GetAxis() const
{
  double block[14] = {};
  int code = 0;
  ymrdes(GetJele(), 2, 14, block, code);
  if (code)
    return KORMathPlane(KORMathPoint(0, 0, 0), KORMathVector(1, 0, 0), KORMathVector(0, 1, 0));
  return KORMathPlane(GetOrigin(), ConicUnitDirection(*this, block), ConicUnitDirection(*this, block + 3));
}

void KORConicOlv::GetSupport(KORMathPlane& oPlane) const { oPlane = GetAxis(); }

void KORConicOlv::SetOrigin(const KORMathPoint& iOrigin)
{
  Description description = ReadDescription();
  const double* block = description.block;
  const KORMathVector offset = iOrigin - KORMathPoint(block[6], block[7], block[8]);
  description.shape.c1 = offset * ConicUnitDirection(*this, block);
  description.shape.c2 = offset * ConicUnitDirection(*this, block + 3);
  Rewrite(description.shape);
}

void KORConicOlv::SetLimits(const KORCrvLimits& iLimits)
{
  Description description = ReadDescription();
  description.shape.start = iLimits.GetLowLocalParam();
  description.shape.end = iLimits.GetHighLocalParam();
  Rewrite(description.shape);
}

// --- Circle --------------------------------------------------------------------------------------

KORExtensionAdapter* KORCircleOlv::CreateItself(KORBaseUnknown* iElementObject)
{
  return new KORCircleOlv(iElementObject);
}

int KORCircleOlv::IsATypeOf(unsigned int iTypeCode) const { return ConicTypeOf(iTypeCode, 0x3310004) ? 1 : 0; }

double KORCircleOlv::GetRadius() const { return ReadDescription().shape.size; }

void KORCircleOlv::SetRadius(double iRadius)
{
  // A radius of 0 is a point, which the model refuses as a circle.
  if (!(iRadius > 0.0) || !std::isfinite(iRadius))
    RaiseGeometryError(kRefusedConicChange);
  Description description = ReadDescription();
  description.shape.size = iRadius;
  Rewrite(description.shape);
}

double KORCircleOlv::GetStartAngle() const { return ReadDescription().shape.start; }

double KORCircleOlv::GetEndAngle() const { return ReadDescription().shape.end; }

void KORCircleOlv::Set(double, const KORMathPlane&, double, double) { RaiseGeometryError(kNotOnLegacyConics); }

KORMathCurve* KORCircleOlv::GetMathCurve() const
{
  const Description description = ReadDescription();
  const KORMathPlane axis = GetAxis();
  // The legacy circle starts at its axis angle; the math circle is shifted by it so that both answer
  // the same point at the same parameter.
  return new KORMathCircle(axis.GetOrigin(), axis.GetFirstDirection(), axis.GetSecondDirection(),
                           description.shape.size, 1.0, description.shape.theta);
}

// --- Ellipse -------------------------------------------------------------------------------------

KORExtensionAdapter* KOREllipseOlv::CreateItself(KORBaseUnknown* iElementObject)
{
  return new KOREllipseOlv(iElementObject);
}

int KOREllipseOlv::IsATypeOf(unsigned int iTypeCode) const { return ConicTypeOf(iTypeCode, 0x3320004) ? 1 : 0; }

double KOREllipseOlv::GetMajorAxis() const { return ReadDescription().shape.size; }

double KOREllipseOlv::GetMinorAxis() const
{
  const Shape shape = ReadDescription().shape;
  return shape.size * std::sqrt(1.0 - shape.eccentricity * shape.eccentricity);
}

void KOREllipseOlv::SetMajorAxis(double iMajorAxis)
{
  Description description = ReadDescription();
  Shape& shape = description.shape;
  const double minor = shape.size * std::sqrt(1.0 - shape.eccentricity * shape.eccentricity);
  if (!(iMajorAxis > 0.0) || !std::isfinite(iMajorAxis) || iMajorAxis < minor)
    RaiseGeometryError(kRefusedConicChange);
  const double ratio = minor / iMajorAxis;
  shape.eccentricity = std::sqrt(1.0 - ratio * ratio);
  shape.size = iMajorAxis;
  Rewrite(shape);
}

void KOREllipseOlv::SetMinorAxis(double iMinorAxis)
{
  Description description = ReadDescription();
  Shape& shape = description.shape;
  // A minor axis of 0 gives e = 1, a segment the model refuses as an ellipse.
  if (!(iMinorAxis > 0.0) || !(shape.size > 0.0) || iMinorAxis > shape.size)
    RaiseGeometryError(kRefusedConicChange);
  const double ratio = iMinorAxis / shape.size;
  shape.eccentricity = std::sqrt(1.0 - ratio * ratio);
  Rewrite(shape);
}

double KOREllipseOlv::GetEccentricity() const { return ReadDescription().shape.eccentricity; }

double KOREllipseOlv::GetOffsetAngle() const { return ReadDescription().shape.theta; }

double KOREllipseOlv::GetStartAngle() const { return ReadDescription().shape.start; }

double KOREllipseOlv::GetEndAngle() const { return ReadDescription().shape.end; }

void KOREllipseOlv::Set(double, double, const KORMathPlane&, double, double)
{
  RaiseGeometryError(kNotOnLegacyConics);
}

// --- Hyperbola -----------------------------------------------------------------------------------

KORExtensionAdapter* KORHyperbolaOlv::CreateItself(KORBaseUnknown* iElementObject)
{
  return new KORHyperbolaOlv(iElementObject);
}

int KORHyperbolaOlv::IsATypeOf(unsigned int iTypeCode) const { return ConicTypeOf(iTypeCode, 0x3330004) ? 1 : 0; }

double KORHyperbolaOlv::GetMajorAxis() const { return ReadDescription().shape.size; }

double KORHyperbolaOlv::GetMinorAxis() const
{
  const Shape shape = ReadDescription().shape;
  return (shape.eccentricity * shape.eccentricity - 1.0) * shape.size;
}

double KORHyperbolaOlv::GetEccentricity() const { return ReadDescription().shape.eccentricity; }

void KORHyperbolaOlv::SetMajorAxis(double iMajorAxis)
{
  // Below KOREpsilon, or negative, the kept minor axis gives no eccentricity above 1.
  if (!(iMajorAxis >= KOREpsilon) || !std::isfinite(iMajorAxis))
    RaiseGeometryError(kRefusedConicChange);
  Description description = ReadDescription();
  Shape& shape = description.shape;
  const double minor = (shape.eccentricity * shape.eccentricity - 1.0) * shape.size;
  if (!(minor / iMajorAxis + 1.0 > 1.0))
    RaiseGeometryError(kRefusedConicChange);
  shape.eccentricity = std::sqrt(minor / iMajorAxis + 1.0);
  shape.size = iMajorAxis;
  Rewrite(shape);
}

void KORHyperbolaOlv::SetMinorAxis(double iMinorAxis)
{
  Description description = ReadDescription();
  Shape& shape = description.shape;
  if (!(iMinorAxis > 0.0) || !std::isfinite(iMinorAxis) || !(shape.size > 0.0))
    RaiseGeometryError(kRefusedConicChange);
  shape.eccentricity = std::sqrt(iMinorAxis / shape.size + 1.0);
  Rewrite(shape);
}

// --- Parabola ------------------------------------------------------------------------------------

KORExtensionAdapter* KORParabolaOlv::CreateItself(KORBaseUnknown* iElementObject)
{
  return new KORParabolaOlv(iElementObject);
}

int KORParabolaOlv::IsATypeOf(unsigned int iTypeCode) const { return ConicTypeOf(iTypeCode, 0x3340004) ? 1 : 0; }

double KORParabolaOlv::GetFocalDistance() const { return ReadDescription().shape.size; }

void KORParabolaOlv::SetFocalDistance(double iFocalDistance)
{
  if (iFocalDistance == 0.0 || !std::isfinite(iFocalDistance))
    RaiseGeometryError(kRefusedConicChange);
  Description description = ReadDescription();
  description.shape.size = iFocalDistance;
  Rewrite(description.shape);
}

KORMathPoint KORParabolaOlv::GetFocus() const
{
  const Description description = ReadDescription();
  const Shape& shape = description.shape;
  const double* block = description.block;
  const KORMathPoint frame(block[6], block[7], block[8]);
  return frame + (shape.c1 + shape.size * std::cos(shape.theta)) * ConicUnitDirection(*this, block) +
         (shape.c2 + shape.size * std::sin(shape.theta)) * ConicUnitDirection(*this, block + 3);
}
