#include "KORFrmEditorUIActivity.h"

#include "KORCallbackManager.h"
#include "KORDictionary.h"
#include "KORIUIActiveObjectEvents.h"
#include "TIE_KORIUIActiveObjectEvents.h"

KORImplementClass(KORFrmEditorUIActivity, DataExtension, KORBaseUnknown, Simulation)
KORImplementTIE(KORIUIActiveObjectEvents, KORFrmEditorUIActivity)

namespace
{
// Made once per editor, on its first query, and kept by the editor.
struct KORFrmEditorUIActivityRegistration
{
  KORFrmEditorUIActivityRegistration()
  {
    KORDictionary::Instance().AddLateTypeExtension("KORFrmEditor", KORIUIActiveObjectEvents::MetaObject(),
                                                   []() -> KORBaseUnknown* { return new KORFrmEditorUIActivity(); });
  }
};
const KORFrmEditorUIActivityRegistration FrmEditorUIActivityRegistration;
} // namespace

int KORFrmEditorUIActivity::SendChangeCompleted()
{
  return GetCallbackManager()->DispatchCallbacks(KORUIActiveObjectChangeCompleted, nullptr, this);
}
