#include "KORPasteOlvSKI.h"

#include "KORBorderEdgesIterator.h"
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

KORImplementClass(KORPasteOlvSKI, CodeExtension, KORPasteOlv3DElementByEngine, FromSolidOlvtoPart)

namespace
{
const int KORPasteOlvSKILateTypes = KORPasteOlvRegister({"KOR_13_1", "KOR__253_52"}, &KORPasteOlvSKI::CreateItself);
} // namespace

KORExtensionAdapter* KORPasteOlvSKI::CreateItself(KORBaseUnknown* iElementObject)
{
  return new KORPasteOlvSKI(iElementObject);
}

int KORPasteOlvSKI::GetFeatureKind(int) { return 2; }

int KORPasteOlvSKI::GenerateJournal(KORM2NuvEngineOlv* iEngine, KORM2NuvTransfer* iTransfer, int iFailedCount,
                                    KORBody_var& iBody, KORTOVJournalList** oJournal)
{
  const KORPasteOlvCells cells{iEngine, iTransfer};
  if (!oJournal || !cells.HasOneSource())
    return 0;
  *oJournal = nullptr;
  KORBorderEdgesIterator edges(GetElement());
  auto journal = std::make_unique<KORTOVJournalList>();
  long last = 0;
  for (const KORPasteOlvFaceRecord& face : KORPasteOlvFacesOf(GetElement()))
  {
    KORPasteOlvReportElement(*journal, cells, face.element, face.number);
    last = face.number;
  }
  for (int edge = edges.Next(); edge; edge = edges.Next())
    KORPasteOlvReportElement(*journal, cells, edge, ++last);
  if (iFailedCount > 0)
  {
    CSGTrace.traput(" La geometrie creee comporte des trous...\n");
    KORListPtrKORCell bounding;
    KORPasteOlvBoundingCells(iBody, bounding);
    for (KORCell* cell : bounding)
    {
      KORListPtrKORTOVJournal mentioned;
      journal->SearchReportsAbout(cell, mentioned);
      if (mentioned.Size() == 0)
        KORPasteOlvReportCell(*journal, cell, ++last);
    }
  }
  *oJournal = journal.release();
  return 1;
}
