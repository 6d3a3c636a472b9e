#include "KORGeoFactoryOlv.h"

#include "KORBezierCurve.h"
#include "KORBezierCurveOlv.h"
#include "KORBezierSurface.h"
#include "KORCartesianPoint.h"
#include "KORCircle.h"
#include "KORCone.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORCurve.h"
#include "KORCylinder.h"
#include "KORDictionary.h"
#include "KOREllipse.h"
#include "KORGeometryOlv.h"
#include "KORHyperbola.h"
#include "KORLegacyFactoryRoutines.h"
#include "KORLifeCycleObject.h"
#include "KORLine.h"
#include "KORMathAxis.h"
#include "KORMathConstants.h"
#include "KORMathDirection.h"
#include "KORMathPlane.h"
#include "KORMathPoint.h"
#include "KORMathVector.h"
#include "KOROlvCodes.h"
#include "KOROlvModel.h"
#include "KOROlvRoutines.h"
#include "KOROrientable.h"
#include "KOROrientableOlv.h"
#include "KORParabola.h"
#include "KORPlane.h"
#include "KORPointOnCurve.h"
#include "KORPointOnCurveOlv.h"
#include "KORPointOnSurface.h"
#include "KORPointOnSurfaceOlv.h"
#include "KORSphere.h"
#include "KORTabulatedCylinder.h"
#include "KORVABinding.h"
#include "TIE_KORGeoFactory.h"

#include <cmath>
#include <vector>

KORImplementClass(KORGeoFactoryOlv, CodeExtension, KORExtensionAdapter, GeometricObjectsKORVA)
KORImplementTIE(KORGeoFactory, KORGeoFactoryOlv)

namespace
{
constexpr int kFactoryNotBound = 4501;
constexpr int kFactoryRefused = 4812;
constexpr int kFactoryUnsupported = 4818;
constexpr int kFactorySamePoints = 4710;

// What the dictionary makes on a legacy container asked for KORGeoFactory: it holds the container's
// object, and its KORGeoFactory is the adapter of a new factory on that object.
class KORGeoFactoryOlvExtension : public KORExtensionAdapter
{
  KORDeclareClass

public:
  explicit KORGeoFactoryOlvExtension(KORBaseUnknown* iContainerObject) : KORExtensionAdapter(iContainerObject) {}
};

KORImplementClass(KORGeoFactoryOlvExtension, CodeExtension, KORExtensionAdapter, GeometricObjectsKORVA)

KORExtensionAdapter* MakeGeoFactoryOlvExtension(KORBaseUnknown* iContainerObject)
{
  return new KORGeoFactoryOlvExtension(iContainerObject);
}

KORBaseUnknown* MakeGeoFactoryOlvInterface(KORBaseUnknown* iExtension)
{
  auto* extension = static_cast<KORGeoFactoryOlvExtension*>(iExtension);
  auto* factory = new KORGeoFactoryOlv(extension->GetExtendedObject());
  KORBaseUnknown* adapter = CreateTIEKORGeoFactoryKORGeoFactoryOlv(factory);
  factory->Release();
  return adapter;
}

const KORRegisterAdapter geoFactoryOlvAdapter(KORGeoFactoryOlvExtension::MetaObject(), KORGeoFactory::MetaObject(),
                                              &MakeGeoFactoryOlvInterface);
const int geoFactoryOlvLateTypes =
  (KORDictionary::Instance().AddLateTypeExtension("KORGEO3D", KORGeoFactory::MetaObject(), &MakeGeoFactoryOlvExtension),
   KORDictionary::Instance().AddLateTypeExtension("KORSOLCR", KORGeoFactory::MetaObject(), &MakeGeoFactoryOlvExtension),
   KORDictionary::Instance().AddLateTypeExtension("KOR_1001_1", KORGeoFactory::MetaObject(),
                                                  &MakeGeoFactoryOlvExtension),
   0);

void FactoryRaiseIf(int iCode)
{
  if (iCode)
    RaiseGeometricObjectsError(iCode);
}

// Erases an element the factory wrote and will not hand out; what the erase answers changes nothing.
void FactoryDiscard(int iModel, int iElement)
{
  int code = 0;
  if (iElement)
    gieras(iModel, iElement, code);
}

// A new element served as the interface of that name; an element that does not answer it is erased
// and 4501 raised.
template <class Interface>
Interface* BindCreated(int iModel, int iElement, const char* iName)
{
  KORBaseUnknown* bound = iElement ? KORVABindInterface(iElement, iName, 1) : nullptr;
  if (!bound)
  {
    FactoryDiscard(iModel, iElement);
    RaiseGeometricObjectsError(kFactoryNotBound);
  }
  return static_cast<Interface*>(bound);
}

// The new free-standing object's interface (the caller's reference), or 4501.
template <class Interface>
Interface* ServeStandAlone(KORBaseUnknown* iObject, const IID& iIID)
{
  void* found = nullptr;
  const HRESULT result = iObject->QueryInterface(iIID, &found);
  iObject->Release();
  if (FAILED(result) || !found)
    RaiseGeometricObjectsError(kFactoryNotBound);
  return static_cast<Interface*>(found);
}

void FactoryCoordinates(const KORMathPoint& iPoint, double* oValues)
{
  oValues[0] = iPoint.GetX(), oValues[1] = iPoint.GetY(), oValues[2] = iPoint.GetZ();
}

void FactoryCoordinates(const KORMathVector& iVector, double* oValues)
{
  oValues[0] = iVector.GetX(), oValues[1] = iVector.GetY(), oValues[2] = iVector.GetZ();
}

// A legacy line element on the axis from its origin over [0, length], and its record.
int AxisRecord(int iModel, const KORMathAxis& iAxis, double iLength)
{
  double line[6];
  FactoryCoordinates(iAxis.GetThirdDirection(), line);
  FactoryCoordinates(iAxis.GetOrigin(), line + 3);
  const double limits[3] = {0.0, iLength, 0.0};
  int axis = 0, code = 0;
  defln(0, line, limits, 0, axis, code);
  FactoryRaiseIf(code);
  int record = 0;
  giurec(axis, record, code);
  if (code)
  {
    FactoryDiscard(iModel, axis);
    RaiseGeometricObjectsError(code);
  }
  return record;
}

// The end of a creation on a temporary element (a centre or an axis): the temporary element is erased
// whatever the creation answered; then a failed creation raises its own code, with nothing written
// to bind.
template <class Interface>
Interface* EndOnTemporary(int iModel, int iTemporary, int iElement, int iCreationCode, const char* iName)
{
  int eraseCode = 0;
  gieras(iModel, iTemporary, eraseCode);
  if (iCreationCode)
  {
    FactoryDiscard(iModel, iElement);
    RaiseGeometricObjectsError(iCreationCode);
  }
  if (eraseCode)
  {
    FactoryDiscard(iModel, iElement);
    RaiseGeometricObjectsError(eraseCode);
  }
  return BindCreated<Interface>(iModel, iElement, iName);
}

// The knots of a Bezier patch grid in one direction: clamped, inner knots of multiplicity the degree.
std::vector<double> BezierKnots(int iDegree, int iPoles)
{
  const int arcs = (iPoles - 1) / iDegree;
  std::vector<double> knots(static_cast<size_t>(iPoles + iDegree + 1), static_cast<double>(arcs));
  for (int k = 0; k <= iDegree; ++k)
    knots[k] = 0.0;
  for (int k = 1; k < arcs; ++k)
    for (int m = 0; m < iDegree; ++m)
      knots[static_cast<size_t>(iDegree + 1 + (k - 1) * iDegree + m)] = k;
  return knots;
}
} // namespace

KORGeoFactoryOlv::KORGeoFactoryOlv(KORBaseUnknown* iContainerObject)
{
  _impl = iContainerObject;
  if (_impl)
    _impl->AddRef();
}

KORGeoFactoryOlv::KORGeoFactoryOlv(const KORGeoFactoryOlv& iOther) : KORGeoFactoryImpl(iOther)
{
  _impl = iOther._impl;
  if (_impl)
    _impl->AddRef();
}

KORGeoFactoryOlv::~KORGeoFactoryOlv()
{
  if (_impl)
    _impl->Release();
}

int KORGeoFactoryOlv::SetContainer() const
{
  KORBaseUnknown* container = GetImpl(0);
  int element = GetKORVAJele(container);
  const int model = GetKORVAMnum(container);
  if (!element || !model)
    RaiseGeometricObjectsError(KOROlvCode::UnknownElement);
  int code = 0;
  giuchg(model, code);
  FactoryRaiseIf(code);
  zapges(&element);
  return model;
}

void KORGeoFactoryOlv::HoldInContainer(KORBaseUnknown* iMade) const
{
  // Without a container to hold it the caller's reference stays: a leak is better than a dangling answer.
  if (iMade && KOROlvModel::Instance().Adopt(GetKORVAJele(GetImpl(0)), iMade))
    iMade->Release();
}

// ---- Points, lines and conics ----

KORCartesianPoint* KORGeoFactoryOlv::CreateCartesianPointBasic(double iX, double iY, double iZ)
{
  const int model = SetContainer();
  const double xyz[3] = {iX, iY, iZ};
  int element = 0, code = 0;
  giwpt(model, xyz, element, code);
  FactoryRaiseIf(code);
  return Held(BindCreated<KORCartesianPoint>(model, element, "KORCartesianPoint"));
}

KORPointOnCurve* KORGeoFactoryOlv::CreatePointOnCurveBasic(const KORCrvParam& iParam, KORCurve* iCurve)
{
  return Held(ServeStandAlone<KORPointOnCurve>(new KORPointOnCurveOlv(iParam, iCurve), IID_KORPointOnCurve));
}

KORPointOnSurface* KORGeoFactoryOlv::CreatePointOnSurfaceBasic(const KORSurParam& iParam, KORSurface* iSurface)
{
  return Held(ServeStandAlone<KORPointOnSurface>(new KORPointOnSurfaceOlv(iParam, iSurface), IID_KORPointOnSurface));
}

KORBezierCurve* KORGeoFactoryOlv::CreateBezierCurveBasic(const int& iNbPoints, const int& iNbArcs, const int* iDegrees,
                                                         const KORMathPoint* iPoints)
{
  const int model = SetContainer();
  const int element = KORCreateBezierCurve(model, iNbPoints, iNbArcs, iDegrees, iPoints);
  return Held(BindCreated<KORBezierCurve>(model, element, "KORBezierCurve"));
}

KOROrientable* KORGeoFactoryOlv::CreateOrientableBasic(KORGeometry* iSupport, long iOrientation)
{
  return Held(ServeStandAlone<KOROrientable>(new KOROrientableOlv(iSupport, iOrientation), IID_KOROrientable));
}

KORLine* KORGeoFactoryOlv::CreateLineBasic(const KORMathPoint& iOrigin, const KORMathDirection& iDirection)
{
  const int model = SetContainer();
  int current = 0, code = 0;
  gimcur(current, code);
  FactoryRaiseIf(code);
  double t1 = 0, t2 = 0, size = 0, t4 = 0, t5 = 0;
  girtol(current, t1, t2, size, t4, t5, code);
  FactoryRaiseIf(code);
  double data[8] = {-size, size};
  FactoryCoordinates(iDirection, data + 2);
  FactoryCoordinates(iOrigin, data + 5);
  int element = 0;
  giwln(model, data, element, code);
  FactoryRaiseIf(code);
  return Held(BindCreated<KORLine>(model, element, "KORLine"));
}

KORLine* KORGeoFactoryOlv::CreateLineBasic(const KORMathPoint& iStart, const KORMathPoint& iEnd)
{
  const int model = SetContainer();
  int current = 0, code = 0;
  gimcur(current, code);
  FactoryRaiseIf(code);
  const KORMathVector v = iEnd - iStart;
  const double distance = v.Norm();
  if (distance == 0.0)
    RaiseGeometricObjectsError(kFactorySamePoints);
  const KORMathVector direction = v / distance;
  double data[8] = {0.0, distance};
  FactoryCoordinates(direction, data + 2);
  FactoryCoordinates(iStart, data + 5);
  if (GetModelSize() < distance)
  {
    // Centred on the foot of the perpendicular from the global origin.
    const KORMathVector start(iStart.GetX(), iStart.GetY(), iStart.GetZ());
    const KORMathPoint foot = iStart + direction * -(start * direction);
    data[0] = -0.5 * distance, data[1] = 0.5 * distance;
    FactoryCoordinates(foot, data + 5);
  }
  int element = 0;
  giwln(model, data, element, code);
  FactoryRaiseIf(code);
  return Held(BindCreated<KORLine>(model, element, "KORLine"));
}

KORCircle* KORGeoFactoryOlv::CreateCircleBasic(double iRadius, const KORMathPlane& iPlane, double iStartAngle,
                                               double iEndAngle)
{
  const int model = SetContainer();
  double origin[3], placement[9];
  GetConicPlacement(iPlane, origin, placement);
  int element = 0, code = 0;
  giwcir(model, placement, origin, iRadius, iStartAngle * KORRadianToDegree, iEndAngle * KORRadianToDegree, element,
         code);
  FactoryRaiseIf(code);
  return Held(BindCreated<KORCircle>(model, element, "KORCircle"));
}

KOREllipse* KORGeoFactoryOlv::CreateEllipseBasic(double iMajorAxis, double iMinorAxis, const KORMathPlane& iPlane,
                                                 double iStartAngle, double iEndAngle)
{
  const int model = SetContainer();
  double origin[3], placement[9];
  GetConicPlacement(iPlane, origin, placement);
  int element = 0, code = 0;
  giwell(model, placement, origin, iMajorAxis, iMinorAxis, 0.0, iStartAngle * KORRadianToDegree,
         iEndAngle * KORRadianToDegree, element, code);
  FactoryRaiseIf(code);
  return Held(BindCreated<KOREllipse>(model, element, "KOREllipse"));
}

namespace
{
// A canonical conic (e, 0, 0, a) in the legacy plane of the placement, bounded by the model; a plane
// made for it is erased again when the conic cannot be written.
int CanonicalConic(int iModel, double iEccentricity, double iSize, const KORMathPlane& iPlane)
{
  double origin[3], placement[9];
  GetConicPlacement(iPlane, origin, placement);
  int plane = iadpeq(placement), code = 0;
  const bool planeMade = !plane;
  if (planeMade)
  {
    defpl('0', 24, placement, plane, code);
    FactoryRaiseIf(code);
  }
  double record[7] = {iEccentricity, 0.0, 0.0, iSize, 0.0, -50.0, 50.0};
  canlim(record, record + 5);
  int conic = 0;
  defcan(0, record, plane, 0, conic, code);
  if (code)
  {
    if (planeMade)
      FactoryDiscard(iModel, plane);
    RaiseGeometricObjectsError(code);
  }
  int element = 0;
  giupla(conic, element);
  return element;
}
} // namespace

KORParabola* KORGeoFactoryOlv::CreateParabolaBasic(const double& iFocalDistance, const KORMathPlane& iPlane)
{
  const int model = SetContainer();
  return Held(BindCreated<KORParabola>(model, CanonicalConic(model, 1.0, iFocalDistance, iPlane), "KORParabola"));
}

KORHyperbola* KORGeoFactoryOlv::CreateHyperbolaBasic(const double& iMajorAxis, const double& iMinorAxis,
                                                     const KORMathPlane& iPlane)
{
  const int model = SetContainer();
  int current = 0, code = 0;
  gimcur(current, code);
  FactoryRaiseIf(code);
  double t1 = 0, t2 = 0, t3 = 0, t4 = 0, t5 = 0;
  girtol(current, t1, t2, t3, t4, t5, code);
  FactoryRaiseIf(code);
  // Refused before the plane is looked for, so that nothing is written: a flat one, and one whose axes
  // would give an eccentricity of 1 or less (a parabola or an ellipse served as a hyperbola).
  if (!(std::fabs(iMajorAxis) >= KOREpsilon) || !(iMinorAxis / iMajorAxis > 0.0) || !std::isfinite(iMinorAxis))
    RaiseGeometricObjectsError(kFactoryRefused);
  const double eccentricity = std::sqrt(iMinorAxis / iMajorAxis + 1.0);
  return Held(BindCreated<KORHyperbola>(model, CanonicalConic(model, eccentricity, iMajorAxis, iPlane), "KORHyperbola"));
}

// ---- Surfaces ----

KORPlane* KORGeoFactoryOlv::CreatePlaneBasic(const KORMathPlane& iPlane)
{
  const int model = SetContainer();
  double origin[3], first[3], second[3];
  FactoryCoordinates(iPlane.GetOrigin(), origin);
  FactoryCoordinates(iPlane.GetFirstDirection(), first);
  FactoryCoordinates(iPlane.GetSecondDirection(), second);
  int element = 0, code = 0;
  gcwpln(model, origin, first, second, element, code);
  FactoryRaiseIf(code);
  return Held(BindCreated<KORPlane>(model, element, "KORPlane"));
}

KORSphere* KORGeoFactoryOlv::CreateSphereBasic(const KORMathAxis& iAxis, double iRadius, double, double, double,
                                               double)
{
  const int model = SetContainer();
  double xyz[3];
  FactoryCoordinates(iAxis.GetOrigin(), xyz);
  int centre = 0, code = 0;
  giwpt(model, xyz, centre, code);
  FactoryRaiseIf(code);
  int element = 0, creation = 0;
  gcwssp(model, centre, iRadius, element, creation);
  SetContainer();
  return Held(EndOnTemporary<KORSphere>(model, centre, element, creation, "KORSphere"));
}

KORCylinder* KORGeoFactoryOlv::CreateCylinderBasic(const KORMathAxis& iAxis, const double& iRadius,
                                                   const double& iStartLength, const double& iEndLength,
                                                   const double& iStartAngle, const double& iEndAngle)
{
  if (iStartLength != 0.0 || iStartAngle != 0.0 || iEndAngle != KOR2PI)
    RaiseGeometricObjectsError(kFactoryUnsupported);
  const int model = SetContainer();
  const int axis = AxisRecord(model, iAxis, iEndLength);
  SetContainer();
  int element = 0, creation = 0;
  gcwcyl(model, axis, iRadius, element, creation);
  return Held(EndOnTemporary<KORCylinder>(model, axis, element, creation, "KORCylinder"));
}

KORCone* KORGeoFactoryOlv::CreateConeBasic(const KORMathAxis& iAxis, double iStartRadius, double iConeAngle, double,
                                           double, double, double iEndRuleLength)
{
  return CreateConeBasic(iAxis, iStartRadius, iStartRadius + std::sin(iConeAngle) * iEndRuleLength, iEndRuleLength);
}

KORCone* KORGeoFactoryOlv::CreateConeBasic(const KORMathAxis& iAxis, const double& iRadius1, const double& iRadius2,
                                           const double& iLength)
{
  const int model = SetContainer();
  const int axis = AxisRecord(model, iAxis, iLength);
  SetContainer();
  int element = 0, creation = 0;
  gcwcos(model, axis, iRadius1, iRadius2, element, creation);
  return Held(EndOnTemporary<KORCone>(model, axis, element, creation, "KORCone"));
}

KORTabulatedCylinder* KORGeoFactoryOlv::CreateTabulatedCylinderBasic(KORCurve* iProfile,
                                                                     const KORCrvLimits& iProfileLimits,
                                                                     const KORMathDirection& iDirection,
                                                                     const double& iStart, const double& iEnd)
{
  if (!iProfile || !iProfile->IsAKindOf("KORLine"))
    RaiseGeometricObjectsError(kFactoryUnsupported);
  const KORCrvLimits limits(iProfileLimits);
  const KORMathPoint s = iProfile->EvalPoint(limits.GetStartParam());
  const KORMathPoint e = iProfile->EvalPoint(limits.GetEndParam());
  const KORMathVector d(iDirection.GetX(), iDirection.GetY(), iDirection.GetZ());
  const KORMathPoint corners[4] = {s + d * iStart, e + d * iStart, s + d * iEnd, e + d * iEnd};
  KORBezierSurface* surface = CreateBezierSurfaceBasic(1, 1, 2, 2, corners);
  void* tabulated = nullptr;
  surface->QueryInterface("KORTabulatedCylinder", &tabulated);
  return Held(static_cast<KORTabulatedCylinder*>(tabulated));
}

KORBezierSurface* KORGeoFactoryOlv::CreateBezierSurfaceBasic(int iDegreeU, int iDegreeV, int iNbU, int iNbV,
                                                             const KORMathPoint* iPoles)
{
  constexpr int kMaxPoles = 1 << 12;
  const auto fits = [](int iDegree, int iPoles) {
    return iDegree >= 1 && iPoles >= 2 && iPoles <= kMaxPoles && (iPoles - 1) % iDegree == 0;
  };
  if (!iPoles || !fits(iDegreeU, iNbU) || !fits(iDegreeV, iNbV))
    RaiseGeometricObjectsError(kFactoryRefused);
  const int model = SetContainer();
  std::vector<double> poles(4 * static_cast<size_t>(iNbU) * static_cast<size_t>(iNbV));
  for (int i = 0; i < iNbU; ++i)
    for (int j = 0; j < iNbV; ++j)
    {
      double* record = poles.data() + 4 * (static_cast<size_t>(j) * iNbU + i);
      FactoryCoordinates(iPoles[static_cast<size_t>(i) * iNbV + j], record);
      record[3] = 1.0;
    }
  const std::vector<double> knotsU = BezierKnots(iDegreeU, iNbU), knotsV = BezierKnots(iDegreeV, iNbV);
  const int arcsU = (iNbU - 1) / iDegreeU, arcsV = (iNbV - 1) / iDegreeV;
  const int countU = static_cast<int>(knotsU.size()), countV = static_cast<int>(knotsV.size());
  int element = 0, code = 0;
  gssbsp(model, iDegreeU, iDegreeV, knotsU.data(), knotsV.data(), 0.0, arcsU, 0.0, arcsV, countU, countV, iNbU, iNbV,
         poles.data(), element, code);
  FactoryRaiseIf(code);
  int address = 0, type = 0, subtype = 0, owner = 0;
  giucnv(element, address, type, subtype, owner, code);
  if (!code)
    supdat(address, 75, '1', code);
  if (code)
  {
    FactoryDiscard(model, element);
    RaiseGeometricObjectsError(code);
  }
  return Held(BindCreated<KORBezierSurface>(model, element, "KORBezierSurface"));
}

// ---- Tolerances and removal ----

double KORGeoFactoryOlv::GetResolution(KORResolutionType) const
{
  const int model = SetContainer();
  double t1 = 0, t2 = 0, t3 = 0, t4 = 0, t5 = 0;
  int code = 0;
  girtol(model, t1, t2, t3, t4, t5, code);
  FactoryRaiseIf(code);
  return t2;
}

double KORGeoFactoryOlv::GetIdenticalPointTolerance() const { return GetResolution(KORResolutionC0); }

double KORGeoFactoryOlv::GetModelSize() const
{
  const int model = SetContainer();
  double t1 = 0, t2 = 0, t3 = 0, t4 = 0, t5 = 0;
  int code = 0;
  girtol(model, t1, t2, t3, t4, t5, code);
  FactoryRaiseIf(code);
  return t3;
}

void KORGeoFactoryOlv::SetModelSize(const double& iModelSize)
{
  const int model = SetContainer();
  double t1 = 0, t2 = 0, size = 0, t4 = 0, t5 = 0;
  int code = 0;
  girtol(model, t1, t2, size, t4, t5, code);
  FactoryRaiseIf(code);
  const double ratio = iModelSize / size;
  double newSize = iModelSize;
  t1 *= ratio, t2 *= ratio, t4 *= ratio, t5 *= ratio;
  settol(&t1, &t2, &newSize, &t4, &t5, &code);
  FactoryRaiseIf(code);
}

void KORGeoFactoryOlv::Remove(KORITOVObject* iObject, KORITOVContainer::KORRemovingDependancies)
{
  if (!iObject)
    return;
  void* found = nullptr;
  if (FAILED(iObject->QueryInterface("LifeCycleObject", &found)) || !found)
    return;
  auto* lifeCycle = static_cast<KORLifeCycleObject*>(found);
  lifeCycle->remove(0);
  lifeCycle->Release();
}
