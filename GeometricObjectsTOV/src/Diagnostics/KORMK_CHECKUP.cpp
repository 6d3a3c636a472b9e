// Check-up runs: recording, running over objects and containers, simplification and reading.

#include "KORMK_CHECKUP.h"

#include "CheckPotDeVin.h"
#include "Diagnostics/KORTOVDiagnosticNames.h"
#include "KORError.h"
#include "KORGeometry.h"
#include "KORGetEnv.h"
#include "KORITOVObject.h"
#include "KORListPtrKORITOVObject.h"
#include "KORListPtrKORMKReport.h"
#include "KORMKReport.h"
#include "KORMathBox.h"
#include "KORRootContainerTOV.h"
#include "KORTOVCheckBehavior.h"
#include "KORTOVContainer.h"
#include "KORTOVDebugUI.h"
#include "KORTOVIsUnderXOT.h"
#include "KORTOVOutput.h"
#include "KORTrace.h"

#include <algorithm>
#include <cstdio>
#include <string>

extern "C" void kormkko() {}
extern "C" void kormkkowarn() {}
extern "C" void kormkwarn() {}
extern "C" void kormkkos() {}
extern "C" void kormkcheck() {}

namespace
{
constexpr unsigned int GeometryTypeCode = 0x00000001u;
constexpr unsigned int ShownFamilyTypeCode = 0x08000002u;
constexpr int StatisticsFileNameSize = 512;

KORTrace& StatisticsTrace()
{
  static KORTrace* trace =
    new KORTrace("CheckUpStats", "CheckUp Statistics On Usage", KORGetEnv("CheckUpStats") ? 1 : 0, "STDOUT", 1024);
  return *trace;
}
// The trace exists from load time.
const bool StatisticsTraceAtLoad = (StatisticsTrace(), true);

// Statistics counter and file name (empty: the standard output).
int StatisticsCounter = 0;
bool StatisticsFileChecked = false;
char StatisticsFileName[StatisticsFileNameSize] = {};

void NoObjectMessage() { KORTOVOutput::_std_err << "<**KORMK_CHECKUP:: No Obj" << KORTOVOutput::endl; }

void InterruptedMessage(const KORTOVObject* iObject)
{
  KORTOVOutput& err = KORTOVOutput::_std_err;
  err << "<*** KORMK_CHECKUP, report interrupted on object : ";
  if (iObject)
    err << iObject->IsA() << " tag=" << iObject->GetPersistentTag();
  else
    err << " NULL Object ";
  err << KORTOVOutput::endl;
}

bool Selects(const KORMKReport* iReport, KORMK_CHECKUP::KindOfReport iSelection)
{
  const KORMK_CHECKUP::KindOfEvent kind = iReport->GetKind();
  switch (iSelection)
  {
  case KORMK_CHECKUP::Errors:
    return kind == KORMK_CHECKUP::ErrorEvent;
  case KORMK_CHECKUP::Certificates:
    return kind == KORMK_CHECKUP::CertificateEvent;
  case KORMK_CHECKUP::Everything:
    return true;
  case KORMK_CHECKUP::ErrorsAndWarnings:
    return kind == KORMK_CHECKUP::ErrorEvent || kind == KORMK_CHECKUP::WarningEvent;
  case KORMK_CHECKUP::Warnings:
    return kind == KORMK_CHECKUP::WarningEvent;
  case KORMK_CHECKUP::ToleratedErrors:
    return kind == KORMK_CHECKUP::ErrorEvent && iReport->IsTolerated();
  }
  return false;
}

// The container whose ring holds the objects: the working container of a root.
KORTOVContainer* WorkingContainerOf(KORTOVContainer* iContainer)
{
  if (auto* root = dynamic_cast<KORRootContainerTOV*>(iContainer))
    return root->GetImplicitContainer();
  return iContainer;
}

// Shows an error report in the debug display, at the object's bounding box.
void ShowError(const KORMKReport* iReport)
{
  const KORTOVObject* main = iReport->GetObject(0);
  if (!main || !main->IsATypeOf(GeometryTypeCode))
    return;
  auto* itf = dynamic_cast<KORITOVObject*>(main->GetInterface());
  const int color[3] = {iReport->IsTolerated() ? 170 : 255, iReport->IsTolerated() ? 85 : 0,
                        iReport->IsTolerated() ? 85 : 0};
  KORMathBox box;
  try
  {
    if (auto* geometry = dynamic_cast<KORGeometry*>(main->GetInterface()))
      geometry->GetBoundingBox(box);
  }
  catch (const KORError&)
  {
    box = KORMathBox();
  }
  float centre[3] = {0.f, 0.f, 0.f};
  float high[3] = {0.f, 0.f, 0.f};
  if (!box.IsEmpty())
  {
    const KORMathPoint low = box.GetLow();
    const KORMathPoint top = box.GetHigh();
    const double lows[3] = {low.GetX(), low.GetY(), low.GetZ()};
    const double tops[3] = {top.GetX(), top.GetY(), top.GetZ()};
    for (int i = 0; i < 3; ++i)
    {
      centre[i] = static_cast<float>((lows[i] + tops[i]) / 2.);
      high[i] = static_cast<float>(tops[i]);
    }
  }
  KORTOVDebugUI::AddSymbol("CHK", itf, KORTOVDebugUI::Star, &centre, &color, 1);
  KORTOVDebugUI::AddText("CHK", itf, iReport->GetKey(), &high, &color, 1);
}
} // namespace

KORMK_CHECKUP::KORMK_CHECKUP(const KORString& iOperatorId)
  : _mainObject(nullptr), _level(Errors), _reports(nullptr), _toleratedCount(0), _operatorId(iOperatorId)
{
}

KORMK_CHECKUP::~KORMK_CHECKUP() { DeleteReports(); }

void KORMK_CHECKUP::DeleteReports()
{
  if (!_reports)
    return;
  for (KORMKReport* report : *_reports)
    delete report;
  delete _reports;
  _reports = nullptr;
}

void KORMK_CHECKUP::StartRun(KORTOVObject* iMainObject, KindOfReport iLevel)
{
  _mainObject = iMainObject;
  _level = iLevel;
  DeleteReports();
  _reports = new KORListPtrKORMKReport(8);
  _toleratedCount = 0;
}

// --- Recording ---------------------------------------------------------------------------------

int KORMK_CHECKUP::IsWithRespect() const
{
  return _reports && _level != Errors && _level != ErrorsAndWarnings && _level != Warnings ? 1 : 0;
}

bool KORMK_CHECKUP::AdmitsWarning() const { return _reports && _level != Errors && _level != Certificates; }

bool KORMK_CHECKUP::AdmitsError() const { return _reports && _level != Certificates && _level != Warnings; }

int KORMK_CHECKUP::FilterTolerated(KORTOVCheck::Category iCategory, const KORTOVObject* iObject, int iTolerated) const
{
  int tolerated = iTolerated;
  const KORTOVCheckBehavior* filter = KORTOVCheckBehavior::GetCurrentFilter();
  if (tolerated == 0 && iObject && filter && filter->IsTolerated(iCategory, iObject->GetInterface()) == 1)
    tolerated = 1;
  if (tolerated)
    kormkkowarn();
  else
    kormkko();
  return tolerated;
}

void KORMK_CHECKUP::Record(KORMKReport* iReport)
{
  _reports->Append(iReport);
  if (iReport->GetKind() == ErrorEvent && iReport->IsTolerated())
    ++_toleratedCount;
}

void KORMK_CHECKUP::Respect(const KORTOVObject* iObject, const char* iName, int iOtherCount,
                            const KORTOVObject* const* iOthers, int iIntegerCount, const int* iIntegers,
                            int iTextCount, const KORString* iTexts)
{
  if (!IsWithRespect())
    return;
  if (!iObject)
    return NoObjectMessage();
  Record(new KORMKReport(KORTOVCheck::Conformity, iObject, iName, CertificateEvent, nullptr, iOtherCount, iOthers,
                         iIntegerCount, iIntegers, iTextCount, iTexts, 0));
}

void KORMK_CHECKUP::Warning(const KORTOVObject* iObject, const char* iName, const char* iDetail, int iOtherCount,
                            const KORTOVObject* const* iOthers, int iIntegerCount, const int* iIntegers,
                            int iTextCount, const KORString* iTexts)
{
  if (!AdmitsWarning())
    return;
  kormkwarn();
  if (!iObject)
    return NoObjectMessage();
  Record(new KORMKReport(KORTOVCheck::Conformity, iObject, iName, WarningEvent, iDetail, iOtherCount,
                         iOthers, iIntegerCount, iIntegers, iTextCount, iTexts, 0));
}

void KORMK_CHECKUP::Offense(KORTOVCheck::Category iCategory, const KORTOVObject* iObject, const char* iName,
                            const char* iDetail, int iOtherCount, const KORTOVObject* const* iOthers,
                            int iIntegerCount, const int* iIntegers, int iTextCount, const KORString* iTexts,
                            int iTolerated)
{
  if (!AdmitsError())
    return;
  const int tolerated = FilterTolerated(iCategory, iObject, iTolerated);
  if (!iObject)
    return NoObjectMessage();
  Record(new KORMKReport(iCategory, iObject, iName, ErrorEvent, iDetail, iOtherCount, iOthers, iIntegerCount, iIntegers,
                         iTextCount, iTexts, tolerated));
}

void KORMK_CHECKUP::PotDeVin(KORTOVCheck::Category iCategory, const KORTOVObject* iObject, const char* iName,
                             const char* iDetail, int iOtherCount, const KORTOVObject* const* iOthers,
                             int iIntegerCount, const int* iIntegers, int iTextCount, const KORString* iTexts)
{
  // This platform has no strict-treatment authority: only the switch makes the error severe.
  const int tolerated = CheckPotDeVin::IsOn() ? 0 : 1;
  Offense(iCategory, iObject, iName, iDetail, iOtherCount, iOthers, iIntegerCount, iIntegers, iTextCount, iTexts,
          tolerated);
}

void KORMK_CHECKUP::ReportError(const KORTOVObject* iObject, const KORTOVObject* iOther, const KORError* iError,
                                KORTOVCheck::Category iCategory, int iTolerated)
{
  if (!AdmitsError())
    return;
  if (!iObject || !iOther || !iError)
    return NoObjectMessage();
  auto* report = new KORMKReport(iObject, iOther, *iError, iCategory);
  report->SetTolerated(FilterTolerated(iCategory, iObject, iTolerated));
  Record(report);
}

// --- Runs --------------------------------------------------------------------------------------

int KORMK_CHECKUP::Generate(KORTOVObject* iObject, KindOfReport iLevel, int iNested)
{
  if (!iObject)
    return Generate(static_cast<KORTOVContainer*>(nullptr), iLevel, UnusedObjects);
  if (iObject->IsContainer())
  {
    if (auto* container = dynamic_cast<KORTOVContainer*>(iObject))
      return Generate(container, iLevel, UnusedObjects);
  }
  kormkcheck();
  WriteStatistics(iObject);
  if (iNested == 0)
  {
    iObject->InitTransactionBit(0);
    StartRun(iObject, iLevel);
  }
  try
  {
    iObject->CheckUp(this);
    if (iNested == 0)
      Simplify();
  }
  catch (const KORError&)
  {
    InterruptedMessage(iObject);
  }
  return _reports ? _reports->Size() : 0;
}

int KORMK_CHECKUP::Generate(KORTOVContainer* iContainer, KindOfReport iLevel, KindOfScan iScan)
{
  StartRun(iContainer, iLevel);
  KORTOVObject* visited = nullptr;
  try
  {
    if (iContainer)
    {
      CheckOneContainer(WorkingContainerOf(iContainer), iScan, visited);
    }
    else
    {
      for (KORTOVContainer* container = KORTOVContainer::Scan(nullptr); container;
           container = KORTOVContainer::Scan(container))
        CheckOneContainer(container, iScan, visited);
    }
  }
  catch (const KORError&)
  {
    InterruptedMessage(visited);
  }
  Simplify();
  return _reports->Size();
}

void KORMK_CHECKUP::CheckOneContainer(KORTOVContainer* iContainer, KindOfScan iScan, KORTOVObject*& oVisited)
{
  oVisited = iContainer;
  kormkcheck();
  WriteStatistics(iContainer);
  iContainer->InitTransactionBit(0);
  KORTOVObject* head = iContainer->GetFirstInternal();
  for (KORTOVObject* object = head; object;)
  {
    oVisited = object;
    const bool visit = iScan == ShownObjects ? object->IsATypeOf(ShownFamilyTypeCode) && !object->IsNoShow()
                                             : object->GetUseCount() == 0;
    if (visit)
      Generate(object, _level, 1);
    object = object->Next();
    if (object == head)
      break;
  }
  if (iScan == ShownObjects)
    return;
  oVisited = iContainer;
  iContainer->CheckUp(this);
}

void KORMK_CHECKUP::Simplify()
{
  if (!_reports)
    return;
  if (_reports->Size() >= 2)
  {
    std::stable_sort(_reports->begin(), _reports->end(),
                     [](const KORMKReport* iLeft, const KORMKReport* iRight) {
                       return SortKORMKReport(iLeft, iRight) < 0;
                     });
    for (int rank = _reports->Size() - 1; rank >= 1; --rank)
    {
      KORMKReport* report = (*_reports)[rank];
      if (SortKORMKReport(report, (*_reports)[rank + 1]) != 0)
        continue;
      if (report->GetKind() == ErrorEvent && report->IsTolerated())
        --_toleratedCount;
      _reports->RemovePosition(rank);
      delete report;
    }
  }
  if (_reports->Size() > 0 && KORTOVDebugUI::IsOn())
    ShowErrors();
}

void KORMK_CHECKUP::ShowErrors() const
{
  for (const KORMKReport* report : *_reports)
  {
    if (report->GetKind() == ErrorEvent)
      ShowError(report);
  }
}

// --- Reading -----------------------------------------------------------------------------------

int KORMK_CHECKUP::CountReports(KindOfEvent iKind, int iToleratedOnly, int iSevereOnly) const
{
  if (!_reports)
    return 0;
  int count = 0;
  for (const KORMKReport* report : *_reports)
  {
    if (report->GetKind() != iKind)
      continue;
    if ((iToleratedOnly && !report->IsTolerated()) || (iSevereOnly && report->IsTolerated()))
      continue;
    ++count;
  }
  return count;
}

int KORMK_CHECKUP::NumberOfRepressiveErrors() const { return CountReports(ErrorEvent, 0, 1); }

int KORMK_CHECKUP::NumberOfErrors() const { return CountReports(ErrorEvent, 0, 0); }

int KORMK_CHECKUP::NumberOfWarnings() const { return CountReports(WarningEvent, 0, 0); }

KORListPtrKORMKReport* KORMK_CHECKUP::GetReportOn(const KORTOVObject* iObject, KindOfReport iSelection) const
{
  if (!_reports)
    return nullptr;
  KORListPtrKORMKReport* selected = nullptr;
  for (KORMKReport* report : *_reports)
  {
    if ((iObject && !report->IsConcernedBy(iObject)) || !Selects(report, iSelection))
      continue;
    if (!selected)
      selected = new KORListPtrKORMKReport(8);
    selected->Append(report);
  }
  return selected;
}

KORString KORMK_CHECKUP::DecodeParagraph(const KORMKReport* iReport, int& oCount, KORTOVObject**& oObjects,
                                         KindOfEvent& oKind, int iWithObjects)
{
  return iReport->BuildMessage(oCount, oObjects, oKind, iWithObjects);
}

KORTOVObject* KORMK_CHECKUP::DecodeMainObject(const KORMKReport* iReport, KindOfEvent& oKind)
{
  return iReport ? iReport->GetMainObject(oKind) : nullptr;
}

// --- Statistics --------------------------------------------------------------------------------

void KORMK_CHECKUP::WriteStatistics(const KORTOVObject* iObject) const
{
  if (!StatisticsTrace().IsActive() || !iObject)
    return;
  if (!StatisticsFileChecked)
  {
    StatisticsFileChecked = true;
    if (const char* directory = KORTOVIsUnderXOT::GetOutput())
    {
      std::snprintf(StatisticsFileName, sizeof(StatisticsFileName), "%sCheckUpStats", directory);
      KORTOVOutput created(StatisticsFileName, KORTOVOutput::Create);
    }
  }
  ++StatisticsCounter;
  const char* className = KORTOVBoundClassName(iObject);
  const KORTOVContainer* container = iObject->GetContainerImpl();
  KORListPtrKORITOVObject links;
  iObject->GetLinks(links, KORTOVAllLinks, nullptr, nullptr);
  char label[512];
  std::snprintf(label, sizeof(label), "%s_%d (Factory %d) with %d dependancies", className ? className : "??",
                static_cast<int>(iObject->GetPersistentTag()),
                container ? static_cast<int>(container->GetSessionIdNumber()) : 0, links.Size());
  char line[1024];
  std::snprintf(line, sizeof(line), "%8d : %s // %s", StatisticsCounter, KORTOVWithoutKOR(label),
                _operatorId.CastToCharPtr());
  if (StatisticsFileName[0])
  {
    KORTOVOutput file(StatisticsFileName, KORTOVOutput::Append);
    file << line << "\n";
  }
  else
  {
    KORTOVOutput::_std_out << line << KORTOVOutput::endl;
  }
}

// --- Texts -------------------------------------------------------------------------------------

KORTOVOutput& operator<<(KORTOVOutput& ioOutput, const KORMKReport* iReport)
{
  if (!iReport)
    return ioOutput;
  switch (iReport->GetKind())
  {
  case KORMK_CHECKUP::ErrorEvent:
    ioOutput << (iReport->IsTolerated() ? " PotDeVin_" : " Error_");
    break;
  case KORMK_CHECKUP::WarningEvent:
    ioOutput << " Warning_";
    break;
  default:
    ioOutput << " Certif_";
    break;
  }
  const KORTOVObject* main = iReport->GetObject(0);
  if (!main)
    return ioOutput << iReport->GetKey() << ":NoOne:0";
  char line[256];
  std::snprintf(line, sizeof(line), "%-32s:  %-32s: %7d", iReport->GetKey(), main->IsA(),
                static_cast<int>(main->GetPersistentTag()));
  return ioOutput << line;
}

KORTOVOutput& operator<<(KORTOVOutput& ioOutput, const KORMK_CHECKUP* iRun)
{
  const KORListPtrKORMKReport* reports = iRun ? iRun->GetReports() : nullptr;
  if (!reports)
    return ioOutput;
  const std::string rule = "   +" + std::string(75, '-');
  KORString operatorId;
  iRun->GetOperatorId(operatorId);
  const KORTOVObject* main = iRun->GetMainObject();
  ioOutput << "\n" << rule << "\n";
  ioOutput << "   |      ";
  if (operatorId.GetLengthInChar() == 0)
    ioOutput << "User explicit Check of ";
  else
    ioOutput << "\"" << operatorId.GetText() << "\"" << " Completion of ";
  ioOutput << (main ? main->IsA() : "") << " " << (main ? main->GetPersistentTag() : 0UL) << " gives "
           << reports->Size() << " CheckUp events " << "\n";
  const int severe = iRun->NumberOfRepressiveErrors();
  if (severe)
    ioOutput << "   |  ***  Severe Errors = " << severe << "  " << "\"kormkko\"" << " breakpoint " << "\n";
  if (iRun->GetToleratedCount())
    ioOutput << "   |  $$$  PotDeVin      = " << iRun->GetToleratedCount() << "  " << "\"kormkkowarn\""
             << " breakpoint " << "\n";
  if (const int warnings = iRun->NumberOfWarnings())
    ioOutput << "   |  ???  Warnings      = " << warnings << "  " << "\"kormkwarn\"" << " breakpoint " << "\n";
  ioOutput << rule << "\n" << "\n";
  for (const KORMKReport* report : *reports)
    ioOutput << report->BuildMessage(1).GetText() << "\n";
  ioOutput << "\n";
  ioOutput.flush();
  if (severe)
    kormkkos();
  return ioOutput;
}
