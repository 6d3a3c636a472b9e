#ifndef KORISelectionSets_h
#define KORISelectionSets_h

#include "KORInterfaceMacros.h"
#include "KORString.h"
#include "KORUnicodeString.h"

class KORListValKORUnicodeString;
class KORPathElement;
class KORSelGroupDialog;

extern const IID IID_KORISelectionSets;

// The selection sets of an editor, through the one panel the editor keeps: showing and closing it,
// and the names and members of its sets. Build a KORISelectionSets_var on
// KORFrmEditor::GetBaseObject(); it is null when the editor has no such extension.
class KORISelectionSets : public KORBaseUnknown
{
  KORDeclareInterface(KORISelectionSets)

public:
  virtual void ShowPanel() = 0;
  virtual void ClosePanel() = 0;
  virtual KORSelGroupDialog* SetPanel(KORSelGroupDialog* iPanel) = 0;
  virtual KORSelGroupDialog* GetPanel() = 0;
  // The member of the set whose path ends at the object: a new path owned by the caller, or null.
  virtual KORPathElement* GetMemberPath(KORUnicodeString iSetName, KORBaseUnknown* iObject) = 0;
  virtual KORPathElement* GetMemberPath(KORString iSetName, KORBaseUnknown* iObject) = 0;
  // The names of the sets but the current-selection set, in a list the panel owns; null without panel.
  virtual KORListValKORUnicodeString* GetSetNames() = 0;
};

KORDeclareHandler(KORISelectionSets, KORBaseUnknown);

#endif
