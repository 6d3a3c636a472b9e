#ifndef KORVAApplication_h
#define KORVAApplication_h

#include "KORVADocument.h"
#include "KORVADocuments.h"

#include <map>
#include <memory>

// The automation application: its documents collection, the active automation document and the
// automation object of each document, made on first request and kept while the application lives.
class KORVAApplication : public KOROleRecorder
{
public:
  KORVADocuments* GetDocuments() { return &_documents; }
  // The automation object of a document (null for a null document).
  KORVADocument* GetDocumentObject(KORDocument* iDocument);
  // The active automation document: the one a test made active, null before.
  KORVADocument* GetActiveDocument() const { return _active; }
  void SetActiveDocument(KORDocument* iDocument) { _active = GetDocumentObject(iDocument); }

private:
  KORVADocuments _documents;
  std::map<KORDocument*, std::unique_ptr<KORVADocument>> _objects;
  KORVADocument* _active = nullptr;
};

#endif
