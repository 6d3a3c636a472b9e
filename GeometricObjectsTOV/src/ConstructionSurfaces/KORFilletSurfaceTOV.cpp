#include "KORFilletSurfaceTOV.h"

#include "KORConstantFilletTOVToolData.h"
#include "KORCurve.h"
#include "KORCylinder.h"
#include "KOREdgeCurve.h"
#include "KORFilletSurface.h"
#include "KORGenericFillet.h"
#include "KORGeoFactory.h"
#include "KORGeoThrow.h"
#include "KORLaw.h"
#include "KORMacroPoint.h"
#include "KORMathAxis.h"
#include "KORMathConstants.h"
#include "KORMathDirection.h"
#include "KORMathPoint.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathSetOfPointsNDTwoTangents.h"
#include "KORMathVector2D.h"
#include "KORMathVectorsToAngles.h"
#include "KORMathVector.h"
#include "KORPCurve.h"
#include "KORSurface.h"
#include "KORTorus.h"
#include "KORTOVDebug.h"
#include "KORTOVOutput.h"
#include "KORTOVTypeCodes.h"
#include "KORTOVTypeRegistration.h"
#include "KORVariableFilletTOVToolData.h"
#include "TIE_KORFilletSurface.h"

#include <cmath>
#include <utility>
#include <vector>

// The fillet surface: setting, tool data, choice of the represented surface and queries. The record
// is in KORFilletSurfaceTOVStr.cpp.

KORImplementTOVClass(KORFilletSurfaceTOV, KORSpecSurfaceTOV)
KORImplementTIE(KORFilletSurface, KORFilletSurfaceTOV)
KORRegisterTOVType(KORFilletSurfaceTOV)

namespace
{
// The point kind of IsATypeOf.
constexpr unsigned int FilletPointKind = 0x04000002u;

KORMathPoint FilletPointAt(const KORMathSetOfPointsND& iSet, long iSample, long iIndex)
{
  const double* p = iSet.GetPoint(iSample);
  return KORMathPoint(p[iIndex], p[iIndex + 1], p[iIndex + 2]);
}

double FilletDot(const double* iA, const double* iB, long iDimension)
{
  double sum = 0.0;
  for (long i = 0; i < iDimension; ++i)
    sum += iA[i] * iB[i];
  return sum;
}

// |A.B - |A||B|| <= KOREpsg |A||B|: parallel and of the same sense.
bool FilletSameSense(const double* iA, const double* iB, long iDimension)
{
  const double normA = std::sqrt(FilletDot(iA, iA, iDimension));
  const double normB = std::sqrt(FilletDot(iB, iB, iDimension));
  return std::fabs(FilletDot(iA, iB, iDimension) - normA * normB) <= KOREpsg * normA * normB;
}

// The sections translate along a line: the contacts and the centre are linear and the first
// derivatives keep the direction of the chord.
bool FilletIsCylinder(const KORMathSetOfPointsND& iPoints, const KORMathSetOfPointsND& iFirstDerivs, long iIndex1,
                      long iIndex2, long iIndexCenter)
{
  const long indices[9] = {iIndex1,     iIndex1 + 1,     iIndex1 + 2,     iIndex2, iIndex2 + 1,
                           iIndex2 + 2, iIndexCenter, iIndexCenter + 1, iIndexCenter + 2};
  if (!iPoints.IsLinear(indices, 9, 0.0))
    return false;
  const long last = iPoints.GetNumberOfPoints() - 1;
  const long dimension = iPoints.GetDimension();
  const double* t0 = iFirstDerivs.GetPoint(0);
  const double* t1 = iFirstDerivs.GetPoint(last);
  if (!FilletSameSense(t0, t1, dimension))
    return false;
  std::vector<double> chord(static_cast<size_t>(dimension));
  for (long i = 0; i < dimension; ++i)
    chord[static_cast<size_t>(i)] = iPoints.GetPoint(last)[i] - iPoints.GetPoint(0)[i];
  return FilletSameSense(t0, chord.data(), dimension);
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

// The circle of the ball centres when both contacts and the centres run on coaxial circles.
bool FilletFindTorus(const KORMathSetOfPointsND& iSet, long iIndex1, long iIndex2, long iIndexCenter,
                     bool iPointSupport, short iConfiguration, double iTolerance, FilletCircle& oCentres)
{
  FilletCircle circle2;
  if (!FilletFindCircle(iSet, iIndex2, circle2))
    return false;
  FilletCircle circle1;
  if (iPointSupport && iConfiguration == 2)
  {
    const double* first = iSet.GetPoint(0);
    circle1.centre = KORMathPoint(first[3], first[4], first[5]);
    circle1.a = circle2.a;
    circle1.b = circle2.b;
  }
  else if (!FilletFindCircle(iSet, iIndex1, circle1))
    return false;
  const KORMathVector normal = circle2.a ^ circle2.b;
  if (!FilletCoaxial(circle1, circle2, normal, iTolerance))
    return false;
  if (!FilletFindCircle(iSet, iIndexCenter, oCentres))
    return false;
  return FilletCoaxial(oCentres, circle2, normal, iTolerance);
}

// The contact stored for an input contact: an edge curve or a macro point gives its element on a
// surface support; a curve support gives itself (or the reference curve of an edge curve) when
// iCurveSupport allows it. Other cases keep the input.
KORGeometry* FilletContactOn(KORGeometry* iContact, KORGeometry* iSupport, bool iCurveSupport)
{
  if (!iContact || !iSupport)
    return iContact;
  auto* surface = dynamic_cast<KORSurface*>(iSupport);
  auto* curve = iCurveSupport ? dynamic_cast<KORCurve*>(iSupport) : nullptr;
  if (iContact->IsATypeOf(KOREdgeCurveType))
  {
    auto* edge = dynamic_cast<KOREdgeCurve*>(iContact);
    if (edge && surface)
    {
      KORGeometry* found = const_cast<KORPCurve*>(edge->NextOnSupport(nullptr, surface));
      return found ? found : iContact;
    }
    if (curve)
    {
      auto* edgeSupport = dynamic_cast<KOREdgeCurve*>(curve);
      KORCurve* reference = edgeSupport ? edgeSupport->GetRefCurve() : nullptr;
      return reference ? reference : curve;
    }
    return iContact;
  }
  if (iContact->IsATypeOf(KORMacroPointType) && (surface || curve))
  {
    auto* macro = dynamic_cast<KORMacroPoint*>(iContact);
    KORGeometry* found = macro ? macro->Next(nullptr, iSupport) : nullptr;
    return found ? found : iContact;
  }
  return iContact;
}

template <class T> T* FilletDebugged(T* iObject)
{
  return iObject ? dynamic_cast<T*>(KORTOVDebug::kormkitf(iObject)) : nullptr;
}
// A law goes through the debugging hook when it is one of the modeler's objects.
KORLaw* FilletDebuggedLaw(KORLaw* iLaw)
{
  auto* object = dynamic_cast<KORITOVObject*>(iLaw);
  if (!object)
    return iLaw;
  auto* law = dynamic_cast<KORLaw*>(KORTOVDebug::kormkitf(object));
  return law ? law : iLaw;
}
} // namespace

KORFilletSurfaceTOV::KORFilletSurfaceTOV() : _paramReference(this)
{
  BindInterfaceInPlace<TIEKORFilletSurface<KORFilletSurfaceTOV>>(this);
}

KORFilletSurfaceTOV::~KORFilletSurfaceTOV()
{
  delete _data.toolData;
  _data.toolData = nullptr;
}

const KORSurParamReference* KORFilletSurfaceTOV::GetParamReference() const { return &_paramReference; }

// --- Setting -----------------------------------------------------------------------------------------

void KORFilletSurfaceTOV::Set(const KORMathSetOfPointsND* iParams, const KORMathSetOfPointsND* iPoints,
                              const KORMathSetOfPointsND* iFirstDerivs, const KORMathSetOfPointsND* iSecondDerivs,
                              long iIndex1, long iIndex2, long iIndexCenter, long iIndex4, short iConfiguration,
                              KORGeometry* iSupport1, KORGeometry* iSupport2, int iOrientation1, int iOrientation2,
                              KORGeometry* iContact1, KORGeometry* iContact2, long& oOrientation, short iMode)
{
  KORGeometry* support1 = FilletDebugged(iSupport1);
  KORGeometry* support2 = FilletDebugged(iSupport2);
  KORGeometry* contact1 = FilletDebugged(iContact1);
  KORGeometry* contact2 = FilletDebugged(iContact2);

  // The sections are checked before anything changes: they are read at every index below.
  if (!iParams || !iPoints || !iFirstDerivs || !iSecondDerivs || iPoints->GetNumberOfPoints() < 1 ||
      iParams->GetNumberOfPoints() != iPoints->GetNumberOfPoints() ||
      iFirstDerivs->GetNumberOfPoints() != iPoints->GetNumberOfPoints() ||
      iFirstDerivs->GetDimension() != iPoints->GetDimension() || iParams->GetDimension() < 1)
    KORGeoThrowInputError(0x20005, "Fillet sections", 0);
  const long highestIndex = iPoints->GetDimension() - 3;
  for (long index : {iIndex1, iIndex2, iIndexCenter})
    if (index < 0 || index > highestIndex)
      KORGeoThrowInputError(0x20006, "Fillet contact index", 0, highestIndex);
  KORGeoFactory* factory = GetFactory();
  if (!factory)
    KORGeoThrowInternalError(0x20008, "KORFilletSurfaceTOV::Set");

  for (KORPCurve*& border : _data.borders)
    border = nullptr;
  _data.configuration = iConfiguration;
  _data.firstParam = iParams->GetPoint(0)[0];
  _data.lastParam = iParams->GetPoint(iParams->GetNumberOfPoints() - 1)[0];
  KORTOVOutput::_std_out << "FilletSurface ... iconfiguration = " << static_cast<long>(iConfiguration) << "\n";

  KORSurface* surface = nullptr;
  short swapped = 0;
  long kind = KORFilletSurfaceTOVData::GenericFillet;
  if (FilletIsCylinder(*iPoints, *iFirstDerivs, iIndex1, iIndex2, iIndexCenter))
  {
    surface = MakeCylinder(*factory, *iPoints, iIndex1, iIndex2, iIndexCenter);
    if (surface)
    {
      kind = KORFilletSurfaceTOVData::Cylinder;
      swapped = _data.bordersSwapped;
      oOrientation = -1;
    }
  }
  const bool pointSupport =
    support1 && (support1->IsATypeOf(KORCurveType) || support1->IsATypeOf(FilletPointKind));
  if (!surface)
  {
    const double tolerance = factory->GetResolution() * 0.0001;
    FilletCircle centres;
    bool torus = false;
    if (iPoints->GetNumberOfPoints() == 2)
    {
      // Two sections only: their end tangents bend the circle.
      KORMathSetOfPointsNDTwoTangents bent(*iPoints);
      bent.SetFirstTangent(iFirstDerivs->GetPoint(0));
      bent.SetLastTangent(iFirstDerivs->GetPoint(1));
      torus = FilletFindTorus(bent, iIndex1, iIndex2, iIndexCenter, pointSupport, iConfiguration, tolerance, centres);
    }
    else
      torus =
        FilletFindTorus(*iPoints, iIndex1, iIndex2, iIndexCenter, pointSupport, iConfiguration, tolerance, centres);
    if (torus)
      surface = MakeTorus(*factory, *iPoints, iIndex1, iIndex2, iIndexCenter, centres.centre, centres.a, centres.b,
                          centres.radius);
    if (surface)
    {
      kind = KORFilletSurfaceTOVData::Torus;
      swapped = _data.bordersSwapped;
      oOrientation = -1;
    }
  }
  if (!surface)
  {
    KORGenericFillet* generic =
      factory->CreateGenericFillet(iParams, iPoints, iFirstDerivs, iSecondDerivs, iIndex1, iIndex2, iIndexCenter, iIndex4);
    surface = generic;
    swapped = 0;
    oOrientation = generic ? generic->GetSurfaceOrientation() : 0;
  }
  LinkRepresented(surface, KORUseCountOnly);
  _data.kind = kind;
  _data.bordersSwapped = swapped;
  _data.radius = 0.0;

  SubscribeTo(support1, _data.support1, KORUseCountOnly);
  _data.support1 = support1;
  SubscribeTo(support2, _data.support2, KORUseCountOnly);
  _data.support2 = support2;
  _data.orientation1 = iOrientation1;
  _data.orientation2 = iOrientation2;
  KORGeometry* stored1 = FilletContactOn(contact1, support1, true);
  KORGeometry* stored2 = FilletContactOn(contact2, support2, false);
  SubscribeTo(stored1, _data.contact1, KORUseCountOnly);
  _data.contact1 = stored1;
  SubscribeTo(stored2, _data.contact2, KORUseCountOnly);
  _data.contact2 = stored2;
  if (iMode)
    IsModified();
}

KORSurface* KORFilletSurfaceTOV::MakeCylinder(KORGeoFactory& iFactory, const KORMathSetOfPointsND& iPoints,
                                              long iIndex1, long iIndex2, long iIndexCenter)
{
  const long last = iPoints.GetNumberOfPoints() - 1;
  const KORMathPoint c0 = FilletPointAt(iPoints, 0, iIndexCenter);
  const KORMathPoint c1 = FilletPointAt(iPoints, last, iIndexCenter);
  const KORMathVector toContact1 = FilletPointAt(iPoints, 0, iIndex1) - c0;
  const KORMathVector toContact2 = FilletPointAt(iPoints, 0, iIndex2) - c0;
  const KORMathVector along = c1 - c0;
  const double length = along.Norm();
  const double radius = toContact1.Norm();
  // A ball that does not move or has no radius sweeps no cylinder.
  if (length <= 0.0 || radius <= 0.0)
    return nullptr;
  const KORMathVector z = along / length;
  const KORMathVector x = toContact1 / radius;
  KORMathVector y = z ^ x;
  const double yNorm = y.Norm();
  if (yNorm <= 0.0)
    return nullptr;
  y = y / yNorm;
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

KORSurface* KORFilletSurfaceTOV::MakeTorus(KORGeoFactory& iFactory, const KORMathSetOfPointsND& iPoints, long iIndex1,
                                           long iIndex2, long iIndexCenter, const KORMathPoint& iOrigin,
                                           const KORMathVector& iA, const KORMathVector& iB, double iRadius)
{
  const double aNorm = iA.Norm();
  const double bNorm = iB.Norm();
  if (aNorm <= 0.0 || bNorm <= 0.0)
    return nullptr;
  const KORMathVector x = iA / aNorm;
  const KORMathVector y = iB / bNorm;
  KORMathVector z = x ^ y;
  const double zNorm = z.Norm();
  if (zNorm <= 0.0)
    return nullptr;
  z = z / zNorm;
  const long last = iPoints.GetNumberOfPoints() - 1;
  const KORMathPoint centre = FilletPointAt(iPoints, 0, iIndexCenter);
  const KORMathVector v1 = FilletPointAt(iPoints, 0, iIndex1) - centre;
  const KORMathVector v2 = FilletPointAt(iPoints, 0, iIndex2) - centre;
  const double minor = v1.Norm();
  const KORMathVector out = centre - iOrigin;
  double uStart = std::atan2(out * y, out * x);
  if (uStart < 0.0)
    uStart += KOR2PI;
  const KORMathVector outEnd = FilletPointAt(iPoints, last, iIndexCenter) - iOrigin;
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

// --- Tool data ---------------------------------------------------------------------------------------

void KORFilletSurfaceTOV::ReleaseToolData()
{
  KORFilletSurfaceTOVToolData* old = _data.toolData;
  if (!old)
    return;
  if (old->kind == KORFilletSurfaceTOVToolData::Variable)
  {
    SubscribeTo(nullptr, old->GetSpine(), KORUseCountOnly);
    for (KORLaw* law : {old->GetRadiusLaw(), old->GetMappingLaw()})
      if (KORTOVObject* impl = law ? KORTOVObject::GetImpl(law) : nullptr)
        impl->ReleaseReference(GetInterface());
  }
  _data.toolData = nullptr;
  delete old;
}

void KORFilletSurfaceTOV::SetConstantFilletData(double iRadius)
{
  ReleaseToolData();
  _data.toolData = new KORConstantFilletTOVToolData(iRadius);
}

void KORFilletSurfaceTOV::SetVariableFilletData(KORCurve* iSpine, KORLaw* iRadiusLaw, KORLaw* iMappingLaw)
{
  KORCurve* spine = FilletDebugged(iSpine);
  KORLaw* radiusLaw = FilletDebuggedLaw(iRadiusLaw);
  KORLaw* mappingLaw = FilletDebuggedLaw(iMappingLaw);
  ReleaseToolData();
  _data.toolData = new KORVariableFilletTOVToolData(spine, radiusLaw, mappingLaw);
  if (spine)
    SubscribeTo(spine, nullptr, KORUseCountOnly);
  for (KORLaw* law : {radiusLaw, mappingLaw})
    if (KORTOVObject* impl = law ? KORTOVObject::GetImpl(law) : nullptr)
      impl->AddReference(GetInterface());
}

void KORFilletSurfaceTOV::SetTriTangentFilletData()
{
  ReleaseToolData();
  _data.toolData = new KORFilletSurfaceTOVToolData(KORFilletSurfaceTOVToolData::TriTangent);
}

void KORFilletSurfaceTOV::GetConstantFilletData(double& oRadius) const
{
  if (!_data.toolData || _data.toolData->kind != KORFilletSurfaceTOVToolData::Constant)
    KORGeoThrowInternalError(0x20008, "KORFilletSurfaceTOV::GetConstantFilletData");
  oRadius = _data.toolData->GetRadius();
}

void KORFilletSurfaceTOV::GetVariableFilletData(KORCurve*& oSpine, KORLaw*& oRadiusLaw, KORLaw*& oMappingLaw) const
{
  if (!_data.toolData || _data.toolData->kind != KORFilletSurfaceTOVToolData::Variable)
    KORGeoThrowInternalError(0x20008, "KORFilletSurfaceTOV::GetVariableFilletData");
  oSpine = _data.toolData->GetSpine();
  oRadiusLaw = _data.toolData->GetRadiusLaw();
  oMappingLaw = _data.toolData->GetMappingLaw();
}

unsigned char KORFilletSurfaceTOV::HasAConstantRadius() const
{
  return _data.toolData && _data.toolData->kind == KORFilletSurfaceTOVToolData::Constant ? 1 : 0;
}

void KORFilletSurfaceTOV::GetNumberOfSupports(long& oNb) const
{
  oNb = _data.toolData && _data.toolData->kind == KORFilletSurfaceTOVToolData::TriTangent ? 3 : 2;
}

// --- Queries -----------------------------------------------------------------------------------------

void KORFilletSurfaceTOV::GetSupport(long iIndex, KORGeometry*& oSupport, int& oOrientation) const
{
  if (iIndex < 0 || iIndex > 2)
    KORGeoThrowInternalError(0x20008, "KORFilletSurfaceTOV::GetSupport");
  KORGeometry* const supports[3] = {_data.support1, _data.support2, _data.support3};
  const long orientations[3] = {_data.orientation1, _data.orientation2, _data.orientation3};
  oSupport = supports[iIndex];
  oOrientation = static_cast<int>(orientations[iIndex]);
}

void KORFilletSurfaceTOV::GetSurface(long iIndex, KORSurface*& oSurface, int& oOrientation) const
{
  if (iIndex < 0 || iIndex > 2)
    KORGeoThrowInternalError(0x20008, "KORFilletSurfaceTOV::GetSurface");
  KORGeometry* support = nullptr;
  GetSupport(iIndex, support, oOrientation);
  oSurface = dynamic_cast<KORSurface*>(support);
}

void KORFilletSurfaceTOV::GetContact(long iIndex, KORGeometry*& oContact) const
{
  if (iIndex < 0 || iIndex > 2)
    KORGeoThrowInternalError(0x20008, "KORFilletSurfaceTOV::GetContact");
  KORGeometry* const contacts[3] = {_data.contact1, _data.contact2, _data.contact3};
  oContact = contacts[iIndex];
}

long KORFilletSurfaceTOV::GetSurfaceOrientation() const
{
  if (_data.kind == KORFilletSurfaceTOVData::GenericFillet)
  {
    auto* generic = dynamic_cast<KORGenericFillet*>(GetRepresentedSurface());
    return generic ? generic->GetSurfaceOrientation() : 0;
  }
  return -1;
}

KORMathSetOfPointsNDWithVectors* KORFilletSurfaceTOV::GetCreationPoints() const
{
  KORGeoThrowInternalError(0x20008, "KORFilletSurfaceTOV::GetCreationPoints");
}

double KORFilletSurfaceTOV::GetRadiusAtPoint(const KORSurParam&) const
{
  KORGeoThrowInternalError(0x20008, "KORFilletSurfaceTOV::GetRadiusAtPoint");
}

void KORFilletSurfaceTOV::CreateBorders(KORGeoFactory*, long, KORGeometry*&, KORGeometry*&, KORGeometry*&,
                                        KORGeometry*&, const KORCrvParam*, const KORCrvParam*, const KORCrvParam*,
                                        const KORCrvParam*, long) const
{
  KORGeoThrowInternalError(0x20008, "KORFilletSurfaceTOV::CreateBorders");
}

unsigned char KORFilletSurfaceTOV::AddOnePoint(long, double, const double*, const double*, const double*, long, long,
                                               long, long)
{
  KORGeoThrowInternalError(0x20008, "KORFilletSurfaceTOV::AddOnePoint");
}
