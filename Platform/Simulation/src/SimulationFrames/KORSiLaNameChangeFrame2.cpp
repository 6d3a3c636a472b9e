#include "KORSiLaNameChangeFrame2.h"

#include "KORDialogNotification.h"
#include "KORDlgEditor.h"
#include "KORDlgLabel.h"
#include "KORIAlias.h"
#include "KORISpecObject.h"

#include <algorithm>
#include <cctype>

namespace
{
bool KORNameFrameIsBlank(const std::string& iText)
{
  return std::all_of(iText.begin(), iText.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}
} // namespace

KORSiLaNameChangeFrame2::KORSiLaNameChangeFrame2(KORDialog* iParent, const char* iName, unsigned long iStyle,
                                                 KORBaseUnknown* iObject)
  : KORDlgFrame(iParent, iName, iStyle), _object(iObject), _label(new KORDlgLabel(this, "NameLabel")),
    _editor(new KORDlgEditor(this, "NameEditor"))
{
  KORUnicodeString title;
  if (!_label->GetResourceValueFromKey("NameLabel.Title", title))
    title = "Name";
  _label->SetTitle(title);
  SetHorizontalAttachment(0, 1, {_label, _editor});
  AddAnalyseNotificationCB(_editor, _editor->GetEditModifyNotification(), &KORSiLaNameChangeFrame2::OnEditorModified,
                           nullptr);
  Refresh();
}

KORSiLaNameChangeFrame2::~KORSiLaNameChangeFrame2() = default;

KORNotification* KORSiLaNameChangeFrame2::GetNameChangeNotification() const
{
  static KORDialogNotification notification("KORSiLaNameChangeNotification");
  return &notification;
}

void KORSiLaNameChangeFrame2::Refresh()
{
  KORIAlias_var alias(_object);
  _editor->SetText(alias ? alias->GetAlias() : KORUnicodeString());
}

void KORSiLaNameChangeFrame2::Clean()
{
  RemoveSubscriberCallbacks(_editor);
  _object = nullptr;
}

void KORSiLaNameChangeFrame2::OnEditorModified(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  KORIAlias_var alias(_object);
  if (!alias)
    return;
  const KORUnicodeString text = _editor->GetText();
  if (KORNameFrameIsBlank(text.GetText()))
  {
    Refresh();
    return;
  }
  alias->SetAlias(text);
  if (KORISpecObject_var feature(_object); feature)
    feature->SetName(text);
  Send(GetNameChangeNotification());
}
