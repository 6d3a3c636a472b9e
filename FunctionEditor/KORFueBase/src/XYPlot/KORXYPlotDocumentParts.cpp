// The XY plot document's calls into the axes, the grid, the caption and the curve pop-up.
#include "KOR2DViewer.h"
#include "KOREditorCaption.h"
#include "KOREditorPopup.h"
#include "KORFEAxisManager.h"
#include "KORFunction.h"
#include "KORGraphicFunction.h"
#include "KORGrid.h"
#include "KORXAxis.h"
#include "KORXYPlotDocument.h"
#include "KORYAxis.h"

void KORXYPlotDocument::CreateAxesAndCaption()
{
  _xAxis = new KORXAxis(this, "X");
  _axisManager = new KORFEAxisManager(this);
  _axisManager->SetCallback(_xAxis);
  _caption = new KOREditorCaption(this, 0.0, 0.0);
}

void KORXYPlotDocument::DeleteAxesAndCaption()
{
  delete _caption;
  _caption = nullptr;
  if (_axisManager)
  {
    _axisManager->RemCallback(_xAxis);
    _axisManager->Undisplay(_viewer);
  }
  delete _axisManager;
  _axisManager = nullptr;
  if (_xAxis)
    _xAxis->Undisplay(_viewer);
  delete _xAxis;
  _xAxis = nullptr;
}

void KORXYPlotDocument::CreateGrid()
{
  if (_grid)
    return;
  _grid = new KORGrid(_xAxis, nullptr);
  _grid->SetXAxis(_xAxis);
  _grid->Display(_viewer);
}

void KORXYPlotDocument::DeleteGrid()
{
  if (!_grid)
    return;
  _grid->Undisplay(_viewer);
  delete _grid;
  _grid = nullptr;
}

void KORXYPlotDocument::AttachCurveToAxes(KORGraphicFunction* iCurve)
{
  if (_axisManager && iCurve->GetYAxis())
    _axisManager->AddAxis(iCurve->GetYAxis());
  if (_xAxis)
  {
    _xAxis->Update();
    _xAxis->SetCallback(iCurve->GetFunction());
  }
}

void KORXYPlotDocument::DetachCurveFromAxes(KORGraphicFunction* iCurve)
{
  KORYAxis* axis = iCurve->GetYAxis();
  bool shared = false;
  for (KORGraphicFunction* other : _functions)
    shared = shared || (other && other != iCurve && other->GetYAxis() == axis);
  if (_axisManager && axis && !shared)
  {
    axis->Undisplay(_viewer);
    _axisManager->RemAxis(axis);
  }
  if (_xAxis)
    _xAxis->RemCallback(iCurve->GetFunction());
}

void KORXYPlotDocument::UndisplayAxisManager()
{
  if (_axisManager)
    _axisManager->Undisplay(_viewer);
}

void KORXYPlotDocument::UpdateXAxis()
{
  if (_xAxis)
    _xAxis->Update();
}

void KORXYPlotDocument::CallCaptionUpdate()
{
  if (_caption)
    _caption->CallCaptionUpdate();
}

void KORXYPlotDocument::UpdateCaptionDescriptions()
{
  if (_caption)
    _caption->UpdateCaptionDescriptions(0, 0);
}

void KORXYPlotDocument::DeleteCaptionDescriptions()
{
  if (_caption)
    _caption->DeleteDescriptions();
}

void KORXYPlotDocument::DisplayDecorations(KOR2DViewer* iViewer)
{
  if (_grid)
    _grid->Display(iViewer);
  if (_xAxis)
    _xAxis->Display(iViewer);
  if (_axisManager)
    _axisManager->Display(iViewer);
}

bool KORXYPlotDocument::GetFrameRange(float& oXMin, float& oXMax, float& oYMin, float& oYMax)
{
  if (!_xAxis || !_axisManager)
    return false;
  // x is drawn as is: the X axis' own range; y in the common range the axis manager laid out.
  oXMin = static_cast<float>(_xAxis->GetMin());
  oXMax = static_cast<float>(_xAxis->GetMax());
  oYMin = static_cast<float>(_axisManager->GetMin());
  oYMax = static_cast<float>(_axisManager->GetMax());
  return true;
}

KORDialog* KORXYPlotDocument::CreateCurvePopup(KORGraphicFunction* iCurve)
{
  return new KOREditorPopup(iCurve, this);
}
