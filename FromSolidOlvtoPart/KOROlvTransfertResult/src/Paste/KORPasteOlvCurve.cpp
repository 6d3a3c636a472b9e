#include "KORPasteOlvCurve.h"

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

KORImplementClass(KORPasteOlvCurve, CodeExtension, KORPasteOlv3DElementByEngine, FromSolidOlvtoPart)

namespace
{
const int KORPasteOlvCurveLateTypes = KORPasteOlvRegister(
  {"KOR_3_1", "KOR_3_2", "KOR_12_1", "KOR_20_1", "KOR_21_1", "KOR_22_1", "KOR_23_1", "KOR_24_1", "KOR_46_1"},
  &KORPasteOlvCurve::CreateItself);
} // namespace

KORExtensionAdapter* KORPasteOlvCurve::CreateItself(KORBaseUnknown* iElementObject)
{
  return new KORPasteOlvCurve(iElementObject);
}

int KORPasteOlvCurve::GetFeatureKind(int) { return 1; }

int KORPasteOlvCurve::GenerateJournal(KORM2NuvEngineOlv* iEngine, KORM2NuvTransfer* iTransfer, int, KORBody_var& iBody,
                                      KORTOVJournalList** oJournal)
{
  const KORPasteOlvCells cells{iEngine, iTransfer};
  if (!oJournal || !cells.HasOneSource())
    return 0;
  *oJournal = nullptr;
  KORListPtrKORCell made;
  cells.Of(GetElement(), made);
  CSGTrace._traputl("KORPasteOlvCurve::GenerateJournal cells: ", made.Size(), '\n');
  auto journal = std::make_unique<KORTOVJournalList>();
  KORListPtrKORCell bounding;
  KORPasteOlvBoundingCells(iBody, bounding);
  long number = 0;
  for (KORCell* cell : bounding)
    KORPasteOlvReportCell(*journal, cell, ++number);
  *oJournal = journal.release();
  return 1;
}
