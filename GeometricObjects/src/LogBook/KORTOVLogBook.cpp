#include "KORTOVLogBook.h"

#include "Journal/KORTOVJournalTools.h"
#include "KORGeometry.h"
#include "KORGeoFactory.h"
#include "KORGetEnv.h"
#include "KORTOVAttribute.h"
#include "KORTOVJournalList.h"
#include "KORTOVJournalObj.h"
#include "KORTOVJournalOperator.h"
#include "KORTOVLogRegistry.h"
#include "KORTOVOutput.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <string>

std::atomic<int> KORTOVLogBook::_Status{2};
KORTOVOutput* KORTOVLogBook::_Stream = nullptr;
int KORTOVLogBook::_TemporaryCount = 0;
bool KORTOVLogBook::_ItemOpen = false;
int KORTOVLogBook::JournalKey = 0;
KORTOVJournalList* KORTOVLogBook::journal = nullptr;
const char* const KORTOVLogBook::ReplayString = "Replay";
KORTOVJournalList* addrnull = nullptr;

namespace
{
// Exists while the log book is active (and after Inactivate, until StopLog).
KORTOVLogRegistry* TheLogRegistry = nullptr;

constexpr int ReplayPrecision = 25;

// The lazy initialisation, run by one caller while the others wait. It asks for the status itself (the
// journal instances it creates do) and then finds it set: the lock lets its own thread in again.
struct LogBookStart
{
  std::recursive_mutex lock;
  std::atomic<bool> running{false};
};

LogBookStart& TheLogBookStart()
{
  static LogBookStart start;
  return start;
}

std::string WithSlashes(const char* iFile)
{
  std::string file = iFile ? iFile : "";
  std::replace(file.begin(), file.end(), '\\', '/');
  return file;
}

bool IsIdentifierCharacter(char iCharacter)
{
  return (iCharacter >= 'a' && iCharacter <= 'z') || (iCharacter >= 'A' && iCharacter <= 'Z') ||
         (iCharacter >= '0' && iCharacter <= '9') || iCharacter == '_';
}
} // namespace

void KORTOVLogBook::Initialize()
{
  const char* file = KORGetEnv("TOVLOGBOOK");
  if (!file)
  {
    _Status = 1;
    return;
  }
  Start(WithSlashes(file).c_str(), false);
}

void KORTOVLogBook::InitializeWhenNeeded()
{
  LogBookStart& start = TheLogBookStart();
  if (_Status != 2 && !start.running)
    return;
  const std::lock_guard<std::recursive_mutex> guard(start.lock);
  if (_Status != 2)
    return;
  start.running = true;
  try
  {
    Initialize();
  }
  catch (...)
  {
    start.running = false;
    throw;
  }
  start.running = false;
}

void KORTOVLogBook::Start(const char* iFile, bool iActivation)
{
  // A recording started again leaves no stream or registry of the one before.
  delete _Stream;
  _Stream = nullptr;
  DeleteRegistry();
  if (iActivation)
    JournalKey = KORGiveUniqueAttributeKey();
  else
    TheLogRegistry = new KORTOVLogRegistry;
  _Stream = new KORTOVOutput(iFile, KORTOVOutput::Create);
  _Status = 0;
  if (!iActivation)
    JournalKey = KORGiveUniqueAttributeKey();
  WriteHeader(iFile, iActivation);
  _Stream->precision(ReplayPrecision);
  if (iActivation)
    TheLogRegistry = new KORTOVLogRegistry;
  KORTOVJournalOperator::CreateLogBookInstances();
}

void KORTOVLogBook::WriteHeader(const char* iFile, bool iActivation)
{
  KORTOVOutput& out = *_Stream;
  const char* const rule = "//----------------------------------------------------------";
  out << rule << "\n" << "// Includes  " << "\n" << rule << "\n";
  out << "#include <KORGeoFactory.h>" << "\n" << "#include <KORTOVJournalList.h>" << "\n"
      << "#include <Incidents.h>" << "\n";
  if (!iActivation)
    out << "// <KORTOVLogFile.h> estle fichier generique contenant tous les headers necessaires" << "\n";
  out << "#include <KORTOVLogFile.h>" << "\n";
  if (!iActivation)
    out << "// <KORTOVLogUtilites.h> declare les methode globales permettant de compacter le code genere" << "\n";
  out << "#include <KORTOVLogUtilites.h>" << "\n" << "\n";
  out << "extern \"C\" ExportedByIncidents " << (iActivation ? "void " : "int ") << FunctionName(iFile) << "() "
      << "\n";
  out << "{" << "\n" << "  KORTOVJournalList* Report = new KORTOVJournalList();" << "\n"
      << "  KORTOVLogBook::JournalKey= KORGiveUniqueAttributeKey();" << "\n";
  out.flush();
}

void KORTOVLogBook::DeleteRegistry()
{
  delete TheLogRegistry;
  TheLogRegistry = nullptr;
}

int KORTOVLogBook::GetStatus()
{
  InitializeWhenNeeded();
  return _Status;
}

int KORTOVLogBook::Activate(const char* iFile)
{
  if (_Status == 0 || !iFile || _ItemOpen)
    return 0;
  Start(WithSlashes(iFile).c_str(), true);
  return 1;
}

int KORTOVLogBook::Inactivate()
{
  if (_Status == 1)
    return 0;
  delete _Stream;
  _Stream = nullptr;
  _Status = 1;
  return 1;
}

int KORTOVLogBook::SetStatus(int iStatus)
{
  InitializeWhenNeeded();
  if (iStatus != 0 && iStatus != 1)
    return _Status;
  const int previous = _Status;
  _Status = iStatus;
  if (iStatus == 0)
    _ItemOpen = false;
  return previous;
}

void KORTOVLogBook::StopLog()
{
  if (TheLogRegistry)
  {
    KORTOVOutput& out = GetStream();
    out << "    delete Report;" << "\n" << "  }" << "\n";
    out.flush();
    DeleteRegistry();
  }
  _ItemOpen = false;
  StopHistory();
  Inactivate();
}

void KORTOVLogBook::StopHistory()
{
  if (JournalKey != 0)
  {
    // Labels leave the geometry before they are deleted, so that nothing points to them.
    KORTOVJournalObj::RemoveAttributes(JournalKey);
    KORTOVJournalOperator::EraseInstances();
    KORTOVJournalObj::DeleteAllHisto();
  }
  JournalKey = 0;
}

KORTOVOutput& KORTOVLogBook::GetStream() { return _Stream ? *_Stream : KORTOVOutput::_std_out; }

int KORTOVLogBook::BeginItem()
{
  InitializeWhenNeeded();
  if (_Status != 0)
    return 0;
  _Status = 1;
  _ItemOpen = true;
  return 1;
}

void KORTOVLogBook::CloseItem(KORTOVJournalList*& ioReport)
{
  if (_Status != 1 || !TheLogRegistry)
    return;
  GetStream().flush();
  _Status = 0;
  _ItemOpen = false;
  if (ioReport && !journal)
  {
    delete ioReport;
    ioReport = nullptr;
  }
}

KORString KORTOVLogBook::GetTemporaryId(const char* iPrefix)
{
  return KORString(std::string(iPrefix ? iPrefix : "_") + std::to_string(_TemporaryCount++));
}

KORString KORTOVLogBook::GetPersistentId(const KORGeometry* iGeometry)
{
  if (!iGeometry)
    return "NULL";
  const std::string className = KORTOVJournalTools::ClassNameOf(iGeometry);
  std::string name = GetIdFromObj(iGeometry->GetContainer()).GetText();
  name += "_";
  name += className.size() > 3 ? className.substr(3) : "";
  name += std::to_string(iGeometry->GetPersistentTag());
  // Objects of two containers declared before their containers would share a name.
  const std::string base = name;
  for (int suffix = 2; TheLogRegistry && TheLogRegistry->IsTakenByAnother(name, iGeometry); ++suffix)
    name = base + "_" + std::to_string(suffix);
  return KORString(name);
}

void KORTOVLogBook::StoreRef(const KORBaseUnknown* iObject, const char* iName)
{
  if (!TheLogRegistry || !iObject)
    return;
  // A geometry keeps the name it was declared under, even when its container is declared later.
  const KORGeometry* geometry = KORTOVJournalTools::AsGeometry(iObject);
  if (geometry && !iName)
  {
    TheLogRegistry->Store(iObject, GetPersistentId(geometry));
    return;
  }
  TheLogRegistry->Store(iObject, iName);
}

int KORTOVLogBook::IsLogged(const KORBaseUnknown* iObject)
{
  return TheLogRegistry && TheLogRegistry->IsLogged(iObject) ? 1 : 0;
}

KORString KORTOVLogBook::GetIdFromObj(const KORBaseUnknown* iObject)
{
  return TheLogRegistry ? KORString(TheLogRegistry->NameOf(iObject)) : KORString();
}

void KORTOVLogBook::DeleteRef(KORBaseUnknown* iObject)
{
  if (!iObject)
    return;
  if (TheLogRegistry)
    TheLogRegistry->Forget(iObject);
  KORTOVJournalObj::ForgetObject(iObject);
  if (KORTOVJournalTools::IsBody(iObject))
    KORTOVJournalOperator::DeleteBody(iObject);
}

int KORTOVLogBook::IsFollowingObjects() { return TheLogRegistry || JournalKey != 0 ? 1 : 0; }

KORString KORTOVLogBook::EscapeText(const char* iText)
{
  std::string text;
  for (const char* character = iText ? iText : ""; *character; ++character)
  {
    const unsigned char code = static_cast<unsigned char>(*character);
    switch (code)
    {
    case '\\':
      text += "\\\\";
      break;
    case '"':
      text += "\\\"";
      break;
    case '\n':
      text += "\\n";
      break;
    case '\t':
      text += "\\t";
      break;
    case '\r':
      text += "\\r";
      break;
    default:
      if (code < 0x20 || code == 0x7f)
      {
        // Three octal digits end the escape whatever follows.
        char escape[5];
        std::snprintf(escape, sizeof(escape), "\\%03o", code);
        text += escape;
      }
      else
      {
        text += *character;
      }
    }
  }
  return KORString(text);
}

KORString KORTOVLogBook::FunctionName(const char* iFile)
{
  std::string base = iFile ? iFile : "";
  const std::size_t slash = base.find_last_of("/\\");
  if (slash != std::string::npos)
    base.erase(0, slash + 1);
  const std::size_t dot = base.find_last_of('.');
  if (dot != std::string::npos)
    base.erase(dot);
  std::string name;
  for (char character : base)
  {
    if (IsIdentifierCharacter(character))
      name += character;
  }
  if (name.empty())
    return "KORTOVLogBook";
  if (name[0] >= '0' && name[0] <= '9')
    name.insert(0, "_");
  return KORString(name);
}

void KORTOVLogBook::Reset()
{
  StopLog();
  delete _Stream;
  _Stream = nullptr;
  KORTOVJournalOperator::EraseInstances();
  KORTOVJournalObj::DeleteAllHisto();
  _Status = 2;
  _TemporaryCount = 0;
  _ItemOpen = false;
  journal = nullptr;
}
