#include "KORFilletSurfaceTOV.h"

#include "KORCircularSweep.h"
#include "KORConstantFilletTOVToolData.h"
#include "KORCurve.h"
#include "KORCylinder.h"
#include "KOREdgeCurve.h"
#include "KORFilletSections.h"
#include "KORFilletSurface.h"
#include "KORGenericFillet.h"
#include "KORGeoFactory.h"
#include "KORGeoThrow.h"
#include "KORLaw.h"
#include "KORMacroPoint.h"
#include "KORMathDirection.h"
#include "KORMathSetOfPointsNDWithVectors.h"
#include "KORPCurve.h"
#include "KORProcOffsetSurface.h"
#include "KORSphere.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORSurface.h"
#include "KORTOVClassTailImpl.h"
#include "KORTOVOutput.h"
#include "KORTOVTypeCodes.h"
#include "KORTOVTypeRegistration.h"
#include "KORTorus.h"
#include "KORTriTangentFilletTOVToolData.h"
#include "KORVariableFilletTOVToolData.h"
#include "ObjectModel/KORDebugPassThrough.h"
#include "TIE_KORFilletSurface.h"

// The fillet surface: setting, tool data and queries. The choice of the represented surface is in
// KORFilletSurfaceTOVShapes.cpp, the borders in KORFilletSurfaceTOVBorders.cpp, copies and moves in
// KORFilletSurfaceTOVCopies.cpp, links, dump and record in KORFilletSurfaceTOVStr.cpp.

KORImplementTOVClass(KORFilletSurfaceTOV, KORSpecSurfaceTOV)
KORImplementTIE(KORFilletSurface, KORFilletSurfaceTOV)
KORRegisterTOVType(KORFilletSurfaceTOV)

namespace
{
// Every point (IsATypeOf).
constexpr unsigned int FilletPointKind = 0x04000002u;

[[noreturn]] void FilletRefuseSections() { KORGeoThrowInputError(0x20008, "SetOfPointsND NumberOfPoints", 0.0); }

// The contact stored for an input contact: an edge curve or a macro point gives its element on a
// surface support; on a curve support (when iCurveSupport allows it), an edge curve gives the support
// curve (the reference curve of an edge-curve support) and a macro point its point on it. Any other
// contact is kept as given.
KORGeometry* FilletContactOn(KORGeometry* iContact, KORGeometry* iSupport, bool iCurveSupport)
{
  if (!iContact || !iSupport)
    return iContact;
  auto* surface = iSupport->IsATypeOf(KORSurfaceType) ? dynamic_cast<KORSurface*>(iSupport) : nullptr;
  auto* curve = iCurveSupport && iSupport->IsATypeOf(KORCurveType) ? dynamic_cast<KORCurve*>(iSupport) : nullptr;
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
      auto* edgeSupport = curve->IsATypeOf(KOREdgeCurveType) ? dynamic_cast<KOREdgeCurve*>(curve) : nullptr;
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

// The represented surface as the interface of its kind; internal error 0x20008 with iMethod when it is
// not (a corrupted record).
template <class T>
T& FilletRepresentedAs(KORSurface* iSurface, const char* iMethod)
{
  auto* typed = dynamic_cast<T*>(iSurface);
  if (!typed)
    KORGeoThrowInternalError(0x20008, iMethod);
  return *typed;
}

void FilletTakeLaw(KORLaw* iLaw, KORBaseUnknown* iHolder)
{
  if (KORTOVObject* impl = iLaw ? KORTOVObject::GetImpl(iLaw) : nullptr)
    impl->AddReference(iHolder);
}

void FilletReleaseLaw(KORLaw* iLaw, KORBaseUnknown* iHolder)
{
  if (KORTOVObject* impl = iLaw ? KORTOVObject::GetImpl(iLaw) : nullptr)
    impl->ReleaseReference(iHolder);
}
} // namespace

void KORFilletSections::Check(const KORMathSetOfPointsND* iParams, const KORMathSetOfPointsND* iPoints,
                              const KORMathSetOfPointsND* iFirstDerivs, const KORMathSetOfPointsND* iSecondDerivs,
                              long iIndex1, long iIndex2, long iIndexCenter, bool iCheckExtra, long iExtraIndex)
{
  if (!iParams || !iPoints || !iFirstDerivs || !iSecondDerivs || iParams->GetDimension() < 1)
    FilletRefuseSections();
  const long count = iPoints->GetNumberOfPoints();
  if (count < 2 || iParams->GetNumberOfPoints() != count || iFirstDerivs->GetNumberOfPoints() != count ||
      iSecondDerivs->GetNumberOfPoints() != count)
    FilletRefuseSections();
  const long dimension = iPoints->GetDimension();
  if (iFirstDerivs->GetDimension() != dimension || iSecondDerivs->GetDimension() != dimension)
    FilletRefuseSections();
  for (long index : {iIndex1, iIndex2, iIndexCenter})
    if (index < 0 || index + 3 > dimension)
      FilletRefuseSections();
  if (iCheckExtra && (iExtraIndex < 0 || iExtraIndex >= dimension))
    FilletRefuseSections();
}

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
  KORGeometry* support1 = KORDebugPassThrough(iSupport1);
  KORGeometry* support2 = KORDebugPassThrough(iSupport2);
  KORGeometry* contact1 = KORDebugPassThrough(iContact1);
  KORGeometry* contact2 = KORDebugPassThrough(iContact2);
  KORFilletSections::Check(iParams, iPoints, iFirstDerivs, iSecondDerivs, iIndex1, iIndex2, iIndexCenter);
  const KORFilletSections sections(*iParams, *iPoints, *iFirstDerivs, *iSecondDerivs, iIndex1, iIndex2,
                                   iIndexCenter, iIndex4);

  KORTOVOutput::_std_out << "FilletSurface ... iconfiguration = " << static_cast<long>(iConfiguration) << "\n";
  const bool pointSupport =
    support1 && (support1->IsATypeOf(KORCurveType) || support1->IsATypeOf(FilletPointKind));
  SetSections(sections, iConfiguration, false, pointSupport, oOrientation);

  Inputs inputs = GetInputs();
  inputs.support1 = support1;
  inputs.support2 = support2;
  inputs.contact1 = FilletContactOn(contact1, support1, true);
  inputs.contact2 = FilletContactOn(contact2, support2, false);
  TakeInputs(inputs);
  _data.orientation1 = iOrientation1;
  _data.orientation2 = iOrientation2;
  if (iMode)
    IsModified();
}

void KORFilletSurfaceTOV::SetTriTangent(const KORMathSetOfPointsND* iParams, const KORMathSetOfPointsND* iPoints,
                                        const KORMathSetOfPointsND* iFirstDerivs,
                                        const KORMathSetOfPointsND* iSecondDerivs, long iIndex1, long iIndex2,
                                        long iIndexCenter, long iIndex4, short iConfiguration, KORGeometry* iSupport1,
                                        KORGeometry* iSupport2, KORGeometry* iSupport3, int iOrientation1,
                                        int iOrientation2, int iOrientation3, KORGeometry* iContact1,
                                        KORGeometry* iContact2, KORGeometry* iContact3, long& oOrientation,
                                        short iMode)
{
  KORGeometry* supports[3] = {KORDebugPassThrough(iSupport1), KORDebugPassThrough(iSupport2),
                              KORDebugPassThrough(iSupport3)};
  KORGeometry* contacts[3] = {KORDebugPassThrough(iContact1), KORDebugPassThrough(iContact2),
                              KORDebugPassThrough(iContact3)};
  // The cylinder and torus tests read component iIndex4 + 1 of the first derivatives.
  KORFilletSections::Check(iParams, iPoints, iFirstDerivs, iSecondDerivs, iIndex1, iIndex2, iIndexCenter, true,
                           iIndex4 + 1);
  const KORFilletSections sections(*iParams, *iPoints, *iFirstDerivs, *iSecondDerivs, iIndex1, iIndex2,
                                   iIndexCenter, iIndex4);
  SetSections(sections, iConfiguration, true, false, oOrientation);

  Inputs inputs = GetInputs();
  inputs.support1 = supports[0];
  inputs.support2 = supports[1];
  inputs.support3 = supports[2];
  inputs.contact1 = FilletContactOn(contacts[0], supports[0], false);
  inputs.contact2 = FilletContactOn(contacts[1], supports[1], false);
  inputs.contact3 = FilletContactOn(contacts[2], supports[2], false);
  TakeInputs(inputs);
  _data.orientation1 = iOrientation1;
  _data.orientation2 = iOrientation2;
  _data.orientation3 = iOrientation3;
  if (iMode)
    IsModified();
}

void KORFilletSurfaceTOV::TakeInputs(const Inputs& iInputs)
{
  const struct
  {
    KORGeometry* input;
    KORGeometry*& field;
  } links[] = {{iInputs.support1, _data.support1}, {iInputs.support2, _data.support2},
               {iInputs.support3, _data.support3}, {iInputs.contact1, _data.contact1},
               {iInputs.contact2, _data.contact2}, {iInputs.contact3, _data.contact3}};
  for (const auto& link : links)
  {
    SubscribeTo(link.input, link.field, KORUseCountOnly);
    link.field = link.input;
  }
}

KORFilletSurfaceTOV::Inputs KORFilletSurfaceTOV::GetInputs() const
{
  Inputs inputs{_data.support1, _data.support2, _data.support3, _data.contact1, _data.contact2, _data.contact3};
  if (const KORFilletSurfaceTOVToolData* tool = _data.toolData)
  {
    inputs.spine = tool->GetSpine();
    inputs.radiusLaw = tool->GetRadiusLaw();
    inputs.mappingLaw = tool->GetMappingLaw();
  }
  return inputs;
}

// --- Tool data ---------------------------------------------------------------------------------------

void KORFilletSurfaceTOV::ReleaseToolData()
{
  KORFilletSurfaceTOVToolData* old = _data.toolData;
  if (!old)
    return;
  _data.toolData = nullptr;
  if (old->kind == KORFilletSurfaceTOVToolData::Variable)
  {
    SubscribeTo(nullptr, old->GetSpine(), KORUseCountOnly);
    FilletReleaseLaw(old->GetRadiusLaw(), GetInterface());
    FilletReleaseLaw(old->GetMappingLaw(), GetInterface());
  }
  delete old;
}

void KORFilletSurfaceTOV::SetConstantFilletData(double iRadius)
{
  ReleaseToolData();
  _data.toolData = new KORConstantFilletTOVToolData(iRadius);
}

void KORFilletSurfaceTOV::SetVariableFilletData(KORCurve* iSpine, KORLaw* iRadiusLaw, KORLaw* iMappingLaw)
{
  KORCurve* spine = KORDebugPassThrough(iSpine);
  ReleaseToolData();
  _data.toolData = new KORVariableFilletTOVToolData(spine, iRadiusLaw, iMappingLaw);
  if (spine)
    SubscribeTo(spine, nullptr, KORUseCountOnly);
  FilletTakeLaw(iRadiusLaw, GetInterface());
  FilletTakeLaw(iMappingLaw, GetInterface());
}

void KORFilletSurfaceTOV::SetTriTangentFilletData()
{
  ReleaseToolData();
  _data.toolData = new KORTriTangentFilletTOVToolData();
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

// --- Inputs ------------------------------------------------------------------------------------------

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
  oSurface = support && support->IsATypeOf(KORSurfaceType) ? dynamic_cast<KORSurface*>(support) : nullptr;
}

void KORFilletSurfaceTOV::GetContact(long iIndex, KORGeometry*& oContact) const
{
  if (iIndex < 0 || iIndex > 2)
    KORGeoThrowInternalError(0x20008, "KORFilletSurfaceTOV::GetContact");
  KORGeometry* const contacts[3] = {_data.contact1, _data.contact2, _data.contact3};
  oContact = contacts[iIndex];
}

// --- Queries -----------------------------------------------------------------------------------------

double KORFilletSurfaceTOV::GetRadiusAtPoint(const KORSurParam& iParam) const
{
  static const char* const method = "KORFilletSurfaceTOV::GetRadiusAtPoint";
  KORSurface* represented = GetRepresentedSurface();
  switch (_data.kind)
  {
  case KORFilletSurfaceTOVData::Cylinder:
    return FilletRepresentedAs<KORCylinder>(represented, method).GetRadius();
  case KORFilletSurfaceTOVData::Sphere:
    return FilletRepresentedAs<KORSphere>(represented, method).GetRadius();
  case KORFilletSurfaceTOVData::Torus:
    return FilletRepresentedAs<KORTorus>(represented, method).GetMinorRadius();
  default:
    break;
  }
  if (HasAConstantRadius())
    return _data.toolData->GetRadius();
  // A circular sweep has no radius of its own to answer with.
  if (_data.kind != KORFilletSurfaceTOVData::GenericFillet)
    KORGeoThrowInternalError(0x20008, method);
  return FilletRepresentedAs<KORGenericFillet>(represented, method).GetRadiusAtPoint(iParam);
}

long KORFilletSurfaceTOV::GetSurfaceOrientation() const
{
  static const char* const method = "KORFilletSurfaceTOV::GetSurfaceOrientation";
  KORSurface* represented = GetRepresentedSurface();
  switch (_data.kind)
  {
  case KORFilletSurfaceTOVData::GenericFillet:
    return FilletRepresentedAs<KORGenericFillet>(represented, method).GetSurfaceOrientation();
  case KORFilletSurfaceTOVData::Cylinder:
  case KORFilletSurfaceTOVData::Sphere:
    return -1;
  case KORFilletSurfaceTOVData::Torus:
  {
    KORMathPoint origin;
    KORMathVector x;
    KORMathVector y;
    KORMathVector z;
    FilletRepresentedAs<KORTorus>(represented, method).GetAxis(origin, x, y, z);
    return ((x ^ y) * z) > 0.0 ? -1 : 1;
  }
  default:
    break;
  }
  // From the surface: the side of the normal on which the two borders meet the ball centre.
  const KORSurface& surface = Represented(method);
  KORSurLimits limits;
  surface.GetLimits(limits);
  double uStart = 0.0;
  double vStart = 0.0;
  double uEnd = 0.0;
  double vEnd = 0.0;
  limits.GetExtremities(uStart, vStart, uEnd, vEnd);
  const double u = 0.5 * (uStart + uEnd);
  const KORSurParam low = CreateParam(u, vStart);
  const KORSurParam high = CreateParam(u, vEnd);
  KORMathPoint p0;
  KORMathPoint p1;
  KORMathDirection n0;
  KORMathDirection n1;
  surface.EvalPoint(low, p0);
  surface.EvalPoint(high, p1);
  surface.EvalNormal(low, n0);
  surface.EvalNormal(high, n1);
  const double r = GetRadiusAtPoint(low);
  const KORMathVector towards0 = r * KORMathVector(n0);
  const KORMathVector towards1 = r * KORMathVector(n1);
  const double along = ((p0 + towards0) - (p1 + towards1)).Norm();
  const double against = ((p0 - towards0) - (p1 - towards1)).Norm();
  return against > along ? 1 : -1;
}

KORMathSetOfPointsNDWithVectors* KORFilletSurfaceTOV::GetCreationPoints() const
{
  static const char* const method = "KORFilletSurfaceTOV::GetCreationPoints";
  KORSurface* represented = GetRepresentedSurface();
  if (_data.kind == KORFilletSurfaceTOVData::CircularSweep)
    return FilletRepresentedAs<KORCircularSweep>(represented, method).GetCreationPoints();
  if (_data.kind != KORFilletSurfaceTOVData::Cylinder)
    return nullptr;
  const KORCylinder& cylinder = FilletRepresentedAs<KORCylinder>(represented, method);
  KORSurParam start;
  KORSurParam end;
  cylinder.GetStartLimit(start);
  cylinder.GetEndLimit(end);
  KORMathPoint origin;
  KORMathVector x;
  KORMathVector y;
  KORMathVector z;
  cylinder.GetAxis(origin, x, y, z);
  const double lengths[2] = {cylinder.GetStartLength(), cylinder.GetEndLength()};
  const double vs[2] = {start.GetParamV(), end.GetParamV()};
  // The contact on support 1 first.
  const double first = _data.bordersSwapped ? end.GetParamU() : start.GetParamU();
  const double second = _data.bordersSwapped ? start.GetParamU() : end.GetParamU();
  auto* points = new KORMathSetOfPointsNDWithVectors(9);
  const double vector[9] = {z.GetX(), z.GetY(), z.GetZ(), z.GetX(), z.GetY(), z.GetZ(), z.GetX(), z.GetY(), z.GetZ()};
  for (int k = 0; k < 2; ++k)
  {
    const KORMathPoint axis = origin + lengths[k] * z;
    KORMathPoint a;
    KORMathPoint b;
    cylinder.EvalPoint(CreateParam(first, vs[k]), a);
    cylinder.EvalPoint(CreateParam(second, vs[k]), b);
    const double sample[9] = {axis.GetX(), axis.GetY(), axis.GetZ(), a.GetX(), a.GetY(),
                              a.GetZ(),    b.GetX(),    b.GetY(),    b.GetZ()};
    points->AddPointWithVector(sample, vector);
  }
  return points;
}

unsigned char KORFilletSurfaceTOV::AddOnePoint(long iPosition, double iParameter, const double* iPoint,
                                               const double* iFirstDerivative, const double* iSecondDerivative,
                                               long iFirstContactIndex, long iSecondContactIndex, long iCenterIndex,
                                               long iFourthIndex)
{
  if (_data.kind != KORFilletSurfaceTOVData::GenericFillet)
    return 0;
  return FilletRepresentedAs<KORGenericFillet>(GetRepresentedSurface(), "KORFilletSurfaceTOV::AddOnePoint")
    .AddOnePoint(iPosition, iParameter, iPoint, iFirstDerivative, iSecondDerivative, iFirstContactIndex,
                 iSecondContactIndex, iCenterIndex, iFourthIndex);
}

KORSurface* KORFilletSurfaceTOV::CreateOffset(KORGeoFactory* iFactory, const double& iOffset,
                                              const KORSurLimits& iLimits, KORMathTransformation2D*& oMapping) const
{
  const KORSurface& represented = Represented("KORFilletSurfaceTOV::CreateOffset");
  if (HasAConstantRadius() || _data.kind != KORFilletSurfaceTOVData::GenericFillet)
    return represented.CreateOffset(iFactory, iOffset, iLimits, oMapping);
  // The offset of a fillet of variable radius is no fillet.
  oMapping = nullptr;
  KORGeoFactory* factory = iFactory ? iFactory : GetFactory();
  if (!factory)
    KORGeoThrowInputError(0x20001, "Factory pointer");
  return factory->CreateProcOffsetSurface(iOffset, GetRepresentedSurface(), iLimits);
}
