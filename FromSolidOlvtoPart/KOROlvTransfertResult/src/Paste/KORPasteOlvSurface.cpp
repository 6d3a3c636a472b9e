#include "KORPasteOlvSurface.h"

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

KORImplementClass(KORPasteOlvSurface, CodeExtension, KORPasteOlv3DElementByEngine, FromSolidOlvtoPart)

namespace
{
const int KORPasteOlvSurfaceLateTypes =
  KORPasteOlvRegister({"KOR_5_1", "KOR_5_2", "KOR_25_1", "KOR_47_1"}, &KORPasteOlvSurface::CreateItself);
} // namespace

KORExtensionAdapter* KORPasteOlvSurface::CreateItself(KORBaseUnknown* iElementObject)
{
  return new KORPasteOlvSurface(iElementObject);
}

int KORPasteOlvSurface::GetFeatureKind(int) { return 2; }

// The engine and the transfer are not read: the body's own faces are the surface.
int KORPasteOlvSurface::GenerateJournal(KORM2NuvEngineOlv*, KORM2NuvTransfer*, int, KORBody_var& iBody,
                                        KORTOVJournalList** oJournal)
{
  if (!oJournal)
    return 0;
  *oJournal = nullptr;
  const KORBRepBody* body = KORBRepBody::From(iBody);
  auto journal = std::make_unique<KORTOVJournalList>();
  if (body)
  {
    for (KORBRepFace* face : body->GetFaces())
      KORPasteOlvReportCell(*journal, face, 1);
  }
  KORListPtrKORCell bounding;
  KORPasteOlvBoundingCells(iBody, bounding);
  long number = 1;
  for (KORCell* cell : bounding)
    KORPasteOlvReportCell(*journal, cell, ++number);
  *oJournal = journal.release();
  return 1;
}
