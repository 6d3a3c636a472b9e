#include "KORFilletSurfaceTOV.h"

#include "KORFilletSections.h"
#include "KORCylinder.h"
#include "KORGenericFillet.h"
#include "KORGeoFactory.h"
#include "KORGeoThrow.h"
#include "KORMathAxis.h"
#include "KORMathConstants.h"
#include "KORMathDirection.h"
#include "KORMathSetOfPointsNDTwoTangents.h"
#include "KORMathVector2D.h"
#include "KORMathVectorsToAngles.h"
#include "KORContactSections.h"
#include "KORSphere.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORSurface.h"
#include "KORTorus.h"

#include <algorithm>
#include <cmath>

// The choice of the surface that represents a fillet: a sphere when the ball turns about a fixed
// centre, a cylinder when the sections translate, a torus when they turn about an axis, otherwise the
// generic fillet of the sections.

namespace
{
// ||A.B| - |A||B|| < KOREpsg |A||B|: parallel, in either sense.
bool FilletAlong(const KORMathVector& iA, const KORMathVector& iB)
{
  const double product = iA.Norm() * iB.Norm();
  return std::fabs(std::fabs(iA * iB) - product) < KOREpsg * product;
}

// A tri-tangent ball keeps its third contact where it is: the derivative of component iIndex4 + 1
// vanishes along the sections.
bool FilletThirdContactStill(const KORFilletSections& iSections)
{
  double sum = 0.0;
  for (long i = 0; i < iSections.Count(); ++i)
    sum += std::fabs(iSections.firstDerivs.GetPoint(i)[iSections.index4 + 1]);
  return sum < static_cast<double>(iSections.Count()) * KOREpsg;
}

// Both contacts keep one distance from the centre at every section, within iTolerance: contacts and
// centres that move linearly or round one axis still make a cone when the ball grows along them.
bool FilletRadiusIsConstant(const KORFilletSections& iSections, double iTolerance)
{
  const double radius = (iSections.Point(0, iSections.index1) - iSections.Centre(0)).Norm();
  for (long i = 0; i < iSections.Count(); ++i)
  {
    const KORMathPoint centre = iSections.Centre(i);
    for (long index : {iSections.index1, iSections.index2})
      if (!(std::fabs((iSections.Point(i, index) - centre).Norm() - radius) <= iTolerance))
        return false;
  }
  return true;
}

// The sections translate along a line: the contacts and the centre are linear and the first
// derivatives keep the direction of the chord.
bool FilletIsCylinder(const KORFilletSections& iSections, bool iTriTangent)
{
  const long i1 = iSections.index1;
  const long i2 = iSections.index2;
  const long ic = iSections.indexCenter;
  const long indices[9] = {i1, i1 + 1, i1 + 2, i2, i2 + 1, i2 + 2, ic, ic + 1, ic + 2};
  if (!iSections.points.IsLinear(indices, 9, 0.0))
    return false;
  const long last = iSections.Last();
  if (iTriTangent)
  {
    const KORMathVector axis = iSections.Centre(last) - iSections.Centre(0);
    if (!FilletThirdContactStill(iSections) || !FilletAlong(axis, iSections.Point(0, i1) - iSections.Point(last, i1)) ||
        !FilletAlong(axis, iSections.Point(0, i2) - iSections.Point(last, i2)))
      return false;
  }
  return KORSectionsMoveAlong(iSections.points, iSections.firstDerivs);
}

// The circle run by three components of the samples.
struct FilletCircle
{
  double radius = 0.0;
  KORMathPoint centre;
  KORMathVector a;
  KORMathVector b;
};

bool FilletFindCircle(const KORMathSetOfPointsND& iSet, long iIndex, FilletCircle& oCircle)
{
  const long indices[3] = {iIndex, iIndex + 1, iIndex + 2};
  return iSet.FindCircle(indices, oCircle.radius, oCircle.centre, oCircle.a, oCircle.b, 0.0);
}

// iCircle lies about the axis of iReference (normal iNormal) with the same plane vectors.
bool FilletCoaxial(const FilletCircle& iCircle, const FilletCircle& iReference, const KORMathVector& iNormal,
                   double iTolerance)
{
  const KORMathVector offset = iCircle.centre - iReference.centre;
  if (offset.Norm() >= iTolerance && !offset.IsParallel(iNormal))
    return false;
  return std::fabs(iCircle.a * iReference.a - 1.0) < KOREpsg && std::fabs(iCircle.b * iReference.b - 1.0) < KOREpsg;
}

struct FilletTorusTest
{
  const KORFilletSections& sections;
  bool pointSupport;
  bool triTangent;
  short configuration;
  double tolerance;
};

// The circle of the ball centres when both contacts and the centres run on coaxial circles.
bool FilletFindTorus(const KORMathSetOfPointsND& iSet, const FilletTorusTest& iTest, FilletCircle& oCentres)
{
  const KORFilletSections& sections = iTest.sections;
  FilletCircle circle2;
  if (!FilletFindCircle(iSet, sections.index2, circle2))
    return false;
  if (iTest.triTangent && !FilletThirdContactStill(sections))
    return false;
  FilletCircle circle1;
  // A point support at the ball's side: its contact stays at the point kept in components 3 to 5.
  if (!iTest.triTangent && iTest.pointSupport && iTest.configuration == 2)
  {
    if (sections.Dimension() < 6)
      return false;
    circle1.centre = sections.Point(0, 3);
    circle1.a = circle2.a;
    circle1.b = circle2.b;
  }
  else if (!FilletFindCircle(iSet, sections.index1, circle1))
    return false;
  const KORMathVector normal = circle2.a ^ circle2.b;
  if (!FilletCoaxial(circle1, circle2, normal, iTest.tolerance))
    return false;
  if (!FilletFindCircle(iSet, sections.indexCenter, oCentres))
    return false;
  return FilletCoaxial(oCentres, circle2, normal, iTest.tolerance);
}

bool FilletIsTorus(const FilletTorusTest& iTest, FilletCircle& oCentres)
{
  const KORFilletSections& sections = iTest.sections;
  if (sections.Count() != 2)
    return FilletFindTorus(sections.points, iTest, oCentres);
  // Two sections only: their end tangents bend the circle.
  KORMathSetOfPointsNDTwoTangents bent(sections.points);
  bent.SetFirstTangent(sections.firstDerivs.GetPoint(0));
  bent.SetLastTangent(sections.firstDerivs.GetPoint(1));
  return FilletFindTorus(bent, iTest, oCentres);
}

bool FilletUnit(KORMathVector& ioVector)
{
  const double norm = ioVector.Norm();
  if (!(norm > 0.0))
    return false;
  ioVector = ioVector / norm;
  return true;
}

// The angle of iVector from iFirst about iAxis, on its components orthogonal to iAxis, in [0, 2 pi).
double FilletLongitude(const KORMathVector& iVector, const KORMathVector& iFirst, const KORMathVector& iAxis)
{
  const KORMathVector across = iVector - (iVector * iAxis) * iAxis;
  return iFirst.GetAngleTo(across, iAxis);
}

void FilletExtremities(const KORSurLimits& iLimits, double oValues[4])
{
  iLimits.GetExtremities(oValues[0], oValues[1], oValues[2], oValues[3]);
}
} // namespace

// --- The representation ------------------------------------------------------------------------------

void KORFilletSurfaceTOV::SetSections(const KORFilletSections& iSections, short iConfiguration, bool iTriTangent,
                                      bool iPointSupport, long& oOrientation)
{
  KORGeoFactory* factory = GetFactory();
  if (!factory)
    KORGeoThrowInternalError(0x20008, "KORFilletSurfaceTOV::Set");
  for (KORFilletSphereContact& contact : _data.sphereContacts)
    contact = KORFilletSphereContact{};
  _data.configuration = iConfiguration;
  _data.firstParam = iSections.params.GetPoint(0)[0];
  _data.lastParam = iSections.params.GetPoint(iSections.Last())[0];
  _data.bordersSwapped = 0;

  const bool sphere = iTriTangent ? iConfiguration == 64
                                  : !iPointSupport && (iConfiguration == 2 || iConfiguration == 4 || iConfiguration == 32);
  KORSurface* surface = nullptr;
  long kind = KORFilletSurfaceTOVData::GenericFillet;
  if (sphere)
  {
    surface = MakeSphere(*factory, iSections, iConfiguration);
    kind = KORFilletSurfaceTOVData::Sphere;
  }
  else if (!FilletRadiusIsConstant(iSections, factory->GetResolution()))
    kind = KORFilletSurfaceTOVData::GenericFillet;
  else if (FilletIsCylinder(iSections, iTriTangent))
  {
    surface = MakeCylinder(*factory, iSections);
    kind = KORFilletSurfaceTOVData::Cylinder;
  }
  else
  {
    const FilletTorusTest test{iSections, iPointSupport, iTriTangent, iConfiguration,
                               factory->GetResolution() * 0.0001};
    FilletCircle centres;
    if (FilletIsTorus(test, centres))
      surface = MakeTorus(*factory, iSections, centres.centre, centres.a, centres.b, centres.radius);
    kind = KORFilletSurfaceTOVData::Torus;
  }
  if (surface)
    oOrientation = -1;
  else
  {
    for (KORFilletSphereContact& contact : _data.sphereContacts)
      contact = KORFilletSphereContact{};
    _data.firstParam = iSections.params.GetPoint(0)[0];
    _data.lastParam = iSections.params.GetPoint(iSections.Last())[0];
    _data.bordersSwapped = 0;
    kind = KORFilletSurfaceTOVData::GenericFillet;
    KORGenericFillet* generic =
      factory->CreateGenericFillet(&iSections.params, &iSections.points, &iSections.firstDerivs,
                                   &iSections.secondDerivs, iSections.index1, iSections.index2,
                                   iSections.indexCenter, iSections.index4);
    surface = generic;
    oOrientation = generic->GetSurfaceOrientation();
  }
  _data.kind = kind;
  if (iTriTangent)
    ExtendTriTangentLimits(*surface);
  LinkRepresented(surface, KORUseCountOnly);
  _data.radius = 0.0;
}

// A tri-tangent fillet runs on past its last section: the represented surface is given twice its
// range across the fillet (along it for a cylinder), on the side of the third support, within its
// maximal limits.
void KORFilletSurfaceTOV::ExtendTriTangentLimits(KORSurface& ioSurface) const
{
  KORSurLimits limits;
  KORSurLimits maxLimits;
  ioSurface.GetLimits(limits);
  ioSurface.GetMaxLimits(maxLimits);
  double current[4];
  double maximal[4];
  FilletExtremities(limits, current);
  FilletExtremities(maxLimits, maximal);
  if (_data.kind == KORFilletSurfaceTOVData::GenericFillet)
    current[3] *= 2.0;
  else
  {
    // U for a cylinder, V for a torus or a sphere.
    const int low = _data.kind == KORFilletSurfaceTOVData::Cylinder ? 0 : 1;
    const double span = current[low + 2] - current[low];
    if (_data.bordersSwapped)
      current[low] = std::max(current[low] - span, maximal[low]);
    else
      current[low + 2] = std::min(current[low + 2] + span, maximal[low + 2]);
  }
  KORSurLimits extended;
  extended.SetExtremities(current[0], current[1], current[2], current[3], limits.GetReference());
  ioSurface.SetLimits(extended);
}

KORSurface* KORFilletSurfaceTOV::MakeCylinder(KORGeoFactory& iFactory, const KORFilletSections& iSections)
{
  const KORMathPoint c0 = iSections.Centre(0);
  const KORMathPoint c1 = iSections.Centre(iSections.Last());
  const KORMathVector toContact1 = iSections.Point(0, iSections.index1) - c0;
  const KORMathVector toContact2 = iSections.Point(0, iSections.index2) - c0;
  KORMathVector z = c1 - c0;
  const double length = z.Norm();
  const double radius = toContact1.Norm();
  KORMathVector x = toContact1;
  // A ball that does not move or has no radius sweeps no cylinder.
  if (!FilletUnit(z) || !FilletUnit(x))
    return nullptr;
  KORMathVector y = z ^ x;
  if (!FilletUnit(y))
    return nullptr;
  const double alpha = x.GetAngleTo(toContact2, z);
  double start = 0.0;
  double end = alpha;
  _data.bordersSwapped = 0;
  if (alpha > KORPI)
  {
    start = alpha;
    end = KOR2PI;
    _data.bordersSwapped = 1;
  }
  const KORMathAxis axis(c0, KORMathDirection(x), KORMathDirection(y), KORMathDirection(z));
  return iFactory.CreateCylinder(axis, radius, 0.0, length, start, end);
}

KORSurface* KORFilletSurfaceTOV::MakeTorus(KORGeoFactory& iFactory, const KORFilletSections& iSections,
                                           const KORMathPoint& iOrigin, const KORMathVector& iA,
                                           const KORMathVector& iB, double iRadius)
{
  KORMathVector x = iA;
  KORMathVector y = iB;
  if (!FilletUnit(x) || !FilletUnit(y))
    return nullptr;
  KORMathVector z = x ^ y;
  if (!FilletUnit(z))
    return nullptr;
  const KORMathPoint centre = iSections.Centre(0);
  const KORMathVector v1 = iSections.Point(0, iSections.index1) - centre;
  const KORMathVector v2 = iSections.Point(0, iSections.index2) - centre;
  const double minor = v1.Norm();
  const KORMathVector out = centre - iOrigin;
  double uStart = std::atan2(out * y, out * x);
  if (uStart < 0.0)
    uStart += KOR2PI;
  const KORMathVector outEnd = iSections.Centre(iSections.Last()) - iOrigin;
  double uEnd = std::atan2(outEnd * y, outEnd * x);
  while (uEnd < uStart)
    uEnd += KOR2PI;
  if (std::fabs(uEnd - uStart) < KOREpsg)
    uEnd = uStart + KOR2PI;
  // The section in its meridian plane: radial and axial components from the ball centre.
  auto meridian = [&](const KORMathVector& iV) {
    double rho = std::sqrt((iV * x) * (iV * x) + (iV * y) * (iV * y));
    if (out * iV < 0.0)
      rho = -rho;
    return KORMathVector2D(rho, iV * z);
  };
  const KORMathVector2D m1 = meridian(v1);
  const KORMathVector2D m2 = meridian(v2);
  double vStart = 0.0;
  double vEnd = 0.0;
  long sense = 1;
  KORMathVectorsToAngles(m1, KORMathVector2D(m1.GetX() + m2.GetX(), m1.GetY() + m2.GetY()), m2, vStart, vEnd,
                         sense);
  _data.bordersSwapped = sense == -1 ? 1 : 0;
  // The section range runs upwards; the swapped flag says that it goes from contact 2 to contact 1.
  if (vEnd < vStart)
    std::swap(vStart, vEnd);
  const KORMathAxis axis(iOrigin, KORMathDirection(x), KORMathDirection(y), KORMathDirection(z));
  return iFactory.CreateTorus(axis, iRadius, uStart, uEnd, minor, vStart, vEnd);
}

// --- Spheres -----------------------------------------------------------------------------------------

KORSurface* KORFilletSurfaceTOV::MakeSphere(KORGeoFactory& iFactory, const KORFilletSections& iSections,
                                            short iConfiguration)
{
  if (iConfiguration == 32)
    return MakeGreatCircleSphere(iFactory, iSections);
  return MakePoleSphere(iFactory, iSections, iConfiguration);
}

void KORFilletSurfaceTOV::SetGreatCircleContact(const KORSurface& iSphere, double iRadius,
                                                const KORMathVector& iNormal, double iC0, double iC1,
                                                KORFilletSphereContact& oContact) const
{
  KORSurLimits limits;
  KORSurLimits maxLimits;
  iSphere.GetLimits(limits);
  iSphere.GetMaxLimits(maxLimits);
  double current[4];
  double maximal[4];
  FilletExtremities(limits, current);
  FilletExtremities(maxLimits, maximal);
  const double nx = iNormal.GetX();
  const double ny = iNormal.GetY();
  const double nz = iNormal.GetZ();
  oContact.form = KORFilletSphereContact::GreatCircle;
  oContact.c0 = iC0;
  oContact.c1 = iC1;
  // v = radius atan(tan(latitude)) with tan(latitude) = -(nx cos(lon) + ny sin(lon)) / nz.
  const double law[5] = {iRadius, -std::sqrt(nx * nx + ny * ny) / nz, -iC1 / iRadius,
                         std::atan2(ny, nx) - iC0 / iRadius, 0.0};
  std::copy(law, law + 5, oContact.latitudeLaw);
  oContact.start = current[0];
  oContact.end = current[2];
  oContact.maxStart = maximal[0];
  oContact.maxEnd = maximal[2];
}

// Both contacts move on great circles of the ball: the sphere's axis lies in the section plane,
// across the mean of the contacts.
KORSurface* KORFilletSurfaceTOV::MakeGreatCircleSphere(KORGeoFactory& iFactory, const KORFilletSections& iSections)
{
  const long last = iSections.Last();
  const long i1 = iSections.index1;
  const long i2 = iSections.index2;
  const KORMathPoint c = iSections.Centre(0);
  auto toContact = [&](long iSection, long iIndex) { return iSections.Point(iSection, iIndex) - c; };
  const double radius = toContact(0, i1).Norm();
  const double tolerance = iFactory.GetResolution() * radius;
  const KORMathVector nf = toContact(0, i2) ^ toContact(0, i1);
  const KORMathVector nl = toContact(last, i2) ^ toContact(last, i1);
  const bool firstFlat = nf.Norm() < tolerance;
  const bool lastFlat = nl.Norm() < tolerance;
  KORMathVector n = nf;
  long meanAt = 0;
  if (firstFlat && lastFlat)
  {
    n = toContact(1, i2) ^ toContact(1, i1);
    meanAt = 1;
  }
  else if (firstFlat)
  {
    n = nl;
    meanAt = last;
  }
  const KORMathVector mean = 0.5 * (toContact(meanAt, i1) + toContact(meanAt, i2));
  KORMathVector a = n ^ mean;
  if (!FilletUnit(n) || !FilletUnit(a))
    return nullptr;
  KORMathVector second = a ^ n;
  if (!FilletUnit(second))
    return nullptr;
  if ((a ^ toContact(0, i1)) * iSections.Tangent(0, i1) < 0.0)
  {
    a = -1.0 * a;
    second = -1.0 * second;
    _data.bordersSwapped = 1;
  }
  // Each contact's great circle, by its normal in the sphere's frame; one through the poles has no
  // latitude law.
  KORMathVector normals[2];
  const long indices[2] = {i1, i2};
  for (int k = 0; k < 2; ++k)
  {
    const KORMathVector normal = toContact(0, indices[k]) ^ toContact(1, indices[k]);
    normals[k] = KORMathVector(normal * n, normal * second, normal * a);
    if (!(std::fabs(normals[k].GetZ()) > KOREpsg * normals[k].Norm()))
      return nullptr;
  }
  const double start = FilletLongitude(toContact(0, i1), n, a);
  double end = FilletLongitude(toContact(last, i1), n, a);
  if (std::fabs(end - start) < KOREpsg)
    end = start + KOR2PI;
  else if (end < start - KOREpsg)
    end += KOR2PI;
  const KORMathAxis axis(c, KORMathDirection(n), KORMathDirection(second), KORMathDirection(a));
  KORSphere* sphere = iFactory.CreateSphere(axis, radius, start, end, -KORPIBY2, KORPIBY2);
  _data.firstParam = 0.0;
  _data.lastParam = 1.0;
  SetGreatCircleContact(*sphere, radius, normals[0], 0.0, 1.0,
                        _data.sphereContacts[KORFilletSurfaceTOVData::FirstContact]);
  SetGreatCircleContact(*sphere, radius, normals[1], 0.0, 1.0,
                        _data.sphereContacts[KORFilletSurfaceTOVData::SecondContact]);
  return sphere;
}

// One contact stays at a point, the pole of the sphere; the other moves about it.
KORSurface* KORFilletSurfaceTOV::MakePoleSphere(KORGeoFactory& iFactory, const KORFilletSections& iSections,
                                                short iConfiguration)
{
  const long last = iSections.Last();
  const bool secondMoves = iConfiguration == 2 || iConfiguration == 64;
  const long moving = secondMoves ? iSections.index2 : iSections.index1;
  const long fixed = secondMoves ? iSections.index1 : iSections.index2;
  _data.bordersSwapped = secondMoves ? 1 : 0;
  const KORMathPoint c = iSections.Centre(0);
  const KORMathVector d = iSections.Point(0, moving) - c;
  const KORMathVector e = iSections.Point(0, fixed) - c;
  KORMathVector z = e;
  KORMathVector y = e ^ d;
  KORMathVector x = y ^ e;
  if (!FilletUnit(x) || !FilletUnit(y) || !FilletUnit(z))
    return nullptr;
  const double radius = d.Norm();
  const KORMathVector j = iSections.Point(last, moving) - c;
  const double lambda = std::atan2(j * y, j * x);
  const KORMathVector firstTangent = iSections.Tangent(0, moving);
  const bool forwards = firstTangent * y > 0.0;
  double lonStart = 0.0;
  double lonEnd = lambda;
  if (forwards)
  {
    if (lambda < KOREpsg)
      lonEnd = lambda >= -KOREpsg ? KOR2PI : lambda + KOR2PI;
  }
  else
  {
    lonStart = lambda < 0.0 ? lambda + KOR2PI : lambda;
    if (lambda >= -KOREpsg && lambda < KOREpsg)
      lonStart = 0.0;
    lonEnd = KOR2PI;
  }
  // The plane of the moving contact's circle.
  KORMathVector nc = d ^ j;
  for (long i = 1; i < last && nc.Norm() < radius * radius * KOREpsg; ++i)
    nc = d ^ (iSections.Point(i, moving) - c);
  if (nc * z < 0.0)
    nc = -1.0 * nc;
  const bool parallel = nc.IsParallel(z);
  const double lastZ = iSections.Tangent(last, moving) * z;
  const double firstZ = firstTangent * z;
  double latStart = KORPIBY2 - z.GetAngleTo(d);
  if (!parallel)
  {
    if ((firstZ < 0.0 && lastZ > 0.0) || (lonEnd - lonStart > KORPI && (firstZ < 0.0 || lastZ > 0.0)))
      latStart = -z.GetAngleTo(nc);
    else
      latStart = std::min(KORPIBY2 - z.GetAngleTo(d), KORPIBY2 - z.GetAngleTo(j));
  }
  const KORMathVector normal(nc * x, nc * y, nc * z);
  if (!parallel && !(std::fabs(normal.GetZ()) > KOREpsg * normal.Norm()))
    return nullptr;
  const KORMathAxis axis(c, KORMathDirection(x), KORMathDirection(y), KORMathDirection(z));
  KORSphere* sphere = iFactory.CreateSphere(axis, radius, lonStart, lonEnd, latStart, KORPIBY2);
  KORFilletSphereContact& contact = _data.sphereContacts[KORFilletSurfaceTOVData::MovingContact];
  if (parallel)
  {
    KORSurLimits limits;
    sphere->GetLimits(limits);
    double current[4];
    FilletExtremities(limits, current);
    contact.form = KORFilletSphereContact::Segment;
    const double from = forwards ? current[0] : current[2];
    const double to = forwards ? current[2] : current[0];
    contact.segmentStart[0] = from;
    contact.segmentStart[1] = current[1];
    contact.segmentEnd[0] = to;
    contact.segmentEnd[1] = current[1];
    return sphere;
  }
  const double c0 = forwards ? 0.0 : radius * (lonStart + KOR2PI);
  const double c1 = forwards ? 1.0 : -1.0;
  _data.firstParam = c0;
  _data.lastParam = c1;
  SetGreatCircleContact(*sphere, radius, normal, c0, c1, contact);
  return sphere;
}
