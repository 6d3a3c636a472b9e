#include "KORPasteOlvCloudOfPoints.h"

#include "KORCSGTrace.h"
#include "KORGeometry.h"
#include "KOROlvToNuvCopy.h"
#include "Paste/KORPasteOlvServices.h"

KORImplementClass(KORPasteOlvCloudOfPoints, CodeExtension, KORPasteOlv3DElement, FromSolidOlvtoPart)

namespace
{
const int KORPasteOlvCloudOfPointsLateTypes =
  KORPasteOlvRegister({"KOR_11_1"}, &KORPasteOlvCloudOfPoints::CreateItself);
} // namespace

KORExtensionAdapter* KORPasteOlvCloudOfPoints::CreateItself(KORBaseUnknown* iElementObject)
{
  return new KORPasteOlvCloudOfPoints(iElementObject);
}

void KORPasteOlvCloudOfPoints::Migre(const KORListPtrKORFormat*, KORListValKORBaseUnknown_var& oResult)
{
  CSGTrace.traput("--->KORPasteOlvCloudOfPoints::Migre \n");
  const ListOfKORGeometry copies = KOROlvToNuvCopy(GetModel(), {GetElement()}, GetGeoFactory());
  for (int i = 0; i < copies.Size(); ++i)
  {
    KORBaseUnknown_var geometry(copies[i]), feature;
    if (!GenerateFeature(geometry, nullptr, 4, feature) || !feature)
    {
      CSGTrace.traput(" KORPasteOlvCloudOfPoints::Migre Creation du Feature KO\n");
      break;
    }
    oResult.Append(feature);
  }
  CSGTrace.traput("<---KORPasteOlvCloudOfPoints::Migre \n");
}
