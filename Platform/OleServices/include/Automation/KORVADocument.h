#ifndef KORVADocument_h
#define KORVADocument_h

#include "KOROleRecorder.h"
#include "KORVASelection.h"

class KORDocument;

// The automation object of one document, recorded: save, save under a name, export, close.
class KORVADocument : public KOROleRecorder
{
public:
  explicit KORVADocument(KORDocument* iDocument = nullptr) : _document(iDocument) {}
  KORDocument* GetDocument() const { return _document; }
  HRESULT Save() { return Record("Save"); }
  HRESULT SaveAs(const std::string& iName) { return Record("SaveAs " + iName); }
  HRESULT ExportData(const std::string& iName, const std::string& iFormat)
  {
    return Record("ExportData " + iName + " " + iFormat);
  }
  HRESULT Close() { return Record("Close"); }
  KORVASelection* GetSelection() { return &_selection; }

private:
  KORDocument* _document;
  KORVASelection _selection;
};

#endif
