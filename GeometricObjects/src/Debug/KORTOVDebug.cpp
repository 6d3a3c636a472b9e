#include "KORTOVDebug.h"

#include "KORGetEnv.h"
#include "KORMK_NTOV.h"
#include "KORStackTrace.h"
#include "KORTOVCallStack.h"
#include "KORTOVDebugLocal.h"
#include "KORTOVDebugUI.h"
#include "KORTOVOutput.h"

#include <cstdlib>
#include <iostream>
#include <string>

KORTOVDebug* KORTOVDebug::_NTOV = nullptr;
int KORTOVDebug::TraceOn = 0;
int KORTOVDebug::EventsOnImplicit = 0;
int KORTOVDebug::XotStreamOn = 0;

namespace
{
// The modeler trace level is read when the library is loaded.
const bool TraceLevelRead = [] {
  const char* value = KORGetEnv("KORTOVTRACE");
  KORTOVDebug::TraceOn = value ? static_cast<int>(std::strtol(value, nullptr, 10)) : 0;
  return true;
}();

constexpr size_t CallStackTextCapacity = 10000;

// Handle operations that sum a call stack up, and the text written for each.
struct HandlerFrame
{
  const char* function;
  const char* text;
};
constexpr HandlerFrame HandlerFrames[] = {
  {"KORBaseUnknown_var::KORBaseUnknown_var", "> Handler Construction"},
  {"KORBaseUnknown_var::~KORBaseUnknown_var", "> Handler Destruction"},
  {"KORBaseUnknown_var::CastTo", "> Handler CastTo"},
  {"KORBaseUnknown_var::operator=", "> Handler Operator ="},
  {"KORBaseUnknown_var::operator!", "> Handler Operator !"},
};

const char* HandlerTextOf(const std::string& iFunction)
{
  for (const HandlerFrame& frame : HandlerFrames)
  {
    if (iFunction == frame.function)
      return frame.text;
  }
  return nullptr;
}
} // namespace

KORTOVDebug::KORTOVDebug() : _local(new KORTOVDebugLocal)
{
  _NTOV = this;
  KORTOVDebugUI::GetTOVImplement();
}

KORTOVDebug::~KORTOVDebug()
{
  if (_NTOV == this)
    _NTOV = nullptr;
  delete _local;
}

KORTOVDebug* KORTOVDebug::Implementation()
{
  // Looked up once; callers that come meanwhile wait for the lookup, so that none reads the
  // implementation while another thread registers it.
  static const bool lookedUp = (FindTOVImplement(), true);
  static_cast<void>(lookedUp);
  return _NTOV;
}

void KORTOVDebug::FindTOVImplement() { KORMK_NTOV::GetDebug("KORTOVDebug"); }

void KORTOVDebug::PutColor(KORITOVObject* iObject, int iRed, int iGreen, int iBlue)
{
  if (KORTOVDebug* implementation = Implementation())
    implementation->DoPutColor(iObject, iRed, iGreen, iBlue);
}

void KORTOVDebug::Show(KORITOVObject* iObject)
{
  if (KORTOVDebug* implementation = Implementation())
    implementation->DoShow(iObject);
}

void KORTOVDebug::NoShow(KORITOVObject* iObject)
{
  if (KORTOVDebug* implementation = Implementation())
    implementation->DoNoShow(iObject);
}

int KORTOVDebug::IsNoShow(const KORITOVObject* iObject)
{
  KORTOVDebug* implementation = Implementation();
  return implementation ? implementation->DoIsNoShow(iObject) : 0;
}

void KORTOVDebug::Dump(const KORITOVObject* iObject, KORTOVOutput& oOutput)
{
  if (KORTOVDebug* implementation = Implementation())
    implementation->DoDump(iObject, oOutput);
}

int KORTOVDebug::GetColor(const KORITOVObject* iObject, int& oRed, int& oGreen, int& oBlue)
{
  KORTOVDebug* implementation = Implementation();
  return implementation ? implementation->DoGetColor(iObject, oRed, oGreen, oBlue) : 0;
}

void KORTOVDebug::Save(const KORGeoFactory* iFactory, const char* iName, int iMode)
{
  if (KORTOVDebug* implementation = Implementation())
    implementation->DoSave(iFactory, iName, iMode);
}

void KORTOVDebug::Load(const char* iName, KORGeoFactory*& oFactory)
{
  oFactory = nullptr;
  if (KORTOVDebug* implementation = Implementation())
    implementation->DoLoad(iName, oFactory);
}

KORGeoFactory* KORTOVDebug::KORCreateTOVContainer(double iTolerance)
{
  KORTOVDebug* implementation = Implementation();
  return implementation ? implementation->DoKORCreateTOVContainer(iTolerance) : nullptr;
}

KORGeoFactory* KORTOVDebug::KORLoadTOVContainer(std::istream& ioStream, const KORTOVVersionDefinition** oVersion)
{
  KORTOVDebug* implementation = Implementation();
  return implementation ? implementation->DoKORLoadTOVContainer(ioStream, oVersion) : nullptr;
}

KORGeoFactory* KORTOVDebug::TOVLoadRootContainer(KORTOVStream& ioStream, const KORTOVVersionDefinition** oVersion)
{
  KORTOVDebug* implementation = Implementation();
  return implementation ? implementation->DoTOVLoadRootContainer(ioStream, oVersion) : nullptr;
}

void KORTOVDebug::KORSaveTOVContainer(const KORGeoFactory* iFactory, std::ostream& ioStream)
{
  if (KORTOVDebug* implementation = Implementation())
    implementation->DoKORSaveTOVContainer(iFactory, ioStream);
}

void KORTOVDebug::KORCloseTOVContainer(KORGeoFactory* iFactory)
{
  if (KORTOVDebug* implementation = Implementation())
    implementation->DoKORCloseTOVContainer(iFactory);
}

int KORTOVDebug::CheckUpwardLinksIsOn()
{
  KORTOVDebug* implementation = Implementation();
  return implementation ? implementation->DoCheckUpwardLinksIsOn() : 0;
}

int KORTOVDebug::CheckUpwardLinksTemporaryChange(int iOn)
{
  KORTOVDebug* implementation = Implementation();
  return implementation ? implementation->DoCheckUpwardLinksTemporaryChange(iOn) : 0;
}

void KORTOVDebug::WriteContainer(KORITOVObject* iObject, const char* iFileName)
{
  if (KORTOVDebug* implementation = Implementation())
    implementation->DoWriteContainer(iObject, iFileName);
}

void KORTOVDebug::WriteContainer(KORITOVContainer* iContainer, const char* iFileName)
{
  if (KORTOVDebug* implementation = Implementation())
    implementation->DoWriteContainer(iContainer, iFileName);
}

void KORTOVDebug::KORTopRibNupletCell(KORCell* iCell, int iMode)
{
  if (KORTOVDebug* implementation = Implementation())
    implementation->DoKORTopRibNupletCell(iCell, iMode);
}

KORITOVObject* KORTOVDebug::kormkitf(KORITOVObject* iObject)
{
  KORTOVDebug* implementation = Implementation();
  return implementation ? implementation->DoKormkitf(iObject) : iObject;
}

void KORTOVDebug::SynchronizeExplicitWithNullUseCount(KORGeoFactory* iFactory)
{
  if (KORTOVDebug* implementation = Implementation())
    implementation->DoSynchronizeExplicitWithNullUseCount(iFactory);
}

int KORTOVDebug::CheckCurveActive()
{
  KORTOVDebug* implementation = Implementation();
  return implementation ? implementation->DoCheckCurveActive() : 0;
}

int KORTOVDebug::CheckEdgeCurveActive()
{
  KORTOVDebug* implementation = Implementation();
  return implementation ? implementation->DoCheckEdgeCurveActive() : 0;
}

int KORTOVDebug::CheckPOECActive()
{
  KORTOVDebug* implementation = Implementation();
  return implementation ? implementation->DoCheckPOECActive() : 0;
}

void KORTOVDebug::ActivateImplicitEvents() { EventsOnImplicit = 1; }

void KORTOVDebug::DesactivateImplicitEvents() { EventsOnImplicit = 0; }

void KORTOVDebug::SetTraceLevel(int iLevel)
{
  if (iLevel != 0)
    std::cout << "*******  Dynamic TOV Trace Activation   *******" << std::endl;
  else
    std::cout << "******* Dynamic TOV Trace Desactivation *******" << std::endl;
  TraceOn = iLevel;
}

void KORTOVDebug::SetXotStream(int iOn) { XotStreamOn = iOn; }

void KORTOVDebug::PrintCallStack(const char* iTitle, KORTOVOutput& oOutput)
{
  const std::string title = iTitle ? iTitle : "";
  std::string text;
  const char* handler = nullptr;
  for (const std::string& function : KORTOVCallStackNames(KORStackFrameLength))
  {
    if (function == "KORTOVDebug::PrintCallStack")
      continue;
    const std::string line = title + " +  " + function + "\n";
    if (text.size() + line.size() <= CallStackTextCapacity)
      text += line;
    handler = HandlerTextOf(function);
    if (handler)
      break;
  }
  oOutput << title;
  if (handler)
    oOutput << handler;
  else
    oOutput << text;
  oOutput << "\n";
}
