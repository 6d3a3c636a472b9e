#ifndef KORVADocuments_h
#define KORVADocuments_h

#include "KOROleRecorder.h"

// The automation collection of documents, recorded: open a file, add a document of a type, make one
// from a file.
class KORVADocuments : public KOROleRecorder
{
public:
  HRESULT Open(const std::string& iPath) { return Record("Open " + iPath); }
  HRESULT Add(const std::string& iType) { return Record("Add " + iType); }
  HRESULT NewFrom(const std::string& iPath) { return Record("NewFrom " + iPath); }
};

#endif
