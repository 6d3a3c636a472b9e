#include "KOREditKORLinksCmd.h"

#include "KORDictionary.h"
#include "KORDocLinksInfos.h"
#include "KOREditLinksWnd.h"
#include "KORFileMenuActiveDocument.h"
#include "KORFrmEditor.h"
#include "KORMessageWnd.h"

namespace
{
// The command and the message window, entered in the dictionary when the library loads.
struct KOREditKORLinksRegistration
{
  KOREditKORLinksRegistration()
  {
    for (const char* name : {"KOREditKORLinksCmd", "KORMessageWnd"})
      fct_RetrieveMetaObject(name, 1, nullptr, "KORNull", "FeatureCommands");
  }
};
const KOREditKORLinksRegistration editKORLinksRegistration;
} // namespace

extern "C" KORCommand* fctCreateKOREditKORLinksCmd() { return new KOREditKORLinksCmd(); }

KOREditKORLinksCmd::KOREditKORLinksCmd() : KORCommand("KOREditKORLinksCmd", 0) {}

KORStatusChangeRC KOREditKORLinksCmd::Activate(KORCommand*, KORNotification*)
{
  if (KORFrmEditor* editor = KORFrmEditor::GetCurrentEditor())
  {
    KORDocument* document = editor->GetDocument();
    KORDocument* edited = nullptr;
    IsActiveDocument(editor, document, edited);
    if (!edited)
      edited = document;
    auto* infos = new KORDocLinksInfos(edited);
    // Both windows show themselves when made; the links window owns the information from then on.
    if (infos->HasLinks())
    {
      new KOREditLinksWnd(infos);
    }
    else
    {
      new KORMessageWnd();
      infos->Release();
    }
  }
  RequestDelayedDestruction();
  return 0;
}
