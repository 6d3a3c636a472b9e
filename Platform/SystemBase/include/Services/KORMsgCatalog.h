#ifndef KORMsgCatalog_h
#define KORMsgCatalog_h

#include "KORSysTypes.h"

#include <map>
#include <string>
#include <vector>

// A message catalog: the texts of a library's message keys, read from the file "<name>.msgcat" of the
// catalog directories. A line reads  Key = "text";  and /p1, /p2 ... in a text stand for the
// parameters of BuildMessage.
class KORMsgCatalog
{
public:
  KORMsgCatalog() = default;

  // S_OK when the catalog was found and read, E_FAIL otherwise.
  HRESULT LoadMsgCatalog(const char* iCatalogName);
  int IsLoaded() const { return _loaded ? 1 : 0; }
  int HasKey(const char* iKey) const;
  // The text of the key with its parameters in place; the key itself when the catalog has no text.
  std::string BuildMessage(const char* iKey, const std::vector<std::string>& iParameters) const;

  // Directories searched for catalogs, first the added ones, then the project's own resources.
  static void AddSearchDirectory(const char* iDirectory);
  static void ClearSearchDirectories();

private:
  bool _loaded = false;
  std::map<std::string, std::string> _texts;
};

// Puts parameters in place of /p1, /p2 ... in a text.
std::string KORSubstituteMessageParameters(const std::string& iText, const std::vector<std::string>& iParameters);

#endif
