#include "KOREditorCaption.h"

#include "KOR2DManipulator.h"
#include "KOR2DViewer.h"
#include "KOR2DViewpoint.h"
#include "KORFunctionDescriptionRep.h"
#include "KORGraphicFunction.h"
#include "KORMathPoint2Df.h"
#include "KORXYPlotDocument.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace
{
constexpr double kCaptionLineHeight = 16.;

std::vector<KORGraphicFunction*> CaptionSortedCurves(KORXYPlotDocument* iDocument)
{
  std::vector<KORGraphicFunction*> curves;
  for (KORGraphicFunction* curve : *iDocument->GetGraphicFunctions())
    curves.push_back(curve);
  std::stable_sort(curves.begin(), curves.end(), [](KORGraphicFunction* a, KORGraphicFunction* b) {
    return KORGraphicFunction::Compare(a, b) < 0;
  });
  return curves;
}
} // namespace

KOREditorCaption::KOREditorCaption(KORXYPlotDocument* iDocument, double iX, double iY)
  : _document(iDocument), _x(iX), _y(iY)
{
}

KOREditorCaption::~KOREditorCaption() { DeleteDescriptions(); }

void KOREditorCaption::RedrawViewer()
{
  KOR2DViewer* viewer = _document ? _document->GetCaptionViewer() : nullptr;
  if (viewer)
    viewer->Draw();
}

void KOREditorCaption::CallCaptionUpdate()
{
  _waiting = 1;
  RedrawViewer();
}

void KOREditorCaption::ReceiveUpdate(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  CallCaptionUpdate();
}

bool KOREditorCaption::Corners(double& oX0, double& oY0, double& oX1, double& oY1, int& oWidth)
{
  KOR2DViewer* viewer = _document ? _document->GetCaptionViewer() : nullptr;
  if (!viewer)
    return false;
  int height = 0;
  viewer->GetGraphicSize(oWidth, height);
  KORMathPoint2Df corner0;
  KORMathPoint2Df corner1;
  viewer->GetMain2DViewpoint()->ComputeWindow(oWidth, height, viewer->GetMMInSupportUnit(), viewer->GetRatioWH(), 0,
                                              0, corner0, corner1);
  oX0 = corner0.GetX();
  oY0 = corner0.GetY();
  oX1 = corner1.GetX();
  oY1 = corner1.GetY();
  return true;
}

void KOREditorCaption::CreateDescriptions(double, double)
{
  if (!_document || _descriptions)
    return;
  const std::vector<KORGraphicFunction*> curves = CaptionSortedCurves(_document);
  double x0 = 0., y0 = 0., x1 = 0., y1 = 0.;
  int width = 0;
  if (curves.empty() || !Corners(x0, y0, x1, y1, width))
    return;
  KOR2DViewer* viewer = _document->GetCaptionViewer();
  _count = static_cast<int>(curves.size());
  _descriptions = new KORFunctionDescriptionRep*[_count];
  _manipulators = new KOR2DManipulator*[_count];
  for (int i = 1; i <= _count; ++i)
  {
    KORGraphicFunction* curve = curves[i - 1];
    auto* description = new KORFunctionDescriptionRep(curve, x0, y1 - kCaptionLineHeight * i, width, kCaptionLineHeight);
    _descriptions[i - 1] = description;
    AddCallback(curve, UPDATE_EVENT(), &KOREditorCaption::ReceiveUpdate, nullptr);
    viewer->AddRep(description);
    char name[32];
    std::snprintf(name, sizeof name, "Caption%d", i - 1);
    auto* manipulator = new KOR2DManipulator(name, description, this, 2, 0);
    _manipulators[i - 1] = manipulator;
    AddAnalyseNotificationCB(manipulator, manipulator->GetActivateNotification(), &KOREditorCaption::ActivateCB,
                             description->GetFunction());
  }
  viewer->Draw();
}

void KOREditorCaption::DeleteDescriptions()
{
  if (!_descriptions)
    return;
  KOR2DViewer* viewer = _document ? _document->GetCaptionViewer() : nullptr;
  for (int i = 0; i < _count; ++i)
  {
    KORFunctionDescriptionRep* description = _descriptions[i];
    if (viewer)
      viewer->RemoveRep(description);
    KORGraphicFunction* curve = description->GetFunction();
    // A curve no longer listed may be gone: its subscriptions went with it.
    if (curve && _document && _document->GetGraphicFunctions()->Locate(curve))
      RemoveSubscriberCallbacks(curve);
    if (KOR2DManipulator* manipulator = _manipulators[i])
    {
      RemoveAnalyseNotificationCB(manipulator, manipulator->GetActivateNotification(), curve);
      manipulator->RemoveRepToManipulate(description);
      KOR2DManipulator::Destroy(manipulator);
    }
    delete description;
  }
  delete[] _descriptions;
  delete[] _manipulators;
  _descriptions = nullptr;
  _manipulators = nullptr;
  _count = 0;
}

void KOREditorCaption::UpdateCaptionDescriptions(double, double)
{
  if (!_waiting)
    return;
  _waiting = 0;
  if (!_document)
    return;
  const std::vector<KORGraphicFunction*> curves = CaptionSortedCurves(_document);
  bool same = static_cast<int>(curves.size()) == _count && _count > 0;
  for (int i = 0; same && i < _count; ++i)
    same = _descriptions[i]->GetFunction() == curves[i];
  if (same)
  {
    double x0 = 0., y0 = 0., x1 = 0., y1 = 0.;
    int width = 0;
    if (!Corners(x0, y0, x1, y1, width))
      return;
    for (int i = 1; i <= _count; ++i)
      _descriptions[i - 1]->Update(x0, y0 - kCaptionLineHeight * i, width, kCaptionLineHeight);
    RedrawViewer();
    return;
  }
  DeleteDescriptions();
  CreateDescriptions(0., 0.);
  RedrawViewer();
}

void KOREditorCaption::ActivateCB(KORCallbackEvent, void* iSender, KORNotification* iNotification,
                                  KORCallbackData iData, KORCallback)
{
  ChangeActiveFunction(static_cast<KORCommand*>(iSender), iNotification, iData);
}

void KOREditorCaption::ChangeActiveFunction(KORCommand*, KORNotification*, void* iCurve)
{
  if (!_document || _document->GetLockState())
    return;
  _document->SetLockState(1);
  _document->SetActiveFunction(static_cast<KORGraphicFunction*>(iCurve));
  _document->SetLockState(0);
}

void KOREditorCaption::Update(double, double) {}

double KOREditorCaption::GetXPosition() { return _x; }

double KOREditorCaption::GetYPosition() { return _y; }

int KOREditorCaption::GetWidth()
{
  int width = 0;
  if (!_document)
    return 0;
  for (KORGraphicFunction* curve : *_document->GetGraphicFunctions())
    width = std::max(width, 9 * curve->GetName().GetLengthInChar() + 57);
  return width;
}

int KOREditorCaption::GetHeight() { return 16 * _count + 2; }

int KOREditorCaption::IsCaptionWaitingForUpdate() { return _waiting; }

void KOREditorCaption::SetUpdateWaitingStatus(int iWaiting) { _waiting = iWaiting; }

const char* KOREditorCaption::GetClassNameW() { return "KOREditorCaption"; }

KORFunctionDescriptionRep* KOREditorCaption::GetDescription(int iRank) const
{
  return iRank >= 1 && iRank <= _count ? _descriptions[iRank - 1] : nullptr;
}

KOR2DManipulator* KOREditorCaption::GetDescriptionManipulator(int iRank) const
{
  return iRank >= 1 && iRank <= _count ? _manipulators[iRank - 1] : nullptr;
}
