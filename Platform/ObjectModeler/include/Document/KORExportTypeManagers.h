#ifndef KORExportTypeManagers_h
#define KORExportTypeManagers_h

#include <string>
#include <vector>

class KORIExportTypeManager;

// The export managers of the process, each registered under "<document type>_<format>".
class KORExportTypeManagers
{
public:
  using Factory = KORIExportTypeManager* (*)();

  // 0 for an empty name, a null factory or a name already registered.
  static int Register(const char* iName, Factory iFactory);
  static int Unregister(const char* iName);
  // The formats registered for the document type, in name order.
  static std::vector<std::string> ListFormats(const char* iDocumentType);
  // A new manager (one reference, the caller's) for the type and format, null when none.
  static KORIExportTypeManager* Create(const char* iDocumentType, const char* iFormat);
};

#endif
