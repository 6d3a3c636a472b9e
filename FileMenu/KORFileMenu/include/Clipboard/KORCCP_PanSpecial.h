#ifndef KORCCP_PanSpecial_h
#define KORCCP_PanSpecial_h

#include "KORFrmDialog.h"

class KORDlgRadioButton;
class KORDlgSelectorList;

// The Paste Special panel "SpecialPaste": the radio buttons "Paste" (checked) and "PasteLink"
// (unchecked, disabled) and the list of formats "FormatList". Its texts come from "KORCCP_PanSpecial".
class KORCCP_PanSpecial : public KORFrmDialog
{
public:
  explicit KORCCP_PanSpecial(KORDialog* iParent);

  KORDlgRadioButton* GetPasteRadio() const { return _paste; }
  KORDlgRadioButton* GetPasteLinkRadio() const { return _pasteLink; }
  KORDlgSelectorList* GetFormatList() const { return _formats; }

private:
  KORDlgRadioButton* _paste;
  KORDlgRadioButton* _pasteLink;
  KORDlgSelectorList* _formats;
};

#endif
