#include "KORPasteOlvLine.h"

#include "KORBRepBody.h"
#include "KORCSGTrace.h"
#include "KORError.h"
#include "KORGeoFactory.h"
#include "KORIContainer.h"
#include "KORIQEFFactory.h"
#include "KORIQEFLine.h"
#include "KORIQEFPoint.h"
#include "KORISpecObject.h"
#include "KORLine.h"
#include "KORMathPoint.h"
#include "KORWireOperator.h"
#include "Paste/KORPasteOlvServices.h"

KORImplementClass(KORPasteOlvLine, CodeExtension, KORPasteOlv3DElement, FromSolidOlvtoPart)

namespace
{
const int KORPasteOlvLineLateTypes = KORPasteOlvRegister({"KOR_2_1"}, &KORPasteOlvLine::CreateItself);
} // namespace

KORExtensionAdapter* KORPasteOlvLine::CreateItself(KORBaseUnknown* iElementObject)
{
  return new KORPasteOlvLine(iElementObject);
}

void KORPasteOlvLine::Migre(const KORListPtrKORFormat* iFormats, KORListValKORBaseUnknown_var& oResult)
{
  CSGTrace.traput("--->KORPasteOlvLine::Migre \n");
  // t1, t2, the direction, the origin.
  double values[12] = {};
  if (ReadDefiningNumbers(values, 12) < 8)
    return;
  const KORMathPoint origin(values[5], values[6], values[7]);
  const KORMathPoint p1(origin.GetX() + values[0] * values[2], origin.GetY() + values[0] * values[3],
                        origin.GetZ() + values[0] * values[4]);
  const KORMathPoint p2(origin.GetX() + values[1] * values[2], origin.GetY() + values[1] * values[3],
                        origin.GetZ() + values[1] * values[4]);
  KORBaseUnknown_var feature;
  if (!IsResultForm(iFormats))
  {
    const KORIQEFFactory_var factory(static_cast<KORBaseUnknown*>(GetTargetContainer()));
    if (factory)
    {
      const KORISpecObject_var start(KORPasteOlvHeld(factory->AddNewPointCoord(p1.GetX(), p1.GetY(), p1.GetZ())));
      const KORISpecObject_var end(KORPasteOlvHeld(factory->AddNewPointCoord(p2.GetX(), p2.GetY(), p2.GetZ())));
      if (start && end)
        feature = KORPasteOlvHeld(factory->AddNewLinePtPt(start, end));
    }
  }
  else if (KORGeoFactory* geometry = GetGeoFactory(); geometry && GetBRepFactory())
  {
    try
    {
      KORWireOperator wire(*GetBRepFactory(), geometry->CreateLine(p1, p2));
      wire.Run();
      feature = MakeDatumHolding(static_cast<int>(KORQEFDatumKind::Line), KORPasteOlvHeld(wire.GetResult()));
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
  CSGTrace.traput("<---KORPasteOlvLine::Migre \n");
}
