#include "KORSettingRepository.h"

#include "KORGetEnv.h"
#include "KORSaveContainerFile.h"
#include "KORString.h"
#include "KORUnicodeString.h"

#include <cctype>
#include <charconv>
#include <cerrno>
#include <fstream>
#include <memory>
#include <mutex>
#include <vector>

namespace
{
constexpr const char* SettingTypes[] = {"KORString", "KORUnicodeString", "int", "double"};

bool IsTextType(const std::string& iType) { return iType == "KORString" || iType == "KORUnicodeString"; }

bool IsKnownType(const std::string& iType)
{
  for (const char* type : SettingTypes)
    if (iType == type)
      return true;
  return false;
}

bool IsRepositoryName(const char* iName)
{
  if (!iName || !*iName || std::string(iName) == "." || std::string(iName) == "..")
    return false;
  for (const char* c = iName; *c; ++c)
  {
    const unsigned char u = static_cast<unsigned char>(*c);
    if (!(std::isalnum(u) || *c == '_' || *c == '-' || *c == '.'))
      return false;
  }
  return true;
}

struct KORSettingRegistry
{
  std::mutex lock;
  std::string folder;
  bool folderSet = false;
  std::map<std::string, std::unique_ptr<KORSettingRepository>> repositories;
};

KORSettingRegistry& SettingRegistry()
{
  static KORSettingRegistry registry;
  return registry;
}

std::string SettingFolderLocked(KORSettingRegistry& ioRegistry)
{
  if (!ioRegistry.folderSet)
  {
    const char* fromEnvironment = KORGetEnv("KOR_SETTINGS_FOLDER");
    ioRegistry.folder = fromEnvironment ? fromEnvironment : "";
    ioRegistry.folderSet = true;
  }
  return ioRegistry.folder;
}

std::string EscapedSetting(const std::string& iText)
{
  std::string escaped;
  escaped.reserve(iText.size());
  for (const char c : iText)
  {
    switch (c)
    {
    case '\\': escaped += "\\\\"; break;
    case '\t': escaped += "\\t"; break;
    case '\n': escaped += "\\n"; break;
    case '\r': escaped += "\\r"; break;
    default: escaped += c;
    }
  }
  return escaped;
}

// The fields of one line, split at unescaped tabs and unescaped; false for a malformed line.
bool SplitSettingLine(const std::string& iLine, std::vector<std::string>& oFields)
{
  oFields.assign(1, std::string());
  for (std::size_t i = 0; i < iLine.size(); ++i)
  {
    const char c = iLine[i];
    if (c == '\t')
    {
      oFields.emplace_back();
      continue;
    }
    if (c != '\\')
    {
      oFields.back() += c;
      continue;
    }
    if (++i == iLine.size())
      return false;
    switch (iLine[i])
    {
    case '\\': oFields.back() += '\\'; break;
    case 't': oFields.back() += '\t'; break;
    case 'n': oFields.back() += '\n'; break;
    case 'r': oFields.back() += '\r'; break;
    default: return false;
    }
  }
  return true;
}

template <class Number>
bool ParseSettingNumber(const std::string& iText, Number& oValue)
{
  Number value{};
  const char* end = iText.data() + iText.size();
  const auto [stop, error] = std::from_chars(iText.data(), end, value);
  if (error != std::errc() || stop != end || iText.empty())
    return false;
  oValue = value;
  return true;
}

bool IsValidSetting(const KORSettingRepository::Value& iValue)
{
  int integer = 0;
  double real = 0.;
  if (iValue.type == "int")
    return ParseSettingNumber(iValue.text, integer);
  if (iValue.type == "double")
    return ParseSettingNumber(iValue.text, real);
  return IsKnownType(iValue.type);
}

std::string SettingFileOf(const std::string& iFolder, const std::string& iName)
{
  return iFolder.empty() ? std::string() : iFolder + "/" + iName + ".txt";
}
} // namespace

KORSettingRepository* KORSettingRepository::GetRepository(const char* iName)
{
  if (!IsRepositoryName(iName))
    return nullptr;
  KORSettingRegistry& registry = SettingRegistry();
  std::unique_lock<std::mutex> guard(registry.lock);
  std::unique_ptr<KORSettingRepository>& slot = registry.repositories[iName];
  if (slot)
    return slot.get();
  slot = std::make_unique<KORSettingRepository>(iName);
  KORSettingRepository* repository = slot.get();
  guard.unlock();
  repository->Reload();
  return repository;
}

void KORSettingRepository::SetFolder(const char* iFolder)
{
  KORSettingRegistry& registry = SettingRegistry();
  std::vector<KORSettingRepository*> known;
  {
    const std::lock_guard<std::mutex> guard(registry.lock);
    registry.folder = iFolder ? iFolder : "";
    registry.folderSet = true;
    for (const auto& [name, repository] : registry.repositories)
      known.push_back(repository.get());
  }
  for (KORSettingRepository* repository : known)
    repository->Reload();
}

std::string KORSettingRepository::GetFolder()
{
  KORSettingRegistry& registry = SettingRegistry();
  const std::lock_guard<std::mutex> guard(registry.lock);
  return SettingFolderLocked(registry);
}

KORSettingRepository::KORSettingRepository(const std::string& iName) : _name(iName) {}

void KORSettingRepository::Reload()
{
  _values.clear();
  const std::string path = SettingFileOf(GetFolder(), _name);
  std::ifstream file(path, std::ios::binary);
  std::string line;
  std::vector<std::string> fields;
  while (!path.empty() && std::getline(file, line))
  {
    if (!line.empty() && line.back() == '\r')
      line.pop_back();
    // A line that does not read as a setting is skipped: one bad line loses no other setting.
    if (!SplitSettingLine(line, fields) || fields.size() != 3 || fields[0].empty())
      continue;
    const Value value{fields[1], fields[2]};
    if (IsValidSetting(value))
      _values[fields[0]] = value;
  }
  _committed = _values;
}

const KORSettingRepository::Value* KORSettingRepository::Find(const char* iKey) const
{
  if (!iKey)
    return nullptr;
  const auto found = _values.find(iKey);
  return found == _values.end() ? nullptr : &found->second;
}

int KORSettingRepository::Write(const char* iKey, const char* iType, const std::string& iText)
{
  if (!iKey || !*iKey)
    return 0;
  _values[iKey] = Value{iType, iText};
  return 1;
}

int KORSettingRepository::ReadSetting(const char* iKey, KORString& oValue) const
{
  const Value* value = Find(iKey);
  if (!value || !IsTextType(value->type))
    return 0;
  oValue = KORString(value->text);
  return 1;
}

int KORSettingRepository::ReadSetting(const char* iKey, KORUnicodeString& oValue) const
{
  const Value* value = Find(iKey);
  if (!value || !IsTextType(value->type))
    return 0;
  oValue = KORUnicodeString(value->text);
  return 1;
}

int KORSettingRepository::ReadSetting(const char* iKey, int& oValue) const
{
  const Value* value = Find(iKey);
  return value && value->type == "int" && ParseSettingNumber(value->text, oValue) ? 1 : 0;
}

int KORSettingRepository::ReadSetting(const char* iKey, double& oValue) const
{
  const Value* value = Find(iKey);
  return value && value->type == "double" && ParseSettingNumber(value->text, oValue) ? 1 : 0;
}

int KORSettingRepository::WriteSetting(const char* iKey, const KORString& iValue)
{
  return Write(iKey, "KORString", iValue.GetText());
}

int KORSettingRepository::WriteSetting(const char* iKey, const KORUnicodeString& iValue)
{
  return Write(iKey, "KORUnicodeString", iValue.GetText());
}

int KORSettingRepository::WriteSetting(const char* iKey, int iValue)
{
  return Write(iKey, "int", std::to_string(iValue));
}

int KORSettingRepository::WriteSetting(const char* iKey, double iValue)
{
  char buffer[64];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, iValue);
  if (error != std::errc())
    return 0;
  return Write(iKey, "double", std::string(buffer, end));
}

bool KORSettingRepository::IsPresent(const char* iKey, const char* iType) const
{
  const Value* value = Find(iKey);
  return value && (!iType || value->type == iType);
}

void KORSettingRepository::RemoveSetting(const char* iKey)
{
  if (iKey)
    _values.erase(iKey);
}

int KORSettingRepository::SaveRepository()
{
  const std::string path = SettingFileOf(GetFolder(), _name);
  if (path.empty())
    return 0;
  const int error = KORSaveContainerFile(path.c_str(), [&](std::ostream& ioFile) {
    for (const auto& [key, value] : _values)
      ioFile << EscapedSetting(key) << '\t' << value.type << '\t' << EscapedSetting(value.text) << '\n';
  });
  return error == 0 ? 1 : -error;
}

int KORSettingRepository::Commit()
{
  _committed = _values;
  return 1;
}

int KORSettingRepository::Rollback()
{
  _values = _committed;
  return 1;
}
