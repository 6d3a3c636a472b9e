#include "KORPasteOlvFace.h"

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

KORImplementClass(KORPasteOlvFace, CodeExtension, KORPasteOlv3DElementByEngine, FromSolidOlvtoPart)

namespace
{
const int KORPasteOlvFaceLateTypes = KORPasteOlvRegister({"KOR_6_1"}, &KORPasteOlvFace::CreateItself);
} // namespace

KORExtensionAdapter* KORPasteOlvFace::CreateItself(KORBaseUnknown* iElementObject)
{
  return new KORPasteOlvFace(iElementObject);
}

int KORPasteOlvFace::GetFeatureKind(int) { return 2; }

int KORPasteOlvFace::GenerateJournal(KORM2NuvEngineOlv* iEngine, KORM2NuvTransfer* iTransfer, int, KORBody_var&,
                                     KORTOVJournalList** oJournal)
{
  const KORPasteOlvCells cells{iEngine, iTransfer};
  if (!oJournal || !cells.HasOneSource())
    return 0;
  *oJournal = nullptr;
  auto journal = std::make_unique<KORTOVJournalList>();
  KORPasteOlvReportElement(*journal, cells, GetElement(), 1);
  KORBorderEdgesIterator edges(GetElement());
  long number = 1;
  for (int edge = edges.Next(); edge; edge = edges.Next())
    KORPasteOlvReportElement(*journal, cells, edge, ++number);
  *oJournal = journal.release();
  return 1;
}
