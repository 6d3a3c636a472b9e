#include "KORTOVMlkAttr.h"

#include "KORRawCollint.h"
#include "KORStackTrace.h"
#include "KORTOVCallStack.h"
#include "KORTOVObject.h"
#include "KORTOVOutput.h"
#include "ObjectModel/KORTextCopy.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

const KORTOVAttrId KORTOVMlkAttr::_UAID("KORTOVMlkAttr", "NoAppDef", &KORTOVAttribute::_UAID, 0);
KORTOVMlkAttr* KORTOVMlkAttr::_first = nullptr;
char* KORTOVMlkAttr::_dirname = nullptr;
char* KORTOVMlkAttr::_xotname = nullptr;
int KORTOVMlkAttr::_mode = 0;
char* KORTOVMlkAttr::_modename = nullptr;
KORRawCollint* KORTOVMlkAttr::_ObjsToFollow = nullptr;

namespace
{
constexpr size_t RecordTextCapacity = 100000;
constexpr int FollowListLineCapacity = 1024;
constexpr int FollowListUnreadable = 101;

KORTOVAttribute* CreateLeakAttribute() { return new KORTOVMlkAttr; }

KORTOVAttributeDef* LeakAttributeDef()
{
  static KORTOVAttributeDef* const def = LoadAttributeDef(&KORTOVMlkAttr::_UAID, &CreateLeakAttribute);
  return def;
}
// The definition is registered when the library is loaded.
KORTOVAttributeDef* const KORTOVMlkAttrDef = LeakAttributeDef();

void Replace(char*& ioText, const char* iValue)
{
  delete[] ioText;
  ioText = KORCopyOfText(iValue);
}

// Handle operations, compared over each name's own length, and their texts.
struct HandleOperation
{
  const char* name;
  const char* replacement;
};
constexpr HandleOperation HandleOperations[] = {
  {"operator=", "Handler operator="},   {"CastTo", "Handler CastTo"},
  {"operator!", "Handler operator!"},   {"operator!=", "Handler operator!="},
  {"operator==", "Handler operator=="}, {"KORBaseUnknown_var", "Handler construction"},
  {"~KORBaseUnknown_var", "Handler destruction"},
};
constexpr const char* HandlePrefix = "KORBaseUnknown_var::";

int UnknownCounter = 0;
} // namespace

KORTOVMlkAttr::KORTOVMlkAttr()
  : _object(nullptr), _output(nullptr), _tag(0), _next(nullptr), _previous(nullptr)
{
  InsertInRing();
}

KORTOVMlkAttr::KORTOVMlkAttr(KORTOVObject* iObject)
  : _object(iObject), _output(nullptr), _tag(iObject ? static_cast<uint32_t>(iObject->GetPersistentTag()) : 0),
    _next(nullptr), _previous(nullptr)
{
  InsertInRing();
}

KORTOVMlkAttr::~KORTOVMlkAttr()
{
  RemoveFromRing();
  delete _output;
}

void KORTOVMlkAttr::InsertInRing()
{
  if (!_first)
  {
    _first = this;
    _next = this;
    _previous = this;
    return;
  }
  _next = _first;
  _previous = _first->_previous;
  _previous->_next = this;
  _first->_previous = this;
}

void KORTOVMlkAttr::RemoveFromRing()
{
  if (!_next)
    return;
  if (_next == this)
  {
    _first = nullptr;
  }
  else
  {
    _previous->_next = _next;
    _next->_previous = _previous;
    if (_first == this)
      _first = _next;
  }
  _next = nullptr;
  _previous = nullptr;
}

KORTOVAttributeDef* KORTOVMlkAttr::GetAttributeDef() const { return LeakAttributeDef(); }

const KORTOVAttrId* KORTOVMlkAttr::GetTOVAttrId() const { return &_UAID; }

// The object is still alive: its tag now, which it may not have had when its first count changed.
void KORTOVMlkAttr::WriteTag(KORTOVOutput& oOutput) const
{
  const unsigned long tag = _object ? _object->GetPersistentTag() : static_cast<unsigned long>(_tag);
  oOutput << tag << " " << (_object ? _object->IsA() : "");
}

void KORTOVMlkAttr::Open()
{
  Close();
  _output = new KORTOVOutput(_fileName.CastToCharPtr(), KORTOVOutput::Create);
}

void KORTOVMlkAttr::Close()
{
  delete _output;
  _output = nullptr;
}

void KORTOVMlkAttr::PrintCallStack(KORTOVObject* iObject, const char* iEventName, long iCount, const char* iSign)
{
  if (_mode == 2)
    PrintCallStack(iObject, iEventName, iCount, iSign, _history);
}

void KORTOVMlkAttr::WriteFile()
{
  _fileName = KORString();
  BuildName(_object, _fileName);
  Open();
  *_output << _history.GetText();
  Close();
}

void KORTOVMlkAttr::Keep(const char* iFrame, int& oKeep)
{
  oKeep = 1;
  for (const char* prefix : {"KORStackTrace:", "KORTOVMlkAttr:", "KORTOVMlkTracker:"})
  {
    if (std::strncmp(iFrame, prefix, std::strlen(prefix)) == 0)
      oKeep = 0;
  }
}

void KORTOVMlkAttr::Handler(const char* iFrame, int& oMatched, const char*& oReplacement)
{
  oMatched = 0;
  oReplacement = nullptr;
  const size_t prefixLength = std::strlen(HandlePrefix);
  if (std::strncmp(iFrame, HandlePrefix, prefixLength) != 0)
    return;
  oMatched = 1;
  oReplacement = "Handler ?";
  const char* operation = iFrame + prefixLength;
  for (const HandleOperation& handle : HandleOperations)
  {
    if (std::strncmp(operation, handle.name, std::strlen(handle.name)) == 0)
    {
      oReplacement = handle.replacement;
      return;
    }
  }
}

void KORTOVMlkAttr::PrintCallStack(KORTOVObject*, const char* iEventName, long iCount, const char* iSign,
                                   KORString& oText)
{
  std::string frames;
  for (const std::string& function : KORTOVCallStackNames(KORStackFrameLength))
  {
    int keep = 1;
    Keep(function.c_str(), keep);
    if (!keep)
      continue;
    int matched = 0;
    const char* replacement = nullptr;
    Handler(function.c_str(), matched, replacement);
    if (matched)
      frames = replacement;
    else if (frames.size() + function.size() + 2 <= RecordTextCapacity)
      frames += "\n " + function;
  }
  char count[32];
  std::snprintf(count, sizeof(count), "%ld", iCount);
  oText += KORString(std::string("\n*** ") + (iEventName ? iEventName : "") + " ctr=" + count + " " +
                     (iSign ? iSign : "") + frames + "\n");
}

void KORTOVMlkAttr::SetName(const char* iDirectory, const char* iBaseName)
{
  Replace(_dirname, iDirectory);
  Replace(_xotname, iBaseName);
}

void KORTOVMlkAttr::SetMode(int iMode, const char* iFileName)
{
  _mode = iMode;
  Replace(_modename, iFileName);
}

void KORTOVMlkAttr::BuildName(const KORTOVObject* iObject, KORString& oName)
{
  std::string name;
  if (_dirname)
    name += std::string(_dirname) + "/";
  if (_xotname)
    name += _xotname;
  char suffix[512];
  if (iObject)
    std::snprintf(suffix, sizeof(suffix), "%s%lu", iObject->IsA(), iObject->GetPersistentTag());
  else
    std::snprintf(suffix, sizeof(suffix), "Unknown%d", ++UnknownCounter);
  name += suffix;
  name += ".KORMK_ADDREF";
  oName += KORString(name);
}

void KORTOVMlkAttr::WriteFiles()
{
  KORTOVMlkAttr* attribute = _first;
  while (attribute)
  {
    attribute->WriteFile();
    attribute = attribute->_next == _first ? nullptr : attribute->_next;
  }
}

void KORTOVMlkAttr::WriteLeaks()
{
  if (!_modename)
    return;
  KORTOVOutput leaks(_modename, KORTOVOutput::Create);
  KORTOVMlkAttr* attribute = _first;
  while (attribute)
  {
    attribute->WriteTag(leaks);
    leaks << "\n";
    attribute = attribute->_next == _first ? nullptr : attribute->_next;
  }
}

void KORTOVMlkAttr::exit()
{
  if (_mode == 2)
    WriteFiles();
  else if (_mode == 1)
    WriteLeaks();
  Replace(_dirname, nullptr);
  Replace(_xotname, nullptr);
  Replace(_modename, nullptr);
  delete _ObjsToFollow;
  _ObjsToFollow = nullptr;
}

void KORTOVMlkAttr::InitObjsToFollow()
{
  delete _ObjsToFollow;
  _ObjsToFollow = new KORRawCollint;
  std::ifstream list(_modename ? _modename : "");
  if (!_modename || !list)
  {
    KORTOVOutput::_std_out.flush();
    std::exit(FollowListUnreadable);
  }
  std::string line;
  while (std::getline(list, line))
  {
    if (line.size() > FollowListLineCapacity)
      line.resize(FollowListLineCapacity);
    line = line.substr(0, line.find(' '));
    if (!line.empty())
      _ObjsToFollow->Append(static_cast<int>(std::strtol(line.c_str(), nullptr, 10)));
  }
}

int KORTOVMlkAttr::IsToFollow(const KORTOVObject* iObject)
{
  if (!_ObjsToFollow)
    InitObjsToFollow();
  if (!iObject)
    return 0;
  return _ObjsToFollow->Locate(static_cast<int>(iObject->GetPersistentTag())) ? 1 : 0;
}
