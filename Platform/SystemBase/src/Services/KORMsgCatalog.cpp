#include "KORMsgCatalog.h"

#include "KORGetFunctionAddress.h"

#include <cctype>
#include <fstream>

namespace
{
std::vector<std::string>& SearchDirectories()
{
  static std::vector<std::string> directories;
  return directories;
}

bool ValidCatalogName(const std::string& iName)
{
  if (iName.empty() || iName.find("..") != std::string::npos)
    return false;
  for (char c : iName)
  {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '.' && c != '-')
      return false;
  }
  return true;
}

// Reads   Key = "text";   lines; \n and \" are escapes inside the text.
void ReadCatalog(std::istream& iInput, std::map<std::string, std::string>& oTexts)
{
  std::string line;
  while (std::getline(iInput, line))
  {
    size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos || line.compare(start, 2, "//") == 0)
      continue;
    size_t equal = line.find('=', start);
    size_t open = line.find('"', equal == std::string::npos ? 0 : equal);
    if (equal == std::string::npos || open == std::string::npos)
      continue;
    std::string key = line.substr(start, equal - start);
    while (!key.empty() && std::isspace(static_cast<unsigned char>(key.back())))
      key.pop_back();
    std::string text;
    for (size_t i = open + 1; i < line.size() && line[i] != '"'; ++i)
    {
      if (line[i] == '\\' && i + 1 < line.size())
      {
        ++i;
        text += line[i] == 'n' ? '\n' : line[i];
        continue;
      }
      text += line[i];
    }
    oTexts[key] = text;
  }
}
} // namespace

void KORMsgCatalog::AddSearchDirectory(const char* iDirectory)
{
  if (iDirectory)
    SearchDirectories().push_back(iDirectory);
}

void KORMsgCatalog::ClearSearchDirectories() { SearchDirectories().clear(); }

HRESULT KORMsgCatalog::LoadMsgCatalog(const char* iCatalogName)
{
  _loaded = false;
  _texts.clear();
  if (!iCatalogName || !ValidCatalogName(iCatalogName))
    return E_FAIL;
  std::vector<std::string> directories = SearchDirectories();
  directories.push_back(KORGetLibraryDirectory() + "/../resources/msgcatalog");
  for (const std::string& directory : directories)
  {
    std::ifstream input(directory + "/" + iCatalogName + ".msgcat");
    if (!input)
      continue;
    ReadCatalog(input, _texts);
    _loaded = true;
    return S_OK;
  }
  return E_FAIL;
}

int KORMsgCatalog::HasKey(const char* iKey) const { return iKey && _texts.count(iKey) ? 1 : 0; }

std::string KORMsgCatalog::BuildMessage(const char* iKey, const std::vector<std::string>& iParameters) const
{
  if (!iKey)
    return std::string();
  auto found = _texts.find(iKey);
  if (found == _texts.end())
    return iKey;
  return KORSubstituteMessageParameters(found->second, iParameters);
}

std::string KORSubstituteMessageParameters(const std::string& iText, const std::vector<std::string>& iParameters)
{
  std::string result;
  for (size_t i = 0; i < iText.size(); ++i)
  {
    if (iText[i] == '/' && i + 1 < iText.size() && iText[i + 1] == 'p' && i + 2 < iText.size() &&
        std::isdigit(static_cast<unsigned char>(iText[i + 2])))
    {
      size_t j = i + 2;
      size_t rank = 0;
      while (j < iText.size() && std::isdigit(static_cast<unsigned char>(iText[j])) && rank < 1000)
        rank = rank * 10 + (iText[j++] - '0');
      if (rank >= 1 && rank <= iParameters.size())
        result += iParameters[rank - 1];
      i = j - 1;
      continue;
    }
    result += iText[i];
  }
  return result;
}
