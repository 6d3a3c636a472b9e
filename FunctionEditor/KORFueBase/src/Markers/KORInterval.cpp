#include "KORInterval.h"

#include "KOR2DManipulator.h"
#include "KOR2DViewer.h"
#include "KORFunction.h"
#include "KORGraphicFunction.h"
#include "KORIntervalPopup.h"
#include "KORIntervalRep.h"
#include "KORMathConstants.h"
#include "KORPrimaryFunction.h"
#include "KORXYPlotDocument.h"

#include <cstring>

namespace
{
// The flag that shows a marker as active or edited.
constexpr int IntervalActiveFlag = 2;

KORXYPlotDocument* IntervalEditorOf(KORPrimaryFunction* iPiece)
{
  KORFunction* function = iPiece ? iPiece->GetFunction() : nullptr;
  KORGraphicFunction* graphic = function ? function->GetGraphicFunction() : nullptr;
  return graphic ? graphic->GetEditor() : nullptr;
}
}

KORInterval::KORInterval(KORListPtrKORInterval* iSiblings, KORPrimaryFunction* iPiece)
  : _siblings(iSiblings), _piece(iPiece)
{
  if (!_piece)
    return;
  KORXYPlotDocument* editor = IntervalEditorOf(_piece);
  _viewer = editor ? editor->GetViewer() : nullptr;
  _position = static_cast<float>(_piece->GetIntervalStart());
  _rep = new KORIntervalRep(_piece);
  SetHighlight(1);
  if (_viewer)
  {
    _viewer->AddRep(_rep);
    _viewer->Draw();
  }
  _manipulator = new KOR2DManipulator("IntervalRep", _rep, this, 2, 0);
  SetIntervalObjectPosition(_position);
  AddAnalyseNotificationCB(_manipulator, _manipulator->GetBeginManipulateNotification(),
                           &KORInterval::ManipulateInterval, nullptr);
  AddAnalyseNotificationCB(_manipulator, _manipulator->GetManipulateNotification(), &KORInterval::Manipulate,
                           nullptr);
  AddAnalyseNotificationCB(_manipulator, _manipulator->GetEditNotification(), &KORInterval::Edit, _rep);
  AddAnalyseNotificationCB(_manipulator, _manipulator->GetEndEditNotification(), &KORInterval::EndEdit, _rep);
  AddAnalyseNotificationCB(_manipulator, _manipulator->GetActivateNotification(), &KORInterval::Activate, nullptr);
  AddAnalyseNotificationCB(_manipulator, _manipulator->GetEndManipulateNotification(), &KORInterval::EndManipulate,
                           nullptr);
}

KORInterval::~KORInterval()
{
  DropManipulator();
  if (_rep && _viewer)
    _viewer->RemoveRep(_rep);
  delete _rep;
  _rep = nullptr;
}

void KORInterval::DropManipulator()
{
  if (!_manipulator)
    return;
  RemoveSubscriberCallbacks(_manipulator);
  _manipulator->RemoveRepToManipulate(_rep);
  KOR2DManipulator::Destroy(_manipulator);
  _manipulator = nullptr;
}

void KORInterval::Erase()
{
  DropManipulator();
  if (_rep)
  {
    if (_viewer)
      _viewer->RemoveRep(_rep);
    delete _rep;
    _rep = nullptr;
  }
  RequestDelayedDestruction();
}

void KORInterval::GetBounds(KORPrimaryFunction* iPiece, double& oLower, double& oUpper)
{
  oLower = -KORMathInfinite;
  oUpper = KORMathInfinite;
  KORFunction* function = iPiece ? iPiece->GetFunction() : nullptr;
  if (!function)
    return;
  if (KORPrimaryFunction* previous = function->GetPrimaryFunctionBefore(iPiece))
    oLower = previous->GetIntervalStart();
  if (function->GetPrimaryFunctionAfter(iPiece))
    oUpper = iPiece->GetIntervalEnd();
}

void KORInterval::SetPosition(float iX)
{
  if (!_rep)
    return;
  _position = iX;
  _rep->Modify(iX, 0);
  SetIntervalObjectPosition(iX);
  RefreshSiblings();
  if (_viewer)
    _viewer->Draw();
}

void KORInterval::SetIntervalObjectPosition(float iX)
{
  if (!_manipulator)
    return;
  KOR2DManipulator::Position position;
  position.origin = KORMathPoint2D(iX, 0.0);
  _manipulator->SetPosition(position);
}

void KORInterval::Update()
{
  if (_rep)
    _rep->Update();
}

void KORInterval::Display(KOR2DViewer* iViewer)
{
  KOR2DViewer* viewer = iViewer ? iViewer : KOR2DViewer::GetCurrentViewer();
  if (!viewer || !_rep)
    return;
  if (_viewer)
    Undisplay(_viewer);
  _viewer = viewer;
  BuildDisplay(viewer);
}

void KORInterval::Undisplay(KOR2DViewer* iViewer)
{
  KOR2DViewer* viewer = iViewer ? iViewer : _viewer;
  if (viewer && _rep)
    viewer->RemoveRep(_rep);
  _viewer = nullptr;
}

void KORInterval::BuildDisplay(KOR2DViewer* iViewer)
{
  KOR2DViewer* viewer = iViewer ? iViewer : _viewer;
  if (!viewer || !_rep)
    return;
  viewer->AddRep(_rep);
  viewer->Draw();
}

void KORInterval::RefreshSiblings()
{
  if (!_siblings)
  {
    Update();
    return;
  }
  for (int i = _siblings->Size(); i >= 1; --i)
  {
    KORInterval* marker = (*_siblings)[i];
    if (!marker || !marker->_rep)
      continue;
    if (marker->_viewer)
    {
      marker->_viewer->RemoveRep(marker->_rep);
      marker->_viewer->AddRep(marker->_rep);
    }
    marker->Update();
  }
}

void KORInterval::SetHighlight(int iOn)
{
  if (!_rep)
    return;
  KORGraphicAttributeSet set = _rep->GetGraphicAttributeSet();
  const int flags = set.GetFlagByte();
  set.SetFlagByte(iOn ? flags | IntervalActiveFlag : flags & ~IntervalActiveFlag);
  _rep->SetGraphicAttributeSet(set);
  if (_viewer)
    _viewer->Draw();
}

void KORInterval::ManipulateInterval(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  if (!_rep || !_manipulator)
    return;
  const float x = static_cast<float>(_manipulator->GetPosition().origin.GetX());
  _rep->Modify(x, 0);
  _position = x;
  RefreshSiblings();
}

void KORInterval::Manipulate(KORCallbackEvent, void*, KORNotification* iNotification, KORCallbackData, KORCallback)
{
  if (!_rep || !iNotification || std::strncmp(iNotification->GetName(), "KOR2DManipulator", 16) != 0)
    return;
  const double dx = static_cast<KOR2DManipulatorNotification*>(iNotification)->GetDX();
  const float x = static_cast<float>(_position + dx);
  _rep->Modify(x, 0);
  _position = x;
  RefreshSiblings();
}

void KORInterval::Edit(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  SetHighlight(1);
  new KORIntervalPopup(this, IntervalEditorOf(_piece));
}

void KORInterval::EndEdit(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback) { SetHighlight(0); }

void KORInterval::Activate(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback) { SetHighlight(1); }

void KORInterval::EndManipulate(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  SetHighlight(0);
}
