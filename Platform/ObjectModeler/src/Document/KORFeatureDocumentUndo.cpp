#include "KORDocumentUndoRecord.h"

#include "KORFeature.h"
#include "KORFeatureDocument.h"
#include "KORUndoDocument.h"
#include "TIE_KORIUndoTransaction.h"

#include <algorithm>

KORImplementTIE(KORIUndoTransaction, KORFeatureDocument)

namespace
{
KORFeature* KORUndoFeatureOf(const KORBaseUnknown_var& iHandle) { return static_cast<KORFeature*>(iHandle.GetPointer()); }
} // namespace

std::vector<KORFeature*> KORFeatureDocument::UndoRecord::HeldFeatures() const
{
  std::vector<KORFeature*> features;
  const auto add = [&features](const Step& iStep) {
    for (const Change& change : iStep.changes)
      features.push_back(KORUndoFeatureOf(change.feature));
  };
  for (const Step& step : done)
    add(step);
  for (const Step& step : undone)
    add(step);
  if (open)
    add(*open);
  return features;
}

KORUndoDocument* KORFeatureDocument::GetUndoDocument(int iKind)
{
  if (iKind != 1)
    return nullptr;
  if (!_undo)
    _undo = std::make_unique<UndoRecord>();
  if (!_undo->manager)
    _undo->manager = std::make_unique<KORUndoDocument>(*this);
  return _undo->manager.get();
}

void KORUndoDocument::SetSaveTransaction(int) { _savedSteps = _document.GetUndoStepCount(); }

void KORFeatureDocument::OpenUndoStep()
{
  if (!_undo)
    _undo = std::make_unique<UndoRecord>();
  if (_undo->open)
    return;
  _undo->open = std::make_unique<UndoRecord::Step>();
  _undo->open->lastIdBefore = _lastId;
}

void KORFeatureDocument::CloseUndoStep()
{
  if (!_undo || !_undo->open)
    return;
  std::unique_ptr<UndoRecord::Step> step = std::move(_undo->open);
  step->lastIdAfter = _lastId;
  step->modified.clear();
  for (UndoRecord::Change& change : step->changes)
    if (change.kind == UndoRecord::Modified)
      change.after = KORUndoFeatureOf(change.feature)->SaveState();
  if (step->changes.empty())
    return;
  _undo->done.push_back(std::move(*step));
  for (const UndoRecord::Change& change : _undo->done.back().changes)
    if (change.kind == UndoRecord::Modified)
      Notify(FeatureModified, KORUndoFeatureOf(change.feature));
}

int KORFeatureDocument::IsUndoStepOpen() const { return _undo && _undo->open ? 1 : 0; }
int KORFeatureDocument::GetUndoStepCount() const { return _undo ? static_cast<int>(_undo->done.size()) : 0; }
int KORFeatureDocument::GetRedoStepCount() const { return _undo ? static_cast<int>(_undo->undone.size()) : 0; }

void KORFeatureDocument::RecordChange(KORFeature* iFeature)
{
  if (!_undo || _undo->replaying || !iFeature)
    return;
  // A new change ends what could be redone.
  _undo->undone.clear();
  if (!_undo->open)
    return;
  // The values before the step's first change are the ones to give back; a feature the step added
  // goes back out of the document, but its values are restored all the same for a later redo.
  if (!_undo->open->modified.insert(iFeature).second)
    return;
  _undo->open->changes.push_back({UndoRecord::Modified, KORBaseUnknown_var(iFeature), iFeature->GetId(), iFeature->SaveState(), nullptr});
}

int KORFeatureDocument::Undo()
{
  if (!_undo || _undo->open || _undo->done.empty())
    return 0;
  UndoRecord::Step step = std::move(_undo->done.back());
  _undo->done.pop_back();
  _undo->replaying = true;
  for (auto change = step.changes.rbegin(); change != step.changes.rend(); ++change)
  {
    KORFeature* feature = KORUndoFeatureOf(change->feature);
    switch (change->kind)
    {
    case UndoRecord::Added:
      Detach(feature);
      break;
    case UndoRecord::Removed:
      Reattach(feature, change->id);
      break;
    case UndoRecord::Modified:
      feature->RestoreState(*change->before);
      Notify(FeatureModified, feature);
      break;
    }
  }
  _undo->replaying = false;
  // Ids given by the step are given again after it: nothing names them once it is undone.
  _lastId = step.lastIdBefore;
  _undo->undone.push_back(std::move(step));
  SetDirty(1);
  return 1;
}

int KORFeatureDocument::Redo()
{
  if (!_undo || _undo->open || _undo->undone.empty())
    return 0;
  UndoRecord::Step step = std::move(_undo->undone.back());
  _undo->undone.pop_back();
  _undo->replaying = true;
  for (const UndoRecord::Change& change : step.changes)
  {
    KORFeature* feature = KORUndoFeatureOf(change.feature);
    switch (change.kind)
    {
    case UndoRecord::Added:
      Reattach(feature, change.id);
      break;
    case UndoRecord::Removed:
      Detach(feature);
      break;
    case UndoRecord::Modified:
      feature->RestoreState(*change.after);
      Notify(FeatureModified, feature);
      break;
    }
  }
  _undo->replaying = false;
  _lastId = step.lastIdAfter;
  _undo->done.push_back(std::move(step));
  SetDirty(1);
  return 1;
}

void KORFeatureDocument::Reattach(KORFeature* iFeature, long iId)
{
  if (!iFeature || !_memberSet.insert(iFeature).second)
    return;
  iFeature->AddRef();
  iFeature->SetDocument(this, iId);
  const auto place = std::lower_bound(_members.begin(), _members.end(), iId,
                                      [](const KORFeature* iMember, long iWanted) { return iMember->GetId() < iWanted; });
  _members.insert(place, iFeature);
  NoteJoined(iFeature);
  Notify(FeatureCreated, iFeature);
}

void KORFeatureDocument::Detach(KORFeature* iFeature)
{
  if (!iFeature || _memberSet.erase(iFeature) == 0)
    return;
  _members.erase(std::find(_members.begin(), _members.end(), iFeature));
  NoteLeft(iFeature);
  Notify(FeatureRemoved, iFeature);
  iFeature->SetDocument(nullptr, 0);
  iFeature->Release();
}

int KORFeatureDocument::AddModelListener(ModelListener iListener)
{
  if (!iListener)
    return 0;
  _listeners.emplace_back(++_lastListenerId, std::move(iListener));
  return _lastListenerId;
}

void KORFeatureDocument::RemoveModelListener(int iListenerId)
{
  std::erase_if(_listeners, [iListenerId](const auto& iEntry) { return iEntry.first == iListenerId; });
}

void KORFeatureDocument::Notify(int iEvent, KORFeature* iFeature)
{
  for (const auto& [id, listener] : _listeners)
    listener(iEvent, iFeature);
}
