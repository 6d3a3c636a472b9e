#ifndef KORSaveDocEntry_h
#define KORSaveDocEntry_h

#include "KORSysTypes.h"
#include "KORUnicodeString.h"

class KORDocument;

// One document of the session as the Save All window lists it: its state when listed, the action and
// the new name and format the user gave it. Owned by the list of the command that made it. An entry
// without a valid state (a start-up document, one whose persistence is unknown) answers every getter
// and setter with E_FAIL.
class KORSaveDocEntry
{
public:
  enum State
  {
    StateNew = 0,
    StateOpened = 1,
    StateModified = 2,
    StateReadOnly = 3,
    StateNone = 6
  };
  enum Action
  {
    ActionSave = 4,
    ActionAutoSave = 5,
    ActionNone = 6
  };

  KORSaveDocEntry() = default;
  explicit KORSaveDocEntry(KORDocument* iDocument);

  KORDocument* GetDocument() const { return _document; }
  HRESULT GetName(KORUnicodeString& oName) const;
  HRESULT GetState(int& oState) const;
  HRESULT GetAction(int& oAction) const;
  HRESULT GetNewName(KORUnicodeString& oName) const;
  HRESULT GetFormat(KORUnicodeString& oFormat) const;
  HRESULT GetPointsToOthers(int& oPoints) const;
  int IsChanged() const { return _changed; }

  // A new name or an action marks the entry changed.
  HRESULT SetNewName(const KORUnicodeString& iName);
  HRESULT SetAction(int iAction);
  HRESULT SetFormat(const KORUnicodeString& iFormat);
  HRESULT SetPointsToOthers(int iPoints);
  // Takes the user's choice back: not changed, no action, no new name (format and pointing stay).
  void Reset();

  // The list's second column: the action when changed, else the state.
  HRESULT GetStateText(KORUnicodeString& oText) const;
  // The list's first column: the new name when changed, else the name.
  KORUnicodeString GetListText() const;

private:
  bool IsValid() const { return _state != StateNone; }

  KORDocument* _document = nullptr;
  int _state = StateNone;
  int _action = ActionNone;
  KORUnicodeString _name;
  KORUnicodeString _newName;
  KORUnicodeString _format;
  int _changed = 0;
  int _pointsToOthers = 0;
};

#endif
