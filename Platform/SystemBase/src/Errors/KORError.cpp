#include "KORError.h"

#include "KORMsgCatalog.h"

#include <cstdio>

KORImplementClass(KORError, Implementation, KORBaseUnknown, System)
KORImplementClass(KORInputError, Implementation, KORError, System)
KORImplementClass(KORInternalError, Implementation, KORError, System)
KORImplementClass(KORResourceError, Implementation, KORError, System)

KORError::KORError() = default;

KORError::KORError(unsigned int iId) : _id(iId) {}

KORError::KORError(unsigned int iId, const char* iKey, const char* iCatalog)
  : _id(iId), _key(iKey ? iKey : ""), _catalog(iCatalog ? iCatalog : "")
{
}

KORError::KORError(const char* iKey, const char* iCatalog) : KORError(0u, iKey, iCatalog) {}

KORError::KORError(const KORError& iOther)
  : KORBaseUnknown(), std::exception(iOther), _id(iOther._id), _key(iOther._key), _catalog(iOther._catalog),
    _file(iOther._file), _line(iOther._line), _strings(iOther._strings), _stringSet(iOther._stringSet),
    _integers(iOther._integers), _reals(iOther._reals)
{
}

KORError& KORError::operator=(const KORError& iOther)
{
  if (this == &iOther)
    return *this;
  _id = iOther._id;
  _key = iOther._key;
  _catalog = iOther._catalog;
  _file = iOther._file;
  _line = iOther._line;
  _strings = iOther._strings;
  _stringSet = iOther._stringSet;
  _integers = iOther._integers;
  _reals = iOther._reals;
  _what.clear();
  return *this;
}

KORError::~KORError() = default;

void KORError::SetStringParameters(int iCount, const char* const* iValues, int iAvailable)
{
  const int count = iCount < iAvailable ? iCount : iAvailable;
  _strings.assign(count > 0 ? count : 0, std::string());
  _stringSet.assign(_strings.size(), false);
  for (int i = 0; i < count; ++i)
  {
    if (!iValues[i])
      continue;
    _strings[i] = iValues[i];
    _stringSet[i] = true;
  }
  _what.clear();
}

void KORError::SetIntegerParameters(int iCount, const long long* iValues, int iAvailable)
{
  const int count = iCount < iAvailable ? iCount : iAvailable;
  _integers.assign(iValues, iValues + (count > 0 ? count : 0));
  _what.clear();
}

void KORError::SetRealParameters(int iCount, const double* iValues, int iAvailable)
{
  const int count = iCount < iAvailable ? iCount : iAvailable;
  _reals.assign(iValues, iValues + (count > 0 ? count : 0));
  _what.clear();
}

const char* KORError::GetStringParameter(int iRank) const
{
  if (iRank < 1 || iRank > static_cast<int>(_strings.size()) || !_stringSet[iRank - 1])
    return nullptr;
  return _strings[iRank - 1].c_str();
}

long long KORError::GetIntegerParameter(int iRank) const
{
  if (iRank < 1 || iRank > static_cast<int>(_integers.size()))
    return 0;
  return _integers[iRank - 1];
}

double KORError::GetRealParameter(int iRank) const
{
  if (iRank < 1 || iRank > static_cast<int>(_reals.size()))
    return 0.0;
  return _reals[iRank - 1];
}

KORError* KORError::Setup(const char* iFile, int iLine)
{
  _file = iFile ? iFile : "";
  _line = iLine;
  _what.clear();
  return this;
}

void KORError::Throw(const char* iFile, int iLine, void*)
{
  Setup(iFile, iLine);
  Rethrow();
  __builtin_unreachable();
}

void KORError::Rethrow() const { throw KORError(*this); }

KORError* KORError::CloneSelf() const { return new KORError(*this); }

void KORError::GetErrorTable(unsigned int* oCount, const KORErrDsc** oRows) const
{
  if (oCount)
    *oCount = 0;
  if (oRows)
    *oRows = nullptr;
}

const KORErrDsc* KORError::FindRow() const
{
  unsigned int count = 0;
  const KORErrDsc* rows = nullptr;
  GetErrorTable(&count, &rows);
  for (unsigned int i = 0; rows && i < count; ++i)
  {
    if (rows[i].id == _id)
      return &rows[i];
  }
  return nullptr;
}

namespace
{
std::string FormatInteger(long long iValue)
{
  char buffer[32];
  std::snprintf(buffer, sizeof(buffer), "%lld", iValue);
  return buffer;
}

std::string FormatReal(double iValue)
{
  char buffer[64];
  std::snprintf(buffer, sizeof(buffer), "%g", iValue);
  return buffer;
}
} // namespace

std::string KORError::Render(const char* iText, int32_t iSlotCount, const unsigned char* iCodes) const
{
  std::string result;
  if (!iText)
    return result;
  const std::string text = iText;
  size_t position = 0;
  const int32_t count = iSlotCount < 0 ? 0 : (iSlotCount > 32 ? 32 : iSlotCount);
  for (int32_t i = 0; i < count; ++i)
  {
    const unsigned char code = iCodes[i];
    if (code & 0x80)
    {
      const size_t length = code & 0x7f;
      if (position < text.size())
        result.append(text, position, length);
      position += length;
      continue;
    }
    // A parameter that was not set renders as nothing.
    const int rank = code & 0x0f;
    switch (code & 0xf0)
    {
    case 0x10:
      if (rank >= 1 && rank <= GetIntegerParameterCount())
        result += FormatInteger(GetIntegerParameter(rank));
      break;
    case 0x20:
      if (rank >= 1 && rank <= GetRealParameterCount())
        result += FormatReal(GetRealParameter(rank));
      break;
    case 0x30:
      if (const char* value = GetStringParameter(rank))
        result += value;
      break;
    default:
      break;
    }
  }
  return result;
}

std::string KORError::RenderFromCatalog() const
{
  if (_key.empty())
    return std::string();
  KORMsgCatalog catalog;
  if (_catalog.empty() || FAILED(catalog.LoadMsgCatalog(_catalog.c_str())))
    return _key;
  std::vector<std::string> parameters;
  for (int i = 1; i <= GetStringParameterCount(); ++i)
  {
    const char* value = GetStringParameter(i);
    parameters.push_back(value ? value : "");
  }
  for (int i = 1; i <= GetIntegerParameterCount(); ++i)
    parameters.push_back(FormatInteger(GetIntegerParameter(i)));
  for (int i = 1; i <= GetRealParameterCount(); ++i)
    parameters.push_back(FormatReal(GetRealParameter(i)));
  return catalog.BuildMessage(_key.c_str(), parameters);
}

std::string KORError::GetNLSRequest() const
{
  if (const KORErrDsc* row = FindRow())
    return Render(row->requestText, row->requestSlotCount, row->requestCodes);
  return RenderFromCatalog();
}

std::string KORError::GetNLSDiagnostic() const
{
  if (const KORErrDsc* row = FindRow())
    return Render(row->diagnosticText, row->diagnosticSlotCount, row->diagnosticCodes);
  return std::string();
}

std::string KORError::GetNLSMessage() const
{
  std::string request = GetNLSRequest();
  std::string diagnostic = GetNLSDiagnostic();
  if (request.empty() && diagnostic.empty())
  {
    // No row and no key: the class, the id and the string parameters still say what went wrong.
    char buffer[64];
    std::snprintf(buffer, sizeof(buffer), "%s 0x%x", IsA(), _id);
    std::string message = buffer;
    for (int i = 1; i <= GetStringParameterCount(); ++i)
    {
      if (const char* value = GetStringParameter(i))
        message.append(" ").append(value);
    }
    return message;
  }
  if (diagnostic.empty())
    return request;
  if (request.empty())
    return diagnostic;
  return request + "\n" + diagnostic;
}

const char* KORError::what() const noexcept
{
  try
  {
    if (_what.empty())
      _what = GetNLSMessage();
    return _what.c_str();
  }
  catch (...)
  {
    return "KORError";
  }
}
