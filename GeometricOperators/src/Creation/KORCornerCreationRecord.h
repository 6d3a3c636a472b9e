#ifndef KORCornerCreationRecord_h
#define KORCornerCreationRecord_h

#include "KORCornerPCrvPCrv.h"
#include "KORGeoFactory.h"
#include "KORPCurve.h"
#include "KORPointOnSurface.h"
#include "KORSkillValue.h"
#include "KORString.h"
#include "KORTOVLogBook.h"
#include "KORTOVLogItems.h"
#include "KORTOVOutput.h"

class KORTOVJournalList;

// Builds a corner operator with iBuild (which runs it in BASIC mode) and, when the log book accepts an
// item, records the creation for replay: the radius and the call are written before the operator is
// built, and the operator is named after it. The item is closed on every exit.
template <class Build>
KORCornerPCrvPCrv* KORRecordCornerCreation(KORGeoFactory* iFactory, KORPCurve* iPCurve1, KORPCurve* iPCurve2,
                                           KORPointOnSurface* iIndication, double& iRadius, KORSkillValue iSkill,
                                           Build&& iBuild)
{
  if (!KORTOVLogBook::BeginItem())
    return iBuild();
  struct ItemCloser
  {
    ~ItemCloser()
    {
      KORTOVJournalList* noJournal = nullptr;
      KORTOVLogBook::CloseItem(noJournal);
    }
  } closer;
  KORTOVOutput& out = KORTOVLogBook::GetStream();
  const KORString operatorId = KORTOVLogBook::GetTemporaryId("Operator");
  const KORString factoryText = KORTOVInitItem(iFactory, iFactory);
  const KORString pCurve1Text = KORTOVInitItem(iPCurve1, iFactory);
  const KORString pCurve2Text = KORTOVInitItem(iPCurve2, iFactory);
  const KORString pointText = KORTOVInitItem(iIndication, iFactory);
  const KORString radiusId = KORTOVLogBook::GetTemporaryId("var");
  const KORString skillText = KORTOVInitItem(iSkill);
  out << "    KORPositiveLength " << radiusId << " =" << iRadius << ";" << "\n";
  out << "    KORCornerPCrvPCrv *" << operatorId << " = KORDynCreateCornerPCrvPCrv ( " << factoryText << ", "
      << pCurve1Text << "," << pCurve2Text << "," << pointText << "," << radiusId << "," << skillText << ");"
      << "\n";
  KORCornerPCrvPCrv* corner = iBuild();
  if (corner)
    corner->SetOperatorId(operatorId);
  return corner;
}

#endif
