#include "KORXYPlotDocument.h"

#include "KOR2DBagRep.h"
#include "KOR2DManipulator.h"
#include "KOR2DViewer.h"
#include "KORDlgFrame.h"
#include "KORDlgLabel.h"
#include "KORDlgWindow.h"
#include "KORFECloseNotification.h"
#include "KORFEEndFirstCleanNotif.h"
#include "KORGraphicFunction.h"

#include <algorithm>

KORXYPlotDocument::KORXYPlotDocument(KORCommand* iFather, KORDlgWindow* iWindow, const KORString& iName,
                                     XYPlotDocumentType iType)
  : KORDlgDialog(iWindow, iName.CastToCharPtr()), _documentFather(iFather ? iFather : this), _type(iType),
    _closeNotification(new KORFECloseNotification()), _endFirstCleanNotification(new KORFEEndFirstCleanNotif())
{
  // A document made without a father is its own father for its close notification only: the
  // command tree keeps the window as father, so notifications never loop on the document.
  if (iFather && iFather != iWindow)
    SetFather(iFather);
  BuildPlot();
  AddCallback(this, _endFirstCleanNotification->GetName(), &KORXYPlotDocument::Clean, nullptr);
}

KORXYPlotDocument::~KORXYPlotDocument()
{
  while (_functions.Size() > 0)
  {
    const int before = _functions.Size();
    RemFunction(_functions[1]);
    if (_functions.Size() == before)
      _functions.RemovePosition(1);
  }
  DeleteGrid();
  DeleteAxesAndCaption();
  delete _closeNotification;
  delete _endFirstCleanNotification;
}

void KORXYPlotDocument::BuildPlot()
{
  _captionViewer = new KOR2DViewer(this, "CaptionViewer", 200, 400);
  _viewer = new KOR2DViewer(this, "MainViewer", 600, 400);
  KOR2DViewer::SetCurrentViewer(_viewer);
  AddCallback(_captionViewer, KOR2DViewer::VIEWER_UPDATE(), &KORXYPlotDocument::UpdateCaption, nullptr);
  CreateAxesAndCaption();
  new KORDlgLabel(this, "StatusBar");
  if (_type != 0)
    _dialogFrame = new KORDlgFrame(this, "Dialog");
}

std::string KORXYPlotDocument::GetResourceFilename(int iLevel) const
{
  if (iLevel <= 0)
    return "KORXYPlotDocument";
  return KORDlgDialog::GetResourceFilename(iLevel - 1);
}

KORXYPlotDocument::CurveManipulators* KORXYPlotDocument::FindManipulators(KORGraphicFunction* iCurve)
{
  for (CurveManipulators& entry : _manipulators)
    if (entry.curve == iCurve)
      return &entry;
  return nullptr;
}

KOR2DManipulator* KORXYPlotDocument::GetLineManipulator(KORGraphicFunction* iCurve)
{
  CurveManipulators* entry = FindManipulators(iCurve);
  return entry ? entry->line : nullptr;
}

KOR2DManipulator* KORXYPlotDocument::GetPointManipulator(KORGraphicFunction* iCurve)
{
  CurveManipulators* entry = FindManipulators(iCurve);
  return entry ? entry->point : nullptr;
}

void KORXYPlotDocument::CreateManipulators(KORGraphicFunction* iCurve)
{
  auto* line = new KOR2DManipulator("ManipLine", iCurve->GetBagRepLine(), this, 2, 0);
  auto* point = new KOR2DManipulator("ManipPoint", iCurve->GetBagRepPoint(), this, 2, 0);
  _manipulators.push_back(CurveManipulators{iCurve, line, point});
  for (KOR2DManipulator* manipulator : {line, point})
  {
    AddAnalyseNotificationCB(manipulator, manipulator->GetActivateNotification(), &KORXYPlotDocument::ChangeActiveFunctionCB, iCurve);
    AddAnalyseNotificationCB(manipulator, manipulator->GetPreactivateNotification(), &KORXYPlotDocument::PreactivateCB,
                             iCurve);
    AddAnalyseNotificationCB(manipulator, manipulator->GetManipulateNotification(), &KORXYPlotDocument::MoveCB, iCurve);
    AddAnalyseNotificationCB(manipulator, manipulator->GetEndContextNotification(), &KORXYPlotDocument::EndContextCB,
                             iCurve);
  }
  AddAnalyseNotificationCB(line, line->GetContextNotification(), &KORXYPlotDocument::CallPopupLine, iCurve);
  AddAnalyseNotificationCB(point, point->GetContextNotification(), &KORXYPlotDocument::CallPopupPoint, iCurve);
}

void KORXYPlotDocument::DestroyManipulators(KORGraphicFunction* iCurve)
{
  auto entry = std::find_if(_manipulators.begin(), _manipulators.end(),
                            [iCurve](const CurveManipulators& iEntry) { return iEntry.curve == iCurve; });
  if (entry == _manipulators.end())
    return;
  for (KOR2DManipulator* manipulator : {entry->line, entry->point})
  {
    RemoveSubscriberCallbacks(manipulator);
    manipulator->RemoveRepToManipulate(manipulator == entry->line ? static_cast<KORRep*>(iCurve->GetBagRepLine())
                                                                  : static_cast<KORRep*>(iCurve->GetBagRepPoint()));
    // Delayed: the manipulator may be the one whose notification is being handled.
    KOR2DManipulator::Destroy(manipulator);
  }
  if (_editCurve == iCurve)
    _editCurve = nullptr;
  _manipulators.erase(entry);
}

void KORXYPlotDocument::RemoveEditSubscriptions()
{
  if (CurveManipulators* entry = FindManipulators(_editCurve))
  {
    RemoveAnalyseNotificationCB(entry->line, entry->line->GetEditNotification(), _editCurve);
    RemoveAnalyseNotificationCB(entry->point, entry->point->GetEditNotification(), _editCurve);
  }
  _editCurve = nullptr;
}

void KORXYPlotDocument::MoveEditSubscriptions(KORGraphicFunction* iCurve)
{
  RemoveEditSubscriptions();
  CurveManipulators* entry = FindManipulators(iCurve);
  if (!entry)
    return;
  AddAnalyseNotificationCB(entry->line, entry->line->GetEditNotification(), &KORXYPlotDocument::EditCB, iCurve);
  AddAnalyseNotificationCB(entry->point, entry->point->GetEditNotification(), &KORXYPlotDocument::EditCB, iCurve);
  _editCurve = iCurve;
}

void KORXYPlotDocument::SetActiveFunction(KORGraphicFunction* iCurve)
{
  const int rank = _functions.Locate(iCurve);
  if (rank == 0)
    return;
  _functions.RemovePosition(rank);
  _functions.InsertAt(1, iCurve);
  MoveEditSubscriptions(iCurve);
  CallCaptionUpdate();
  Refresh();
}

void KORXYPlotDocument::ChangeActiveFunction(KORCommand*, KORNotification*, void* iCurve)
{
  if (_lock)
    return;
  SetLockState(1);
  SetActiveFunction(static_cast<KORGraphicFunction*>(iCurve));
  SetLockState(0);
}

void KORXYPlotDocument::AddFunction(KORGraphicFunction* iCurve)
{
  if (!iCurve || _functions.Locate(iCurve) != 0 || !iCurve->IsComplete())
    return;
  if (iCurve->GetEditor() && iCurve->GetEditor() != this)
    return;
  if (_functions.Size() == 0)
    CreateGrid();
  _functions.Append(iCurve);
  iCurve->SetEditor(this);
  CreateManipulators(iCurve);
  if (iCurve->GetName().IsNull())
    iCurve->SetName("no name", 0);
  AttachCurveToAxes(iCurve);
  SetActiveFunction(iCurve);
}

void KORXYPlotDocument::RemFunction(KORGraphicFunction* iCurve)
{
  const int rank = _functions.Locate(iCurve);
  if (rank == 0)
    return;
  const bool wasActive = rank == 1;
  if (wasActive && _functions.Size() == 1)
  {
    UndisplayAxisManager();
    RemoveEditSubscriptions();
  }
  DestroyManipulators(iCurve);
  DetachCurveFromAxes(iCurve);
  _functions.RemovePosition(rank);
  iCurve->Undisplay(_viewer);
  iCurve->ResetEditor();
  CallCaptionUpdate();
  UpdateXAxis();
  if (_functions.Size() == 0)
  {
    DeleteGrid();
    return;
  }
  if (wasActive)
    SetActiveFunction(_functions[1]);
}

void KORXYPlotDocument::Refresh()
{
  if (_refreshing || !_viewer)
    return;
  _refreshing = true;
  DisplayDecorations(_viewer);
  for (int i = _functions.Size(); i >= 1; --i)
    if (KORGraphicFunction* curve = _functions[i])
      curve->Display(_viewer);
  _refreshing = false;
}

void KORXYPlotDocument::Reframe()
{
  if (_refreshing || !_viewer)
    return;
  _refreshing = true;
  float xMin = 0.f, xMax = 1.f, yMin = 0.f, yMax = 1.f;
  if (GetFrameRange(xMin, xMax, yMin, yMax))
    _viewer->ReframeOn(xMin, xMax, yMin, yMax);
  _viewer->Draw();
  CallCaptionUpdate();
  _refreshing = false;
}

KORNotification* KORXYPlotDocument::GetFECloseNotification() { return _closeNotification; }

KORNotification* KORXYPlotDocument::GetFEEndFirstCleanNotification() { return _endFirstCleanNotification; }

void KORXYPlotDocument::EndEditorDocument()
{
  SendNotification(_documentFather == this ? this : _documentFather, _closeNotification);
}

void KORXYPlotDocument::UpdateCaption(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  UpdateCaptionDescriptions();
}

void KORXYPlotDocument::DestroyXYPlot()
{
  SetVisibility(4);
  if (_captionViewer)
    RemoveCallbacksOn(_captionViewer, KOR2DViewer::VIEWER_UPDATE(), nullptr);
  DeleteCaptionDescriptions();
  while (_functions.Size() > 0)
    RemFunction(_functions[1]);
  SendNotification(this, _endFirstCleanNotification);
}

void KORXYPlotDocument::Clean(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  RequestDelayedDestruction();
}

void KORXYPlotDocument::OpenPopup(KORGraphicFunction* iCurve)
{
  if (_lock || _functions.Locate(iCurve) == 0)
    return;
  SetLockState(1);
  // The pop-up is a child of the document: it unlocks it when it closes, and goes with it.
  CreateCurvePopup(iCurve);
}

void KORXYPlotDocument::CallPopupPoint(KORCallbackEvent, void*, KORNotification*, KORCallbackData iCurve, KORCallback)
{
  OpenPopup(static_cast<KORGraphicFunction*>(iCurve));
}

void KORXYPlotDocument::CallPopupLine(KORCallbackEvent, void*, KORNotification*, KORCallbackData iCurve, KORCallback)
{
  OpenPopup(static_cast<KORGraphicFunction*>(iCurve));
}

void KORXYPlotDocument::ChangeActiveFunctionCB(KORCallbackEvent, void* iSender, KORNotification* iNotification,
                                   KORCallbackData iCurve, KORCallback)
{
  ChangeActiveFunction(static_cast<KORCommand*>(iSender), iNotification, iCurve);
}

// Hovering and dragging a curve change nothing in the plot.
void KORXYPlotDocument::PreactivateCB(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback) {}

void KORXYPlotDocument::MoveCB(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback) {}

void KORXYPlotDocument::EndContextCB(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback) {}

void KORXYPlotDocument::EditCB(KORCallbackEvent, void*, KORNotification*, KORCallbackData iCurve, KORCallback)
{
  OpenPopup(static_cast<KORGraphicFunction*>(iCurve));
}
