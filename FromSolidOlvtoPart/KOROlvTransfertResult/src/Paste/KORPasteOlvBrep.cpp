#include "KORPasteOlvBrep.h"

#include "KORBRepBody.h"
#include "KORBRepFace.h"
#include "KORBody.h"
#include "KORCSGTrace.h"
#include "KORCell.h"
#include "KORListPtrKORCell.h"
#include "KORListPtrKORTOVJournal.h"
#include "KORTOVJournalList.h"
#include "Paste/KORPasteOlvJournal.h"
#include "Paste/KORPasteOlvServices.h"

#include <memory>

KORImplementClass(KORPasteOlvBrep, CodeExtension, KORPasteOlv3DElementByEngine, FromSolidOlvtoPart)

namespace
{
const int KORPasteOlvBrepLateTypes = KORPasteOlvRegister(
  {"KOR_7_1", "KOR__253_0", "KOR__253_1", "KOR__254_0", "KOR__254_1"},
  &KORPasteOlvBrep::CreateItself);
} // namespace

KORExtensionAdapter* KORPasteOlvBrep::CreateItself(KORBaseUnknown* iElementObject)
{
  return new KORPasteOlvBrep(iElementObject);
}

int KORPasteOlvBrep::GetFeatureKind(int iFailedCount) { return iFailedCount > 0 ? 2 : 3; }

int KORPasteOlvBrep::GenerateJournal(KORM2NuvEngineOlv* iEngine, KORM2NuvTransfer* iTransfer, int iFailedCount,
                                     KORBody_var& iBody, KORTOVJournalList** oJournal)
{
  const KORPasteOlvCells cells{iEngine, iTransfer};
  if (!oJournal || !cells.HasOneSource())
    return 0;
  *oJournal = nullptr;
  auto journal = std::make_unique<KORTOVJournalList>();
  long last = 0;
  for (const KORPasteOlvFaceRecord& face : KORPasteOlvFacesOf(GetElement()))
  {
    KORPasteOlvReportElement(*journal, cells, face.element, face.number);
    last = face.number;
  }
  if (iFailedCount > 0)
  {
    CSGTrace.traput("KORPasteOlvBrep::GenerateJournal \n  La geometrie creee comporte des trous...\n");
    KORListPtrKORCell bounding;
    KORPasteOlvBoundingCells(iBody, bounding);
    for (KORCell* cell : bounding)
      KORPasteOlvReportCell(*journal, cell, ++last);
    if (CSGDebugOn)
      NotMigratedFacesBoundaries(iBody, bounding);
  }
  *oJournal = journal.release();
  return 1;
}
