#ifndef KORSymbolProperty_h
#define KORSymbolProperty_h

#include "KORBaseUnknown_var.h"
#include "KORClassMacros.h"
#include "KORISymbolProperty.h"

#include <string>
#include <vector>

class KORDocument;

// A symbol property of a document, kept in the document's property set of that name ("StorageName":
// octets, "Name": the path, "Counter": decimal text), so that it goes with the document's file. The
// object holds its document.
class KORSymbolProperty : public KORISymbolProperty
{
  KORDeclareClass

public:
  KORSymbolProperty(KORDocument* iDocument, std::string iSetName);

  _SEQUENCE_octet GetStorageName() override;
  KORBaseUnknown* GetBoundObject() override;
  HRESULT GetName(KORUnicodeString& oName) override;
  HRESULT SetName(const KORUnicodeString& iPath) override;
  int CheckCounter(int& oCounter, int iUnused1, int iUnused2) override;

  // The names of the document's symbol sets, in the order they were made.
  static std::vector<std::string> ListSets(const KORDocument& iDocument);
  // The set of that storage name, empty when none.
  static std::string FindSet(const KORDocument& iDocument, const _SEQUENCE_octet& iStorageName);
  // A new set for the storage name and path, counter 0.
  static std::string AddSet(KORDocument& ioDocument, const _SEQUENCE_octet& iStorageName, const KORUnicodeString& iPath);
  static int GetStoredCounter(const KORDocument& iDocument, const std::string& iSetName);
  static void SetStoredCounter(KORDocument& ioDocument, const std::string& iSetName, int iCounter);
  // The loaded document of the set's storage name, null when none.
  static KORDocument* FindPointed(const KORDocument& iDocument, const std::string& iSetName);

private:
  KORDocument* Document() const;

  KORBaseUnknown_var _document;
  std::string _setName;
};

#endif
