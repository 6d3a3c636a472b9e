#include "KORMkTopReport.h"

#include "KORGeometry.h"
#include "KORMkTopEvent.h"
#include "KORReportCommon.h"
#include "KORReportNameProcCst.h"
#include "KORReportNumTopoCst.h"
#include "KORString.h"
#include "KORTOVJournalInfo.h"
#include "KORTOVJournalItem.h"
#include "KORTOVJournalList.h"

namespace
{
// What Translate found in the journal, for the statistics trace.
struct KORTopoTranslateCounts
{
  int items = 0;
  int gener = 0;
  int replace = 0;
  int suppress = 0;
  int keep = 0;
  int cover = 0;
};

// Appends the objects as handles; a null object raises the input error.
void AppendJournalObjects(const KORListPtrKORGeometry* iObjects, KORListValKORBaseUnknown_var& oCells)
{
  if (!iObjects)
    return;
  for (KORGeometry* object : *iObjects)
  {
    if (!object)
      KORReportInputFailure();
    oCells.Append(KORBaseUnknown_var(object));
  }
}

void AppendJournalObject(KORGeometry* iObject, KORListValKORBaseUnknown_var& oCells)
{
  if (!iObject)
    KORReportInputFailure();
  oCells.Append(KORBaseUnknown_var(iObject));
}
} // namespace

KORMkTopReport::KORMkTopReport()
{
  auto* list = new KORTOVJournalList;
  list->IncCounter();
  _journal = list;
  if (KORReportTraceLevel() >= 1)
    KORReportOut() << "-------------> KORMkTopReport::KORMkTopReport <------------- " << std::endl
                   << "<------------- End Of KORMkTopReport::KORMkTopReport() -------------> " << std::endl;
}

KORMkTopReport::~KORMkTopReport()
{
  if (_journal && _journal->DecCounter() == 0)
    delete _journal;
  _journal = nullptr;
}

KORTopEvent* KORMkTopReport::CreateTopEvent(TypeEventCst iType, KORReportCst* iConstraint,
                                            const KORListValKORBaseUnknown_var& iOperands, KORBaseUnknown_var iResult)
{
  auto* event = new KORMkTopEvent(iType, iConstraint, iOperands, iResult);
  AddEvent(event);
  return event;
}

void KORMkTopReport::AddEvent(KORMkTopEvent* iEvent)
{
  if (!iEvent)
    KORReportInternalFailure();
  LinkEvent(iEvent);
}

KORReportCst* KORMkTopReport::TranslateCst(long iNumber) { return new KORReportNumTopoCst(static_cast<int>(iNumber)); }

void KORMkTopReport::Translate()
{
  const int trace = KORReportTraceLevel();
  std::ostream& out = KORReportOut();
  if (trace >= 1)
    out << "-------------> KORMkTopReport::Translate() <------------- " << std::endl
        << "-------> New topological report : KORTOVJournal" << std::endl;
  KORTOVJournalList* list = _journal ? _journal->CastToReportList() : nullptr;
  KORTopoTranslateCounts counts;
  if (!list)
  {
    if (trace >= 1)
      out << "-------> No topological report " << std::endl;
    Inactive();
  }
  else
  {
    if (trace >= 3)
    {
      out << "-------> Dump before Tass  " << std::endl;
      list->Dump(out, 0);
    }
    list->Tass();
    if (trace >= 2)
    {
      out << "-------> Dump after Tass  " << std::endl;
      list->Dump(out, 0);
    }
    for (KORTOVJournal* entry = list->Next(nullptr); entry; entry = list->Next(entry))
    {
      KORTOVJournalItem* item = entry->CastToReportItem();
      if (!item)
        KORReportInputFailure();
      ++counts.items;
      if (trace >= 4)
      {
        out << "-------> Dump Event " << std::endl;
        item->Dump(out, 0);
      }
      const KORTOVJournal::Type kind = item->GetType();
      TypeEventCst type = static_cast<TypeEventCst>(-1);
      GetTranslateRule(kind, type);
      if (type == static_cast<TypeEventCst>(-1))
      {
        if (trace >= 4)
          out << "-------> TopoEvent ignored" << std::endl;
        continue;
      }
      KORListValKORBaseUnknown_var operands;
      KORListValKORBaseUnknown_var results;
      KORTOVJournalInfo* info = item->GetAssociatedInfo();
      KORReportCst* constraint = nullptr;
      switch (kind)
      {
      case KORTOVJournal::Creation:
        AppendJournalObjects(item->GetConstructionObjects(), operands);
        AppendJournalObject(item->GetConstructedObject(), results);
        if (info)
        {
          KORString name;
          info->GetName(name);
          constraint = new KORReportNameProcCst(name);
        }
        ++counts.gener;
        break;
      case KORTOVJournal::Modification:
      case KORTOVJournal::Subdivision:
      case KORTOVJournal::Absorption:
        AppendJournalObjects(item->GetOldObjects(), operands);
        AppendJournalObjects(item->GetNewObjects(), results);
        if (info)
        {
          type = COVERING;
          if (trace >= 4)
            out << "-------> Detect covering event" << std::endl;
          ++counts.cover;
        }
        else
          ++counts.replace;
        break;
      case KORTOVJournal::Deletion:
        AppendJournalObjects(item->GetDeletedObjects(), operands);
        ++counts.suppress;
        break;
      default:
        AppendJournalObject(item->GetKeptObject(), operands);
        ++counts.keep;
        break;
      }
      if (results.Size() == 0)
        results.Append(KORBaseUnknown_var());
      for (int i = 1; i <= results.Size(); ++i)
      {
        KORTopEvent* event = CreateTopEvent(type, i == 1 ? constraint : nullptr, operands, results[i]);
        if (trace >= 4)
        {
          out << "-------> TopoEvent translated" << std::endl;
          static_cast<KORMkTopEvent*>(event)->Dump();
        }
      }
    }
  }
  _translated = 1;
  if (trace >= 2)
  {
    Dump();
    out << "-------> KORMkTopReport::Translate() : Statistic = " << std::endl
        << "Nb events in TOVJournal : " << counts.items << std::endl
        << "Nb Gener : " << counts.gener << std::endl
        << "Nb Repla : " << counts.replace << std::endl
        << "Nb Suppr : " << counts.suppress << std::endl
        << "Nb Keep  : " << counts.keep << std::endl
        << "Nb Cover : " << counts.cover << std::endl
        << "<------------- End Of KORMkTopReport::Translate() -------------> " << std::endl;
  }
}

void KORMkTopReport::TassEvents()
{
  if (_firstEvent && !_translated)
  {
    if (KORReportTraceLevel() >= 1)
      KORReportOut() << "No Tass on KORMkTopReport (already done during Translate)" << std::endl;
    KORReportInternalFailure();
  }
}
