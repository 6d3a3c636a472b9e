#ifndef KORVADocument_h
#define KORVADocument_h

#include "KOROleRecorder.h"
#include "KORVASelection.h"

class KORDocument;

// The automation object of one document: save, save under a name, export, close, each recorded. The
// saves and the export are done, through the document services, and answer what the write gave
// (E_FAIL without a document); the close is only recorded and answers what a test set.
class KORVADocument : public KOROleRecorder
{
public:
  explicit KORVADocument(KORDocument* iDocument = nullptr) : _document(iDocument) {}
  KORDocument* GetDocument() const { return _document; }
  HRESULT Save();
  HRESULT SaveAs(const std::string& iName);
  HRESULT ExportData(const std::string& iName, const std::string& iFormat);
  HRESULT Close() { return Record("Close"); }
  KORVASelection* GetSelection() { return &_selection; }

private:
  KORDocument* _document;
  KORVASelection _selection;
};

#endif
