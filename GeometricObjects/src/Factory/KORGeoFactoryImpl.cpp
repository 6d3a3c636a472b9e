#include "KORGeoFactoryImpl.h"

#include "KORCartesianPoint.h"
#include "KORChamferSurface.h"
#include "KORCircle.h"
#include "KORCircularSweep.h"
#include "KORCloudOfPoints.h"
#include "KORCone.h"
#include "KORContactCurve.h"
#include "KORCrvLimits.h"
#include "KORCylinder.h"
#include "KORDraftSurface.h"
#include "KOREllipse.h"
#include "KORFilletSurface.h"
#include "KORGenericFillet.h"
#include "KORGenericRuledSurface.h"
#include "KORGeoFactoryTools.h"
#include "KORIntCurve.h"
#include "KORLine.h"
#include "KORMacroPoint.h"
#include "KORMathPoint.h"
#include "KORMergedCurve.h"
#include "KORNurbsCurve.h"
#include "KORNurbsSurface.h"
#include "KOROffsetSurface.h"
#include "KORPCircle.h"
#include "KORPCurveEquation.h"
#include "KORPEllipse.h"
#include "KORPLine.h"
#include "KORPNurbs.h"
#include "KORPSpline.h"
#include "KORPlane.h"
#include "KORPointOnEdgeCurve.h"
#include "KORPointOnSurface.h"
#include "KORRevolutionSurface.h"
#include "KORRuledSurface.h"
#include "KORSimCurve.h"
#include "KORSphere.h"
#include "KORSplineCurve.h"
#include "KORSurLimits.h"
#include "KORSurface.h"
#include "KORSurParam.h"
#include "KORSweepSurface.h"
#include "KORTOVOutput.h"
#include "KORTabulatedCylinder.h"
#include "KORTorus.h"
#include "KORTransfoManager.h"
#include "KORWriteUneSeuleFois.h"

#include <iterator>

// ---- Shared tools of the creation overloads ----

void KORGeoFactoryWriteLine(const char* iText) { KORTOVOutput::_std_out << iText << "\n"; }

KORSurface* KORGeoFactoryXYDatum(const KORGeoFactoryImpl& iFactory)
{
  const auto* plane = dynamic_cast<const KORSurface*>(iFactory.GetDatum(KORGeoFactory::KORDatumXYPlane));
  if (!plane)
    KORGeoThrowInternalError(0x20001, "GetDatum", iFactory.IsA());
  return const_cast<KORSurface*>(plane);
}

KORITOVObject* KORGeoFactoryIdentityCopy(KORITOVObject* iSource)
{
  KORGeoFactory* container = iSource->GetContainer();
  if (!container)
    KORGeoThrowInputError(0x2000c, "Original");
  KORTransfoManager manager(KORMathTransformation(), container, KORTransfoManager::KORTransfoShareInvariant);
  manager.Add(iSource, nullptr);
  manager.Run();
  return manager.ReadImage(iSource);
}

KORGeoFactoryNewObjectGuard::~KORGeoFactoryNewObjectGuard()
{
  if (!_object)
    return;
  try
  {
    _factory.Remove(_object, KORITOVContainer::KORRemoveObjectOnly);
  }
  catch (...)
  {}
}

// ---- Construction ----

KORGeoFactoryImpl::KORGeoFactoryImpl() = default;

KORGeoFactoryImpl::KORGeoFactoryImpl(const KORGeoFactoryImpl& iOther) = default;

KORGeoFactoryImpl& KORGeoFactoryImpl::operator=(const KORGeoFactoryImpl& iOther) = default;

KORGeoFactoryImpl::~KORGeoFactoryImpl() = default;

// ---- Management operations and defaults ----

unsigned char KORGeoFactoryImpl::Compare(const KORMathPoint& iPoint1, const KORMathPoint& iPoint2) const
{
  return iPoint1.DistanceTo(iPoint2) > GetResolution(KORResolutionC0) ? 1 : 0;
}

KORITOVObject* KORGeoFactoryImpl::FindObjectFromTag(unsigned long)
{
  KORGeoFactoryWriteLine("KORGeoFactory::FindObjectFromTag not implemented on this kind of container.");
  return nullptr;
}

void KORGeoFactoryImpl::Tass()
{
  KORGeoFactoryWriteLine("KORGeoFactory::Tass not implemented on this kind of container.");
}

const KORGeometry* KORGeoFactoryImpl::GetDatum(KORGeoFactory::KORDatumId) const
{
  KORGeoThrowInternalError(0x20001, "GetDatum", IsA());
}

KORBody* KORGeoFactoryImpl::CreateBody() { KORGeoThrowInternalError(0x20001, "CreateBody", IsA()); }

KORCldBody* KORGeoFactoryImpl::CreateCldBody(KORCldGenEntity*)
{
  KORGeoThrowInternalError(0x20001, "CreateCldBody", IsA());
}

double KORGeoFactoryImpl::GetIdenticalPointTolerance() const
{
  KORGeoFactoryWriteLine("KORGeoFactory::GetIdenticalPointTolerance() should no longer be called. You'd rather use "
                         "KORGeoFactory::GetResolution(). Thanks.");
  return GetResolution(KORResolutionC0);
}

// ---- Cloud bodies ----

KORCldCloud* KORGeoFactoryImpl::CreateCldCloud(KORCldGenEntity* iEntity) { return CreateCldCloudBasic(iEntity); }

KORCldScan* KORGeoFactoryImpl::CreateCldScan(KORCldGenEntity* iEntity) { return CreateCldScanBasic(iEntity); }

KORCldGrid* KORGeoFactoryImpl::CreateCldGrid(KORCldGenEntity* iEntity) { return CreateCldGridBasic(iEntity); }

KORCldPolygon* KORGeoFactoryImpl::CreateCldPolygon(KORCldGenEntity* iEntity) { return CreateCldPolygonBasic(iEntity); }

KORCldSetOfScans* KORGeoFactoryImpl::CreateCldSetOfScans(KORCldGenEntity* iEntity)
{
  return CreateCldSetOfScansBasic(iEntity);
}

KORCldSetOfGrids* KORGeoFactoryImpl::CreateCldSetOfGrids(KORCldGenEntity* iEntity)
{
  return CreateCldSetOfGridsBasic(iEntity);
}

KORCldCloudGeo* KORGeoFactoryImpl::CreateCldCloudGeo(KORCldCloud* iCloud)
{
  return iCloud ? CreateCldCloudGeoBasic(iCloud) : nullptr;
}

KORCldScanGeo* KORGeoFactoryImpl::CreateCldScanGeo(KORCldScan* iScan)
{
  return iScan ? CreateCldScanGeoBasic(iScan) : nullptr;
}

KORCldGridGeo* KORGeoFactoryImpl::CreateCldGridGeo(KORCldGrid* iGrid)
{
  return iGrid ? CreateCldGridGeoBasic(iGrid) : nullptr;
}

KORCldPolygonGeo* KORGeoFactoryImpl::CreateCldPolygonGeo(KORCldPolygon* iPolygon)
{
  return iPolygon ? CreateCldPolygonGeoBasic(iPolygon) : nullptr;
}

KORCldSetOfPoints* KORGeoFactoryImpl::CreateCldSetOfPoints() { return CreateCldSetOfPointsBasic(); }

// ---- Clone ----

namespace
{
using CopyFunction = bool (*)(KORGeoFactoryImpl&, KORGeometry*, KORGeometry*&);

// The copy-creator of one interface, run on a geometry of that interface; false for another geometry.
template <class Interface, Interface* (KORGeoFactoryImpl::*Creator)(Interface*)>
bool CopyAs(KORGeoFactoryImpl& iFactory, KORGeometry* iOriginal, KORGeometry*& oCopy)
{
  Interface* typed = dynamic_cast<Interface*>(iOriginal);
  if (!typed)
    return false;
  oCopy = (iFactory.*Creator)(typed);
  return true;
}

struct CopyCreator
{
  const char* interfaceName;
  CopyFunction copy;
};

// Candidates of each family, in the order they are tested.
const CopyCreator sPointCopies[] = {
  {"KORPointOnEdgeCurve", CopyAs<KORPointOnEdgeCurve, &KORGeoFactoryImpl::CreatePointOnEdgeCurve>},
  {"KORPointOnCurve", CopyAs<KORPointOnCurve, &KORGeoFactoryImpl::CreatePointOnCurve>},
  {"KORPointOnSurface", CopyAs<KORPointOnSurface, &KORGeoFactoryImpl::CreatePointOnSurface>},
  {"KORCartesianPoint", CopyAs<KORCartesianPoint, &KORGeoFactoryImpl::CreateCartesianPoint>},
  {"KORMacroPoint", CopyAs<KORMacroPoint, &KORGeoFactoryImpl::CreateMacroPoint>},
};

const CopyCreator sPCurveCopies[] = {
  {"KORPLine", CopyAs<KORPLine, &KORGeoFactoryImpl::CreatePLine>},
  {"KORPCircle", CopyAs<KORPCircle, &KORGeoFactoryImpl::CreatePCircle>},
  {"KORPEllipse", CopyAs<KORPEllipse, &KORGeoFactoryImpl::CreatePEllipse>},
  {"KORPCurveEquation", CopyAs<KORPCurveEquation, &KORGeoFactoryImpl::CreatePCurveEquation>},
  {"KORPNurbs", CopyAs<KORPNurbs, &KORGeoFactoryImpl::CreatePNurbs>},
  {"KORPSpline", CopyAs<KORPSpline, &KORGeoFactoryImpl::CreatePSpline>},
};

const CopyCreator sEdgeCurveCopies[] = {
  {"KORIntCurve", CopyAs<KORIntCurve, &KORGeoFactoryImpl::CreateIntCurve>},
  {"KORSimCurve", CopyAs<KORSimCurve, &KORGeoFactoryImpl::CreateSimCurve>},
  {"KORMergedCurve", CopyAs<KORMergedCurve, &KORGeoFactoryImpl::CreateMergedCurve>},
  {"KORContactCurve", CopyAs<KORContactCurve, &KORGeoFactoryImpl::CreateContactCurve>},
};

const CopyCreator sCurveCopies[] = {
  {"KORLine", CopyAs<KORLine, &KORGeoFactoryImpl::CreateLine>},
  {"KORCircle", CopyAs<KORCircle, &KORGeoFactoryImpl::CreateCircle>},
  {"KOREllipse", CopyAs<KOREllipse, &KORGeoFactoryImpl::CreateEllipse>},
  {"KORNurbsCurve", CopyAs<KORNurbsCurve, &KORGeoFactoryImpl::CreateNurbsCurve>},
  {"KORSplineCurve", CopyAs<KORSplineCurve, &KORGeoFactoryImpl::CreateSplineCurve>},
};

const CopyCreator sSurfaceCopies[] = {
  {"KORPlane", CopyAs<KORPlane, &KORGeoFactoryImpl::CreatePlane>},
  {"KORCylinder", CopyAs<KORCylinder, &KORGeoFactoryImpl::CreateCylinder>},
  {"KORCone", CopyAs<KORCone, &KORGeoFactoryImpl::CreateCone>},
  {"KORSphere", CopyAs<KORSphere, &KORGeoFactoryImpl::CreateSphere>},
  {"KORTorus", CopyAs<KORTorus, &KORGeoFactoryImpl::CreateTorus>},
  {"KORTabulatedCylinder", CopyAs<KORTabulatedCylinder, &KORGeoFactoryImpl::CreateTabulatedCylinder>},
  {"KORRevolutionSurface", CopyAs<KORRevolutionSurface, &KORGeoFactoryImpl::CreateRevolutionSurface>},
  {"KOROffsetSurface", CopyAs<KOROffsetSurface, &KORGeoFactoryImpl::CreateOffsetSurface>},
  {"KORSweepSurface", CopyAs<KORSweepSurface, &KORGeoFactoryImpl::CreateSweepSurface>},
  {"KORCircularSweep", CopyAs<KORCircularSweep, &KORGeoFactoryImpl::CreateCircularSweep>},
  {"KORGenericFillet", CopyAs<KORGenericFillet, &KORGeoFactoryImpl::CreateGenericFillet>},
  {"KORFilletSurface", CopyAs<KORFilletSurface, &KORGeoFactoryImpl::CreateFilletSurface>},
  {"KORDraftSurface", CopyAs<KORDraftSurface, &KORGeoFactoryImpl::CreateDraftSurface>},
  {"KORChamferSurface", CopyAs<KORChamferSurface, &KORGeoFactoryImpl::CreateChamferSurface>},
  {"KORNurbsSurface", CopyAs<KORNurbsSurface, &KORGeoFactoryImpl::CreateNurbsSurface>},
  {"KORRuledSurface", CopyAs<KORRuledSurface, &KORGeoFactoryImpl::CreateRuledSurface>},
  {"KORGenericRuledSurface", CopyAs<KORGenericRuledSurface, &KORGeoFactoryImpl::CreateGenericRuledSurface>},
};

struct CopyFamily
{
  const CopyCreator* begin;
  const CopyCreator* end;
};

template <std::size_t Size>
CopyFamily FamilyOf(const CopyCreator (&iCopies)[Size])
{
  return {std::begin(iCopies), std::end(iCopies)};
}

// The candidates of the family of a geometry, empty when it belongs to none.
CopyFamily SelectFamily(const KORGeometry* iOriginal)
{
  if (iOriginal->IsATypeOf(KORGeoTypePoint))
    return FamilyOf(sPointCopies);
  if (iOriginal->IsATypeOf(KORGeoTypeCurve))
  {
    if (iOriginal->IsATypeOf(KORGeoTypePCurve))
      return FamilyOf(sPCurveCopies);
    if (iOriginal->IsATypeOf(KORGeoTypeEdgeCurve))
      return FamilyOf(sEdgeCurveCopies);
    return FamilyOf(sCurveCopies);
  }
  if (iOriginal->IsATypeOf(KORGeoTypeSurface))
    return FamilyOf(sSurfaceCopies);
  return {nullptr, nullptr};
}
} // namespace

KORGeometry* KORGeoFactoryImpl::Clone(const KORGeometry* iOriginal)
{
  static std::atomic<bool> warned;
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser KORGeoFactory::Clone . Utiliser un KORCloneManager.");
  KORGeoFactoryCheckPointer(iOriginal, "Original");

  // The copy-creators take the object to copy as it is; they do not change it.
  KORGeometry* original = const_cast<KORGeometry*>(iOriginal);
  const CopyFamily family = SelectFamily(iOriginal);
  for (const CopyCreator* candidate = family.begin; candidate != family.end; ++candidate)
  {
    KORGeometry* copy = nullptr;
    if (iOriginal->IsAKindOf(candidate->interfaceName) && candidate->copy(*this, original, copy))
      return copy;
  }
  if (auto* cloud = dynamic_cast<KORCloudOfPoints*>(original); cloud && iOriginal->IsAKindOf("KORCloudOfPoints"))
    return CreateCloudOfPoints(cloud);
  KORGeoThrowInputError(0x2000c, "Original");
}

// ---- Limit mappings ----

void KORGeoFactoryImpl::MapCrvLimits(const KORCurve* iFrom, KORCurve* ioTo)
{
  KORCrvLimits toMax;
  ioTo->GetMaxLimits(toMax);
  KORCrvLimits fromLimits;
  iFrom->GetLimits(fromLimits);
  KORCrvLimits fromMax;
  iFrom->GetMaxLimits(fromMax);
  KORCrvLimits mapped;
  toMax.GetEquivalentLimits(fromMax, fromLimits, mapped);
  ioTo->SetLimits(mapped);
}

void KORGeoFactoryImpl::MapSurLimits(const KORSurface* iFrom, KORSurface* ioTo)
{
  KORSurLimits limits;
  iFrom->GetLimits(limits);
  KORSurLimits maxLimits;
  iFrom->GetMaxLimits(maxLimits);
  KORSurParam low, high, maxLow, maxHigh;
  limits.GetExtremities(low, high);
  maxLimits.GetExtremities(maxLow, maxHigh);

  const double extentU = maxHigh.GetParamU() - maxLow.GetParamU();
  const double extentV = maxHigh.GetParamV() - maxLow.GetParamV();
  const double lowU = (low.GetParamU() - maxLow.GetParamU()) / extentU;
  const double lowV = (low.GetParamV() - maxLow.GetParamV()) / extentV;
  const double highU = (high.GetParamU() - maxLow.GetParamU()) / extentU;
  const double highV = (high.GetParamV() - maxLow.GetParamV()) / extentV;

  KORSurLimits toMax;
  ioTo->GetMaxLimits(toMax);
  const KORSurParam mappedLow(lowU, lowV, toMax);
  const KORSurParam mappedHigh(highU, highV, toMax);
  ioTo->SetLimits(KORSurLimits(mappedLow, mappedHigh, KORVerifyOrder));
}
