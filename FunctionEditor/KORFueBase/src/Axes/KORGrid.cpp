#include "KORGrid.h"

#include "KOR2DViewer.h"
#include "KORFEAxisUpdates.h"
#include "KORGraphicAttributeSet.h"
#include "KORGridRep.h"
#include "KORXAxis.h"
#include "KORXYPlotDocument.h"
#include "KORYAxis.h"

KORGrid::KORGrid(KORXAxis* iXAxis, KORYAxis* iYAxis) : _xAxis(iXAxis), _yAxis(iYAxis) {}

KORGrid::~KORGrid()
{
  Undisplay(nullptr);
  KORGridRep* rep = _rep;
  _rep = nullptr;
  if (rep)
    rep->_grid = nullptr;
  delete rep;
  DropXAxisCallback();
}

void KORGrid::DropXAxisCallback()
{
  if (_xAxis && _xCallback)
    RemoveCallback(_xAxis, _xCallback);
  _xCallback = 0;
}

void KORGrid::SetXAxis(KORXAxis* iAxis)
{
  DropXAxisCallback();
  _xAxis = iAxis;
  if (_xAxis)
    _xCallback = AddCallback(_xAxis, UPDATE_EVENT(), &KORGrid::XAxisUpdated, nullptr);
  Update();
}

KORXAxis* KORGrid::GetXAxis() { return _xAxis; }

void KORGrid::SetYAxis(KORYAxis* iAxis)
{
  _yAxis = iAxis;
  Update();
}

KORYAxis* KORGrid::GetYAxis() { return _yAxis; }

KORGridRep* KORGrid::GetRep()
{
  if (!_rep)
  {
    _rep = new KORGridRep(this);
    _rep->CreateGP();
  }
  return _rep;
}

void KORGrid::BuildDisplay(KOR2DViewer* iViewer)
{
  KOR2DViewer* viewer = iViewer ? iViewer : (GetViewer() ? GetViewer() : KOR2DViewer::GetCurrentViewer());
  if (!viewer)
    return;
  if (_rep)
    _rep->Update();
  KORGridRep* rep = GetRep();
  KORGraphicAttributeSet set;
  set.SetColorRGBA(static_cast<unsigned>(_color.red), static_cast<unsigned>(_color.green),
                   static_cast<unsigned>(_color.blue), 255u);
  set.SetLineType(_lineType >= 0 && _lineType <= 63 ? _lineType : 1);
  set.SetThickness(_lineThickness < 16 ? _lineThickness : 1);
  set.SetTransparent(1);
  rep->SetGraphicAttributeSet(set);
  SetViewer(viewer);
  viewer->AddRep(rep);
  viewer->Draw();
}

void KORGrid::Undisplay(KOR2DViewer* iViewer)
{
  KOR2DViewer* viewer = iViewer ? iViewer : GetViewer();
  if (!viewer)
    return;
  if (_rep)
    viewer->RemoveRep(_rep);
  if (viewer == GetViewer())
    SetViewer(nullptr);
  viewer->Draw();
}

void KORGrid::Update()
{
  // Re-displayed in the viewer it is in.
  if (KOR2DViewer* viewer = GetViewer())
    BuildDisplay(viewer);
  else if (_rep)
    _rep->Update();
}

void KORGrid::XAxisUpdated(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  Update();
  if (_xAxis && _xAxis->GetEditor())
    _xAxis->GetEditor()->Refresh();
}
