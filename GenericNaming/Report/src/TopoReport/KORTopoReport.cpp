#include "KORTopoReport.h"

#include "KORGetEntryPoint.h"
#include "KORMkTopEvent.h"
#include "KORMkTopReport.h"
#include "KORReportCommon.h"
#include "KORReportTopoAccess.h"
#include "KORTopEvent.h"

namespace
{
constexpr int kRuleCount = 6;

const char* const kRuleNames[kRuleCount] = {"KORTOVJournal::Creation -> ",   "KORTOVJournal::Modification -> ",
                                            "KORTOVJournal::Subdivision -> ", "KORTOVJournal::Absorption -> ",
                                            "KORTOVJournal::Deletion -> ",    "KORTOVJournal::Keep -> "};

using KORTopoReportCreator = KORTopoReport* (*)();
// The legacy entry, looked up once it has been found.
KORTopoReportCreator gLegacyCreator = nullptr;
} // namespace

KORTopoReport::KORTopoReport()
{
  SetTranslateRule(KORTOVJournal::Creation, GENER);
  SetTranslateRule(KORTOVJournal::Modification, REPLACE);
  SetTranslateRule(KORTOVJournal::Subdivision, REPLACE);
  SetTranslateRule(KORTOVJournal::Absorption, REPLACE);
  SetTranslateRule(KORTOVJournal::Deletion, SUPPRESS);
  SetTranslateRule(KORTOVJournal::Keep, KEEP);
}

KORTopoReport::~KORTopoReport()
{
  KORTopEvent* event = _firstEvent;
  while (event)
  {
    KORTopEvent* next = event->NextTopEvent();
    delete event;
    event = next;
  }
}

KORTopoReport* KORTopoReport::CreateTopoReport()
{
  const int trace = KORReportTraceLevel();
  if (trace >= 1)
    KORReportOut() << "-------------> KORTopoReport::CreateTopoReport <------------- " << std::endl;
  const KORReportTopoAccess::TopoReportType mode =
      KORReportTopoAccess::GetTopoReportType(static_cast<KORReportTopoAccess::TopoReportType>(-2));
  if (mode == KORReportTopoAccess::NewTopoReport)
  {
    if (trace >= 1)
      KORReportOut() << "-------> New topological report : KORMkTopReport" << std::endl;
    return new KORMkTopReport;
  }
  if (mode == KORReportTopoAccess::NoTopoReport)
  {
    if (trace >= 1)
      KORReportOut() << "-------> No topological report :" << " KORMkTopReport inactive" << std::endl;
    KORTopoReport* report = new KORMkTopReport;
    report->Inactive();
    return report;
  }
  if (trace >= 1)
    KORReportOut() << "-------> Old topological report : Dynamic Loading" << std::endl;
  return KORDynCreateTopoReport();
}

KORTopoReport* KORDynCreateTopoReport()
{
  const int trace = KORReportTraceLevel();
  if (trace >= 1)
    KORReportOut() << "------------->  KORDynCreateTopoReport() <------------- " << std::endl;
  if (!gLegacyCreator)
    gLegacyCreator = reinterpret_cast<KORTopoReportCreator>(
        KORGetEntryPoint("SI0REPOlv.dll", "KORCreateOlvTopReport", nullptr, 1, 1));
  if (!gLegacyCreator)
  {
    KORReportOut() << "-------> Error during dynamic loading for KOROlvTopReport" << std::endl;
    KORReportInternalFailure();
  }
  if (trace >= 1)
    KORReportOut() << "<-------------  End Of KORDynCreateTopoReport() -------------> " << std::endl;
  return gLegacyCreator();
}

KORTopEvent* KORTopoReport::BeginEvent() const { return _firstEvent; }

int KORTopoReport::IsActive() const { return _active; }

void KORTopoReport::Inactive() { _active = 0; }

KORTOVJournal* KORTopoReport::GetTOVJournal() const { return _journal; }

int KORTopoReport::GetTOVEventTypePos(KORTOVJournal::Type iKind)
{
  switch (iKind)
  {
  case KORTOVJournal::Creation:
    return 0;
  case KORTOVJournal::Modification:
    return 1;
  case KORTOVJournal::Subdivision:
    return 2;
  case KORTOVJournal::Absorption:
    return 3;
  case KORTOVJournal::Deletion:
    return 4;
  case KORTOVJournal::Keep:
    return 5;
  default:
    return -1;
  }
}

void KORTopoReport::SetTranslateRule(KORTOVJournal::Type iKind, TypeEventCst iType)
{
  const int position = GetTOVEventTypePos(iKind);
  if (position >= 0)
    _rules[position] = iType;
}

int KORTopoReport::GetTranslateRule(KORTOVJournal::Type iKind, TypeEventCst& oType) const
{
  const int position = GetTOVEventTypePos(iKind);
  if (position < 0)
    return 0;
  oType = _rules[position];
  return 1;
}

void KORTopoReport::LinkEvent(KORTopEvent* iEvent)
{
  if (_lastEvent)
    _lastEvent->Append(iEvent);
  else
    _firstEvent = iEvent;
  _lastEvent = iEvent;
  ++_nbEvents;
}

void KORTopoReport::Dump() const
{
  std::ostream& out = KORReportOut();
  out << std::endl << "KORTopoReport" << std::endl << "(" << std::endl;
  out << "Tass Done = " << static_cast<int>(_translated) << std::endl;
  out << ", Events => " << std::endl;
  if (!_firstEvent)
    out << " No Event " << std::endl;
  for (KORTopEvent* event = _firstEvent; event; event = event->NextTopEvent())
  {
    // Every event of a report on the modeler journal dumps itself; another report's dump nothing.
    if (const auto* mkEvent = dynamic_cast<const KORMkTopEvent*>(event))
      mkEvent->Dump();
  }
  out << ", Translator =" << std::endl;
  for (int i = 0; i < kRuleCount; ++i)
    out << kRuleNames[i] << static_cast<int>(_rules[i]) << std::endl;
  out << ")" << std::endl;
}
