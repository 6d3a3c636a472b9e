#ifndef KORSaveAllBox_h
#define KORSaveAllBox_h

#include "KORFrmDialog.h"
#include "KORListPtrKORDocument.h"

#include <string>
#include <vector>

class KORDlgCheckButton;
class KORDlgPushButton;
class KORDlgSelectorList;
class KORFMNotify;
class KORString;

// The Save All dialog: the modified documents in two lists, those not to save and those to save (all
// of them at first), which the user moves between the lists. In mode 0 the relations between the
// documents hold: a document moved to the list to save takes along those it needs, and a document
// stays in the list to save while one that needs it is saved (the user is told once). In mode 1
// documents move freely.
class KORSaveAllBox : public KORFrmDialog
{
public:
  // The candidates are not owned and must outlive the dialog.
  KORSaveAllBox(KORListPtrKORDocument* iCandidates, KORDialog* iParent, const KORString& iName, unsigned long iStyle);
  ~KORSaveAllBox() override;

  std::string GetResourceFilename(int iLevel) const override;

  // The dialog's own lists (it keeps them).
  KORListPtrKORDocument* GetDocumentsToSave() { return &_toSave; }
  KORListPtrKORDocument* GetDocumentsNotToSave() { return &_notToSave; }
  int GetBehaviourMode() const { return _mode; }
  // 0 or 1 (other values are ignored); the check button follows.
  void SetBehaviourMode(int iMode);

private:
  void ClickDocNotToSave(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  void ClickDocToSave(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  void MoveAllDocumentsDown(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  void MoveOneDocumentDown(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  void MoveAllDocumentsUp(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  void MoveOneDocumentUp(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  void CheckBehaviour(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);

  void FillMultiLists();
  void MoveDown(std::vector<int> iLines);
  void MoveUp(std::vector<int> iLines);
  void RemoveDocsThatCannotBeMovedUp(std::vector<int>& ioLines);
  int CanBeMovedUp(KORDocument* iDocument, KORListPtrKORDocument* ioVisited, KORListPtrKORDocument* iMoving);
  void ShowLists();
  int CandidateOf(const KORDocument* iDocument) const;

  KORListPtrKORDocument* _candidates;
  KORListPtrKORDocument _toSave;
  KORListPtrKORDocument _notToSave;
  // Per candidate (0-based): the candidates it must be saved with (itself first), and those whose
  // required list holds it.
  std::vector<std::vector<int>> _required;
  std::vector<std::vector<int>> _users;
  int _mode = 0;
  KORDlgSelectorList* _listNotToSave = nullptr;
  KORDlgSelectorList* _listToSave = nullptr;
  KORDlgPushButton* _buttons[4] = {};
  KORDlgCheckButton* _behaviour = nullptr;
  KORFMNotify* _cannotMoveNotice = nullptr;
};

#endif
