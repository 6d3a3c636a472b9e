#include "KORPasteOlvPlane.h"

#include "KORBRepBody.h"
#include "KORCSGTrace.h"
#include "KORError.h"
#include "KORGeoFactory.h"
#include "KORIContainer.h"
#include "KORIQEFFactory.h"
#include "KORIQEFPlane.h"
#include "KORMathPoint.h"
#include "KORPlane.h"
#include "KORSkinOperator.h"
#include "Paste/KORPasteOlvServices.h"

KORImplementClass(KORPasteOlvPlane, CodeExtension, KORPasteOlv3DElement, FromSolidOlvtoPart)

namespace
{
const int KORPasteOlvPlaneLateTypes = KORPasteOlvRegister({"KOR_4_1"}, &KORPasteOlvPlane::CreateItself);
} // namespace

KORExtensionAdapter* KORPasteOlvPlane::CreateItself(KORBaseUnknown* iElementObject)
{
  return new KORPasteOlvPlane(iElementObject);
}

void KORPasteOlvPlane::Migre(const KORListPtrKORFormat* iFormats, KORListValKORBaseUnknown_var& oResult)
{
  CSGTrace.traput("--->KORPasteOlvPlane::Migre \n");
  // The origin O, the first direction U, the second direction V, as the legacy model gives a plane.
  double values[12] = {};
  if (ReadDefiningNumbers(values, 12) < 9)
    return;
  const double* o = values;
  const double* u = values + 3;
  const double* v = values + 6;
  KORBaseUnknown_var feature;
  if (!IsResultForm(iFormats))
  {
    const KORIQEFFactory_var factory(static_cast<KORBaseUnknown*>(GetTargetContainer()));
    if (factory)
      feature = KORPasteOlvHeld(factory->AddNewPlane(o, u, v));
  }
  else if (KORGeoFactory* geometry = GetGeoFactory(); geometry && GetBRepFactory())
  {
    try
    {
      const KORMathPoint origin(o[0], o[1], o[2]);
      KORSkinOperator skin(*GetBRepFactory(),
                           geometry->CreatePlane(origin, KORMathPoint(o[0] + u[0], o[1] + u[1], o[2] + u[2]),
                                                 KORMathPoint(o[0] + v[0], o[1] + v[1], o[2] + v[2])));
      skin.Run();
      feature = MakeDatumHolding(static_cast<int>(KORQEFDatumKind::Plane), KORPasteOlvHeld(skin.GetResult()));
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
  CSGTrace.traput("<---KORPasteOlvPlane::Migre \n");
}
