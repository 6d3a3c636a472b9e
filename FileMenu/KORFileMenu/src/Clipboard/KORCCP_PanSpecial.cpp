#include "KORCCP_PanSpecial.h"

#include "KORDlgRadioButton.h"
#include "KORDlgSelectorList.h"

KORCCP_PanSpecial::KORCCP_PanSpecial(KORDialog* iParent)
  : KORFrmDialog(iParent, "SpecialPaste", 0x1001C00),
    _paste(new KORDlgRadioButton(this, "Paste")),
    _pasteLink(new KORDlgRadioButton(this, "PasteLink")),
    _formats(new KORDlgSelectorList(this, "FormatList"))
{
  _paste->SetSensitivity(8);
  _paste->SetState(0x40000);
  _pasteLink->SetSensitivity(16);
  _pasteLink->SetState(0x80000);
  _formats->SetVisibleTextHeight(3);
  SetVerticalAttachment(0, 1, {_paste, _pasteLink});
  SetVerticalAttachment(10, 1, {_formats});
  SetVerticalAttachment(100, 4, {_formats});
  SetHorizontalAttachment(10, 1, {_paste, _formats});
  SetHorizontalAttachment(100, 4, {_formats});
}
