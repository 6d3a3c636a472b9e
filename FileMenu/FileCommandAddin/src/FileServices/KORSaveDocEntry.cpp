#include "KORSaveDocEntry.h"

#include "KORDocument.h"
#include "KORIPersistent.h"

KORSaveDocEntry::KORSaveDocEntry(KORDocument* iDocument) : _document(iDocument)
{
  if (!iDocument)
    return;
  _name = KORUnicodeString(iDocument->StorageName());
  if (iDocument->IsSaved())
  {
    KORIPersistent_var persistent(iDocument);
    if (!persistent)
      return;
    if (persistent->IsDirty())
      _state = iDocument->ComputeReadOnly() ? StateReadOnly : StateModified;
    else
      _state = StateOpened;
    return;
  }
  // Start-up and clipboard documents are no documents of the user's.
  const std::string& type = iDocument->GetType();
  if (type != "starter" && type != "KORSpecClip")
    _state = StateNew;
}

HRESULT KORSaveDocEntry::GetName(KORUnicodeString& oName) const
{
  if (!IsValid())
    return E_FAIL;
  oName = _name;
  return S_OK;
}

HRESULT KORSaveDocEntry::GetState(int& oState) const
{
  if (!IsValid())
    return E_FAIL;
  oState = _state;
  return S_OK;
}

HRESULT KORSaveDocEntry::GetAction(int& oAction) const
{
  if (!IsValid())
    return E_FAIL;
  oAction = _action;
  return S_OK;
}

HRESULT KORSaveDocEntry::GetNewName(KORUnicodeString& oName) const
{
  if (!IsValid())
    return E_FAIL;
  oName = _newName;
  return S_OK;
}

HRESULT KORSaveDocEntry::GetFormat(KORUnicodeString& oFormat) const
{
  if (!IsValid())
    return E_FAIL;
  oFormat = _format;
  return S_OK;
}

HRESULT KORSaveDocEntry::GetPointsToOthers(int& oPoints) const
{
  if (!IsValid())
    return E_FAIL;
  oPoints = _pointsToOthers;
  return S_OK;
}

HRESULT KORSaveDocEntry::SetNewName(const KORUnicodeString& iName)
{
  if (!IsValid())
    return E_FAIL;
  _newName = iName;
  _changed = 1;
  return S_OK;
}

HRESULT KORSaveDocEntry::SetAction(int iAction)
{
  if (!IsValid())
    return E_FAIL;
  _action = iAction;
  _changed = 1;
  return S_OK;
}

HRESULT KORSaveDocEntry::SetFormat(const KORUnicodeString& iFormat)
{
  if (!IsValid())
    return E_FAIL;
  _format = iFormat;
  return S_OK;
}

HRESULT KORSaveDocEntry::SetPointsToOthers(int iPoints)
{
  if (!IsValid())
    return E_FAIL;
  _pointsToOthers = iPoints;
  return S_OK;
}

void KORSaveDocEntry::Reset()
{
  _changed = 0;
  _action = ActionNone;
  _newName = KORUnicodeString();
}

HRESULT KORSaveDocEntry::GetStateText(KORUnicodeString& oText) const
{
  if (!IsValid())
    return E_FAIL;
  if (_changed && _action == ActionSave)
    oText = KORUnicodeString("Save");
  else if (_changed && _action == ActionAutoSave)
    oText = KORUnicodeString("Auto Save");
  else if (_state == StateNew)
    oText = KORUnicodeString("New");
  else if (_state == StateOpened)
    oText = KORUnicodeString("Opened");
  else if (_state == StateModified)
    oText = KORUnicodeString("Modified");
  else
    oText = KORUnicodeString("Read Only");
  return S_OK;
}

KORUnicodeString KORSaveDocEntry::GetListText() const { return _changed ? _newName : _name; }
