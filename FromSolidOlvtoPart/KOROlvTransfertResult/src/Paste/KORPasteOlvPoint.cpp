#include "KORPasteOlvPoint.h"

#include "KORBRepBody.h"
#include "KORCSGTrace.h"
#include "KORCartesianPoint.h"
#include "KORError.h"
#include "KORGeoFactory.h"
#include "KORIContainer.h"
#include "KORIPrtContainer.h"
#include "KORIQEFFactory.h"
#include "KORIQEFPoint.h"
#include "KORVertexOperator.h"
#include "Paste/KORPasteOlvServices.h"

KORImplementClass(KORPasteOlvPoint, CodeExtension, KORPasteOlv3DElement, FromSolidOlvtoPart)

namespace
{
const int KORPasteOlvPointLateTypes = KORPasteOlvRegister({"KOR_1_1"}, &KORPasteOlvPoint::CreateItself);
} // namespace

KORExtensionAdapter* KORPasteOlvPoint::CreateItself(KORBaseUnknown* iElementObject)
{
  return new KORPasteOlvPoint(iElementObject);
}

void KORPasteOlvPoint::Migre(const KORListPtrKORFormat* iFormats, KORListValKORBaseUnknown_var& oResult)
{
  CSGTrace.traput("--->KORPasteOlvPoint::Migre \n");
  double xyz[12] = {};
  if (ReadDefiningNumbers(xyz, 12) < 3)
    return;
  KORBaseUnknown_var feature;
  if (!IsResultForm(iFormats))
  {
    const KORIQEFFactory_var factory(static_cast<KORBaseUnknown*>(GetTargetContainer()));
    if (factory)
      feature = KORPasteOlvHeld(factory->AddNewPointCoord(xyz[0], xyz[1], xyz[2]));
  }
  else if (KORGeoFactory* geometry = GetGeoFactory(); geometry && GetBRepFactory())
  {
    try
    {
      KORVertexOperator vertex(*GetBRepFactory(), geometry->CreateCartesianPoint(xyz[0], xyz[1], xyz[2]));
      vertex.Run();
      feature = MakeDatumHolding(static_cast<int>(KORQEFDatumKind::Point), KORPasteOlvHeld(vertex.GetResult()));
    }
    catch (const KORError&)
    {
      // No geometry, no feature: the element is reported as not pasted.
    }
  }
  if (!feature)
    return;
  JoinPart(feature);
  oResult.Append(feature);
  CSGTrace.traput("<---KORPasteOlvPoint::Migre \n");
}
