#include "KORManagerTools.h"

#include "KORCurve.h"
#include "KOREdgeCurve.h"
#include "KOREdgeCurveIterator.h"
#include "KORITOVObject.h"
#include "KORSurface.h"
#include "KORTOVOutput.h"


KORManagerLinks::KORManagerLinks(const KORITOVObject* iObject)
{
  if (iObject)
    iObject->GetLinks(links, KORTOVDirectLinks, &flags, nullptr);
}

KORSurface* KORManagerAsSurface(KORITOVObject* iObject)
{
  return iObject && iObject->IsATypeOf(KORManagerType::Surface) ? dynamic_cast<KORSurface*>(iObject) : nullptr;
}

KORCurve* KORManagerAsCurve(KORITOVObject* iObject)
{
  return iObject && iObject->IsATypeOf(KORManagerType::Curve) ? dynamic_cast<KORCurve*>(iObject) : nullptr;
}

KORGeometry* KORManagerAsGeometry(KORITOVObject* iObject)
{
  return iObject && iObject->IsATypeOf(KORManagerType::Geometry) ? dynamic_cast<KORGeometry*>(iObject) : nullptr;
}

bool KORManagerIsClosedCurve(KORCurve* iCurve)
{
  if (!iCurve)
    return false;
  if (iCurve->IsClosed())
    return true;
  const auto* edgeCurve =
    iCurve->IsATypeOf(KORManagerType::EdgeCurve) ? dynamic_cast<const KOREdgeCurve*>(iCurve) : nullptr;
  if (!edgeCurve)
    return false;
  KOREdgeCurveIterator components(edgeCurve);
  while (const KORCurve* component = components.Next())
    if (component->IsClosed())
      return true;
  return false;
}

bool KORManagerIsTopology(const KORITOVObject* iObject)
{
  return iObject && (iObject->IsATypeOf(KORManagerType::Body) || iObject->IsATypeOf(KORManagerType::Cell) ||
                     iObject->IsATypeOf(KORManagerType::Domain));
}

void KORManagerReportError(const char* iWhere, const std::exception& iError)
{
  KORTOVOutput::_std_err << "<*** " << iWhere << " *** ERROR : " << iError.what() << KORTOVOutput::endl;
}

void KORManagerReportError(const char* iWhere)
{
  KORTOVOutput::_std_err << "<*** " << iWhere << " *** ERROR" << KORTOVOutput::endl;
}
