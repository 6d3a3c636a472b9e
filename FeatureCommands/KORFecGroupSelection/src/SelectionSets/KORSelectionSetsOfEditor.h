#ifndef KORSelectionSetsOfEditor_h
#define KORSelectionSetsOfEditor_h

#include "KORFrmEditor.h"
#include "KORISelectionSets.h"

// The selection sets of the editor (its KORFrmEditorGroup); null for a null editor.
inline KORISelectionSets_var KORSelectionSetsOfEditor(KORFrmEditor* iEditor)
{
  return iEditor ? KORISelectionSets_var(iEditor->GetBaseObject()) : KORISelectionSets_var();
}

#endif
