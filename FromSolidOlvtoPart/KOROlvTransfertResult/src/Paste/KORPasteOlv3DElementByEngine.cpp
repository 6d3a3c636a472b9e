#include "KORPasteOlv3DElementByEngine.h"

#include "KORBRepBody.h"
#include "KORBRepEdge.h"
#include "KORBody.h"
#include "KORCSGError.h"
#include "KORCSGTrace.h"
#include "KORCell.h"
#include "KORIContainer.h"
#include "KORIMfScopeAccess.h"
#include "KORIQEFFactory.h"
#include "KORListPtrKORCell.h"
#include "KORM2NuvEngineOlv.h"
#include "KOROlvConversionServices.h"
#include "KOROlvRoutines.h"
#include "KORRawCollint.h"
#include "KORTOVJournalList.h"
#include "KORTopBodyTools.h"
#include "KORWireOperator.h"
#include "Paste/KORPasteOlvServices.h"

#include <memory>
#include <string>
#include <vector>

KORImplementClass(KORPasteOlv3DElementByEngine, CodeExtension, KORPasteOlv3DElement, FromSolidOlvtoPart)

void KORPasteOlv3DElementByEngine::Migre(const KORListPtrKORFormat*, KORListValKORBaseUnknown_var& oResult)
{
  CSGTrace.traput("--->KORPasteOlv3DElementByEngine::Migre \n");
  double t1 = 0.0, t2 = 0.0, t3 = 0.0, t4 = 0.0, t5 = 0.0;
  int code = 0;
  girtol(GetModel(), t1, t2, t3, t4, t5, code);
  if (code)
    KORCSGRaiseImpossible();
  KORM2NuvEngineOlv engine(GetModel(), GetGeoFactory(), t1, nullptr, GetBRepFactory());
  engine.Transfer({GetElement()});
  KORBody_var body(engine.GetBody(0));
  if (!body)
    return;
  KORRawCollint failed;
  for (int element : engine.GetUnsuccessfullJeles())
    failed.Append(element);
  // The cells made from each element are read by the journal: the transfer ends after it.
  KORTOVJournalList* journal = nullptr;
  GenerateJournal(&engine, nullptr, failed.Size(), body, &journal);
  engine.LeastTransferDone();

  KORBaseUnknown_var geometry(body), feature;
  GenerateFeature(geometry, journal, GetFeatureKind(failed.Size()), feature);
  if (failed.Size() > 0)
  {
    KORPasteOlvOutput(GetModel(), GetPart(), feature, GetElement(), failed, 2);
    SetPartial();
  }
  if (!feature)
  {
    CSGTrace.traput("   KORPasteOlv3DElementByEngine::Migre Creation du Feature KO\n");
    return;
  }
  oResult.Append(feature);
  CSGTrace.traput("<---KORPasteOlv3DElementByEngine::Migre \n");
}

void KORPasteOlv3DElementByEngine::NotMigratedFacesBoundaries(KORBody_var& iBody, KORListPtrKORCell& iCells)
{
  KORBRepBody* body = KORBRepBody::From(iBody);
  const KORIQEFFactory_var factory(static_cast<KORBaseUnknown*>(GetTargetContainer()));
  if (!body || !factory || iCells.Size() == 0)
    return;
  KORListValKORBaseUnknown_var wires;
  for (KORCell* cell : iCells)
  {
    if (!KORBRepBody::EdgeFrom(cell))
      continue;
    KORWireOperator wire(body->GetFactory(), cell);
    wire.Run();
    KORBRepBody* made = wire.GetResult();
    wires.Append(KORBaseUnknown_var(made));
    if (made)
      made->Release();
  }
  KORISpecObject* created = factory->AddNewDatum(KORQEFDatumKind::Curve);
  const KORBaseUnknown_var feature(created);
  if (created)
    created->Release();
  const KORIMfScopeAccess_var scope(feature);
  if (!scope)
    return;
  KORUnicodeString identifier;
  GetOlvIdForFeature(GetModel(), GetElement(), GetElement(), &identifier);
  const std::string id = identifier.ConvertToChar();
  KORPasteOlvName(feature, id.empty() ? "Hole boundaries" : "Hole boundaries of " + id);
  scope->SetResult(wires);
  JoinPart(feature);
}
