#ifndef KORSaveFileBox_h
#define KORSaveFileBox_h

#include "KORFrmFile.h"
#include "KORListValKORUnicodeString.h"
#include "KORUnicodeString.h"

#include <vector>

class KORDlgCombo;
class KORDlgFrame;
class KORDlgLabel;
class KORDocument;

// The file dialog in which a target name and a format are chosen for a document: its folder and base
// name, one filter per format offered (the document's own type first, then the formats its export
// managers write). While a record is replayed the formats are also offered in a combo. It saves
// nothing: its owner reads the choice.
class KORSaveFileBox : public KORFrmFile
{
public:
  KORSaveFileBox(KORDialog* iParent, const char* iName, unsigned long iStyle);

  // The format to save in: the active filter's, once the dialog is filled. E_FAIL before.
  virtual HRESULT GetFormat(KORUnicodeString& oFormat);
  // The formats offered. E_FAIL before the dialog is filled.
  virtual HRESULT GetFormats(KORListValKORUnicodeString& oFormats) const;

  KORDlgCombo* GetFormatCombo() const { return _combo; }

protected:
  // Fills the dialog for the document; E_FAIL for null.
  HRESULT Fill(KORDocument* iDocument);
  KORDocument* GetFilledDocument() const { return _document; }

private:
  void FormatForSave(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  void SetFilters(const KORListValKORUnicodeString& iFormats);
  void AddFormatCombo();

  KORDocument* _document = nullptr;
  KORUnicodeString _currentFormat;
  KORUnicodeString _chosenFormat;
  KORUnicodeString _environment;
  std::vector<KORUnicodeString> _filterNames;
  std::vector<KORUnicodeString> _filterPatterns;
  KORListValKORUnicodeString _formats;
  KORDlgFrame* _frame = nullptr;
  KORDlgLabel* _label = nullptr;
  KORDlgCombo* _combo = nullptr;
};

#endif
