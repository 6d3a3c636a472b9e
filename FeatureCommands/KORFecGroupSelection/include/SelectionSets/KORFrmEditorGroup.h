#ifndef KORFrmEditorGroup_h
#define KORFrmEditorGroup_h

#include "KORClassMacros.h"
#include "KORString.h"
#include "KORUnicodeString.h"

class KORListValKORUnicodeString;
class KORPathElement;
class KORSelGroupDialog;

// The extension of an editor (late type "KORFrmEditor", one per editor, made on the first query of
// KORISelectionSets) that records the editor's selection-sets panel. It does not own the panel: the
// panel ends by its delayed destruction (ClosePanel) and then clears this record, and a group that
// ends first clears the panel's link back.
class KORFrmEditorGroup : public KORBaseUnknown
{
  KORDeclareClass

public:
  KORFrmEditorGroup();
  ~KORFrmEditorGroup() override;
  KORFrmEditorGroup(const KORFrmEditorGroup&) = delete;
  KORFrmEditorGroup& operator=(const KORFrmEditorGroup&) = delete;

  // Shows the recorded panel refreshed; without one, makes one, records it, locates its sets and
  // refreshes it, then shows it.
  void ShowPanel();
  // Requests the panel's delayed destruction; the record is cleared at once.
  void ClosePanel();
  KORSelGroupDialog* SetPanel(KORSelGroupDialog* iPanel);
  KORSelGroupDialog* GetPanel();
  KORPathElement* GetMemberPath(KORUnicodeString iSetName, KORBaseUnknown* iObject);
  KORPathElement* GetMemberPath(KORString iSetName, KORBaseUnknown* iObject);
  KORListValKORUnicodeString* GetSetNames();

  // The panel is ending: forgotten when it is the recorded one.
  void PanelGone(KORSelGroupDialog* iPanel);

private:
  KORSelGroupDialog* _panel = nullptr;
};

#endif
