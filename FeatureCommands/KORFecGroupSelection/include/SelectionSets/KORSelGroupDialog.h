#ifndef KORSelGroupDialog_h
#define KORSelGroupDialog_h

#include "KORDlgDialog.h"
#include "KORIEarlySpec.h"
#include "KORListPtrKORSelectionSetPath.h"
#include "KORListValKORUnicodeString.h"
#include "KORSelSetsContext.h"
#include "KORUnicodeString.h"

#include <memory>
#include <vector>

class KORActivate;
class KORDlgEditor;
class KORDlgPushButton;
class KORDlgSelectorList;
class KORFrmEditorGroup;
class KORMultiSel;
class KORSO;

// The "Selection Sets" panel of an editor: the list of the document's selection sets, a field with the
// selected set's name and three buttons. It is the context of the sets' model (container and feature
// creator), keeps the current-selection set (the first set of the container) filled with the editor's
// highlight, and shows the members of the sets chosen in the list by highlighting them and by
// dispatching KORFrmEditor::SELECTIONSET_ACTIVATED. Its buttons only notify its father, the panel
// command, whose actions call back here. It outlives the commands, recorded in the editor's
// KORFrmEditorGroup, and ends through ClosePanel (its delayed destruction), which clears that record.
class KORSelGroupDialog : public KORDlgDialog, public KORSelSetsContext
{
public:
  KORSelGroupDialog();
  ~KORSelGroupDialog() override;
  KORSelGroupDialog(const KORSelGroupDialog&) = delete;
  KORSelGroupDialog& operator=(const KORSelGroupDialog&) = delete;

  std::string GetResourceFilename(int iLevel) const override;
  void* SendCommandSpecificObject(const char* iClassName, KORNotification* iNotification) override;

  // Makes the current-selection set (from the highlight) or takes it, selects it, empties it and asks
  // the father to refill it.
  void RefreshPanel();
  void ReloadSetList() override;
  // A new set of the highlighted paths (named by NextDefaultName for an empty name), listed and
  // selected; null (nothing made) when the editor has no highlight.
  KORIEarlySpec_var CreateSetFromSelection(const KORUnicodeString& iName);
  void CreateDefaultSet();
  void AddSelectionToSets();
  void DeleteSelectedSets();
  void HighlightSelectedSets();
  // The names of the sets but the current-selection set, in container order; the list is the panel's,
  // rebuilt by each call.
  KORListValKORUnicodeString* GetSetNames();
  // The prefix ("DefaultPrefix", else "Set") and the counter on three digits at least, the first
  // such name that no line of the list bears; the counter goes past it.
  KORUnicodeString NextDefaultName();

  KORDlgSelectorList* GetSetList() const { return _setList; }
  KORDlgEditor* GetSetEditor() const { return _setEdit; }
  KORDlgPushButton* GetSaveButton() const { return _saveFromCSO; }
  KORDlgPushButton* GetCreateButton() const { return _createSet; }
  KORDlgPushButton* GetDeleteButton() const { return _deleteSet; }
  const KORSO* GetHighlightedMembers() const { return _highlighted.get(); }
  const KORIEarlySpec_var& GetCurrentSelectionSet() const { return _currentSelection; }
  int GetDefaultNameCounter() const { return _counter; }

  // The editor's record of this panel (set by KORFrmEditorGroup::SetPanel): cleared when the panel ends.
  void SetRecord(KORFrmEditorGroup* iGroup) { _record = iGroup; }
  KORFrmEditorGroup* GetRecord() const { return _record; }

private:
  void BuildLayout();
  void OnOK(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  void OnSave(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  void OnCreate(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  void OnDelete(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  void OnSelect(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  void OnActivate(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  void OnRename(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  void SelectionChanged();
  void RenameSelectedSet();
  // Selects the line bearing the name (none when no line does), shows the name in the field.
  void SelectLine(const KORUnicodeString& iName);
  KORUnicodeString CurrentSelectionName() const;
  std::vector<KORUnicodeString> SelectedTexts() const;

  KORListPtrKORSelectionSetPath _memberPaths;
  KORIEarlySpec_var _currentSelection;
  KORDlgPushButton* _saveFromCSO = nullptr;
  KORDlgPushButton* _createSet = nullptr;
  KORDlgPushButton* _deleteSet = nullptr;
  KORDlgSelectorList* _setList = nullptr;
  KORDlgEditor* _setEdit = nullptr;
  std::unique_ptr<KORSO> _highlighted;
  std::unique_ptr<KORMultiSel> _multiSel;
  std::unique_ptr<KORActivate> _activate;
  int _counter = 1;
  KORListValKORUnicodeString _setNames;
  KORFrmEditorGroup* _record = nullptr;
};

#endif
