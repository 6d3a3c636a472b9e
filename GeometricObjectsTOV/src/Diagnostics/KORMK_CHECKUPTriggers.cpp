// When check-ups run and what follows them: debug status, explicit and completion check-ups, the
// index file of the test harness, and the outside body checker and viewers.

#include "KORMK_CHECKUP.h"

#include "Diagnostics/KORTOVDiagnosticNames.h"
#include "KORError.h"
#include "KORGeometry.h"
#include "KORGetEnv.h"
#include "KORGetFunctionAddress.h"
#include "KORListPtrKORMKReport.h"
#include "KORMKReport.h"
#include "KORMK_NTOV.h"
#include "KORPUXMEM.h"
#include "KORTOVCheckBehavior.h"
#include "KORTOVInternalError.h"
#include "KORTOVIsUnderXOT.h"
#include "KORTOVObject.h"
#include "KORTOVOutput.h"
#include "KORTrace.h"

#include <chrono>
#include <climits>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>

int KORMK_CHECKUP::_debugStatus = -1;

namespace
{
constexpr int IndexFileNameSize = 512;
constexpr int DefaultStatus = 10;
constexpr int HarnessStatus = 9;
constexpr int SoftCheckStatus = 5;
constexpr int SevereErrorsCode = 66;
constexpr const char* SevereErrorsText = "** KORMK_NTOV generate Throw with SEVERE ERRORS";

KORTrace& ThrowTrace()
{
  static KORTrace* trace = new KORTrace("CheckUpThrow", "CheckUp Errors Leads to Exception thrown",
                                        KORGetEnv("CheckUpThrow") ? 1 : 0, "STDOUT", 1024);
  return *trace;
}
// The trace exists from load time.
const bool ThrowTraceAtLoad = (ThrowTrace(), true);

// -1 not read, -2 no test harness (or no index file), 0 index file to create, 1 index file created.
int LogState = -1;
char IndexFileName[IndexFileNameSize] = {};

typedef void (*ObjectEntry)(KORTOVObject*);
typedef void (*QuickEntry)(KORMK_CHECKUP*, KORTOVObject*);
typedef int (*SoftCheckEntry)(KORBaseUnknown*, KORMK_CHECKUP*);

void* Entry(const char* iLibrary, const char* iName) { return KORGetFunctionAddress(iLibrary, iName); }

// The check-up status of the variable: 10 when it has no value, else the absolute value.
int StatusOfEnvironment()
{
  const char* value = KORGetEnv("KORMK_CHECKUP");
  if (!value || !*value)
    return DefaultStatus;
  const long read = std::strtol(value, nullptr, 10);
  const long bounded = read < -INT_MAX ? -INT_MAX : (read > INT_MAX ? INT_MAX : read);
  return static_cast<int>(bounded < 0 ? -bounded : bounded);
}

void ReadStatus(int& oStatus)
{
  int status = StatusOfEnvironment();
  if (const char* directory = KORTOVIsUnderXOT::GetOutput())
  {
    LogState = 0;
    if (status == 0 || status == DefaultStatus)
      status = HarnessStatus;
    std::snprintf(IndexFileName, sizeof(IndexFileName), "%sKORMK_CHECKUP", directory);
  }
  else
  {
    LogState = -2;
    // Without an interactive application the automatic and explicit check-ups are off.
    if (status != 0 && !Entry("KOR3DControl", "AppliKetchup"))
      status = 0;
  }
  oStatus = status;
}

// Processor and elapsed times of the soft check, in milliseconds since the reset.
struct Times
{
  std::clock_t cpu = std::clock();
  std::chrono::steady_clock::time_point elapsed = std::chrono::steady_clock::now();
  double CpuMilliseconds() const { return 1000.0 * static_cast<double>(std::clock() - cpu) / CLOCKS_PER_SEC; }
  double ElapsedMilliseconds() const
  {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - elapsed).count();
  }
};

void SoftCheckObject(KORTOVObject* iObject)
{
  KORMK_CHECKUP run("SoftCheck");
  KORMK_CHECKUP::SoftCheck(iObject->GetInterface(), &run);
}
} // namespace

int KORMK_CHECKUP::GetDebugStatus()
{
  if (LogState == -1)
    ReadStatus(_debugStatus);
  return _debugStatus;
}

void KORMK_CHECKUP::SetDebugStatus(int iStatus)
{
  GetDebugStatus();
  _debugStatus = iStatus;
}

void KORMK_CHECKUP::IfDebugCompleted(KORTOVObject* iObject, const char* iOperatorName)
{
  if (!iObject)
    return;
  const int behavior = KORTOVCheckBehavior::GetCurrentBehavior();
  const int status = GetDebugStatus();
  if ((behavior == KORTOVCheckBehavior::NoBehavior && status == 0) || behavior == KORTOVCheckBehavior::NoCheck)
    return;
  const char* name = iOperatorName && *iOperatorName ? iOperatorName : "TopologicalOperators framework";
  auto run = std::make_unique<KORMK_CHECKUP>(KORString(name));
  const int reports = run->Generate(iObject, ErrorsAndWarnings, 0);
  const int severe = run->NumberOfRepressiveErrors();
  bool mustRaise = severe > 0 && (status == HarnessStatus || ThrowTrace().IsActive());
  if (reports > 0)
  {
    KORTOVOutput::_std_out << run.get();
    const int errors = run->NumberOfErrors();
    if (errors > 0)
      log_INDEX(run->GetReports());
    const char* hook = severe > 0 ? "CompletedWithSevereAnomalies" : (errors > 0 ? "CompletedWithPotDeVin" : nullptr);
    if (auto* save = hook ? const_cast<KORMK_NTOV*>(KORMK_NTOV::GetDebug(hook)) : nullptr)
    {
      save->DoSave(dynamic_cast<KORGeometry*>(iObject->GetInterface()), nullptr, "", nullptr);
      mustRaise = mustRaise || severe > 0;
    }
  }
  if (severe > 0)
  {
    KORTOVOutput::_std_err << "*** Geometry-Topology checkup detect " << severe << " severe Error(s) "
                           << KORTOVOutput::endl;
    if (behavior == KORTOVCheckBehavior::NoBehavior)
    {
      if (LogState == -2)
        QuickView(run.get(), iObject, "");
      run.reset();
      if (mustRaise)
        RaiseTOVInternalError(SevereErrorsCode, iObject, SevereErrorsText);
      if (LogState != -2)
      {
        KORTOVOutput::_std_out.flush();
        std::exit(SevereErrorsCode);
      }
    }
    else
    {
      if (behavior == KORTOVCheckBehavior::ViewAndRaise)
        QuickView(run.get(), iObject, "");
      run.reset();
      RaiseTOVInternalError(SevereErrorsCode, iObject, SevereErrorsText);
    }
  }
  run.reset();
  if (status == SoftCheckStatus)
    SoftCheckObject(iObject);
}

int KORMK_CHECKUP::Checkup(KORTOVObject* iObject)
{
  if (!iObject)
    return 0;
  const int behavior = KORTOVCheckBehavior::GetCurrentBehavior();
  const int status = GetDebugStatus();
  if (behavior == KORTOVCheckBehavior::NoBehavior && (status == 0 || KORPUXMEM::ExecutionUnderPurify == 1))
    return 0;
  if (behavior == KORTOVCheckBehavior::NoCheck)
    return 0;
  KORTOVOutput& out = KORTOVOutput::_std_out;
  out << "==> begin of Checkup of : " << iObject->IsA() << " tag=" << iObject->GetPersistentTag() << "\n";
  int severe = 0;
  {
    KORMK_CHECKUP run(KORString("Explicit Check"));
    const int reports = run.Generate(iObject, Errors, 0);
    if (reports > 0)
      out << &run << "<** end of Checkup with anomalies detected =" << reports << "\n";
    else
      out << "<== end of Checkup with nothing detected " << "\n";
    out.flush();
    severe = run.NumberOfRepressiveErrors();
  }
  if (status == SoftCheckStatus)
    SoftCheckObject(iObject);
  return severe;
}

void KORMK_CHECKUP::log_INDEX(const KORListPtrKORMKReport* iReports)
{
  GetDebugStatus();
  if (LogState == 0)
  {
    KORTOVOutput created;
    LogState = created.Open(IndexFileName, KORTOVOutput::Create) ? 1 : -2;
  }
  if (LogState < 1 || !iReports)
    return;
  KORTOVOutput index;
  if (!index.Open(IndexFileName, KORTOVOutput::Append))
    return;
  for (const KORMKReport* report : *iReports)
  {
    if (report->GetKind() == ErrorEvent)
      index << report << "\n";
  }
}

void KORMK_CHECKUP::SoftCheck(KORBaseUnknown* iBody, KORMK_CHECKUP* iRun)
{
  const Times start;
  auto entry = reinterpret_cast<SoftCheckEntry>(Entry("KORBodyCheck", "SoftCheck"));
  KORTOVOutput& out = KORTOVOutput::_std_out;
  int anomalies = 0;
  try
  {
    if (entry)
      anomalies = entry(iBody, iRun);
    else
      out << "<***  No Shared-library : " << "KORBodyCheck" << " with function : " << "SoftCheck"
          << " can be excecuted " << "\n";
  }
  catch (const KORError&)
  {
    out << "<*** throw KORMK_CHECKUP::SoftCheck " << "\n";
  }
  const std::string rule = "+" + std::string(53, '-');
  out << rule << "\n";
  out << "|  " << "SoftCheck" << "( Body = " << static_cast<const void*>(iBody) << ") detect  " << anomalies
      << " anomalie(s) " << "\n";
  out << "|  it takes  CPU=" << static_cast<float>(start.CpuMilliseconds() * 0.001) << " s  " << " ELAPSED= "
      << static_cast<float>(start.ElapsedMilliseconds() * 0.001) << " s  " << "\n";
  out << rule << "\n";
  out.flush();
}

void KORMK_CHECKUP::View(KORTOVObject* iObject)
{
  if (auto entry = reinterpret_cast<ObjectEntry>(Entry("KOR3DControl", "AppliKetchup")))
    entry(iObject);
}

void KORMK_CHECKUP::Dump(KORTOVObject* iObject)
{
  if (auto entry = reinterpret_cast<ObjectEntry>(Entry("KOR3DControl", "EntryDump")))
    entry(iObject);
}

void KORMK_CHECKUP::QuickView(KORMK_CHECKUP* iRun, KORTOVObject* iObject, const char*)
{
  static QuickEntry quick = nullptr;
  if (!quick)
    quick = reinterpret_cast<QuickEntry>(Entry("KOR3DControl", "kormkquick"));
  if (quick)
    quick(iRun, iObject);
}
