#include "KORRuler.h"

#include "KOR2DManipulator.h"
#include "KOR2DViewer.h"
#include "KORFEAxisManager.h"
#include "KORFunction.h"
#include "KORGraphicFunction.h"
#include "KORRulerPopup.h"
#include "KORRulerRep.h"
#include "KORXYPlotDocument.h"

#include <algorithm>
#include <cmath>

KORRuler::KORRuler(KORGraphicFunction* iCurve, float iX) : _curve(iCurve), _x(iX)
{
  if (!_curve)
    return;
  AddCallback(_curve, UPDATE_EVENT(), &KORRuler::CurveUpdated, nullptr);
  // The curve announces its own attributes only; its function announces the changes of its values.
  if (_curve->GetFunction())
    AddCallback(_curve->GetFunction(), UPDATE_EVENT(), &KORRuler::CurveUpdated, nullptr);
  KORXYPlotDocument* document = _curve->GetEditor();
  if (document && document->GetAxisManager())
    AddCallback(document->GetAxisManager(), UPDATE_EVENT(), &KORRuler::CurveUpdated, nullptr);
  const KORFEColor colour = _curve->GetColor();
  _rep = new KORRulerRep(this, _x, static_cast<float>(GetValue() * _curve->GetMagnitude()), GetValue());
  _rep->SetColorRGBA(colour.red, colour.green, colour.blue, 255);
  if (document && document->GetViewer())
  {
    document->GetViewer()->AddRep(_rep);
    document->GetViewer()->Draw();
  }
}

KORRuler::~KORRuler() { DropRep(); }

double KORRuler::GetValue()
{
  KORFunction* function = _curve ? _curve->GetFunction() : nullptr;
  return function ? function->Evaluate(_x, 0) : 0.0;
}

void KORRuler::Recompute()
{
  if (_rep && _curve)
    _rep->Modify(_x, static_cast<float>(GetValue() * _curve->GetMagnitude()), GetValue());
}

void KORRuler::SetPosition(float iX)
{
  KORFunction* function = _curve ? _curve->GetFunction() : nullptr;
  if (!function || !std::isfinite(iX))
    return;
  const double start = function->GetFunctionStart();
  const double end = function->GetFunctionEnd();
  _x = static_cast<float>(std::clamp(static_cast<double>(iX), std::min(start, end), std::max(start, end)));
  Recompute();
  KORXYPlotDocument* document = _curve->GetEditor();
  if (document && document->GetViewer())
    document->GetViewer()->Draw();
}

void KORRuler::Erase()
{
  DropRep();
  RequestDelayedDestruction();
}

void KORRuler::DropRep()
{
  if (_rep)
  {
    KORXYPlotDocument* document = _curve ? _curve->GetEditor() : nullptr;
    if (document && document->GetViewer())
      document->GetViewer()->RemoveRep(_rep);
    if (KOR2DManipulator* manipulator = KOR2DManipulator::FindManipulator(_rep))
      manipulator->RemoveRepToManipulate(_rep);
    delete _rep;
    _rep = nullptr;
  }
  if (!_curve)
    return;
  RemoveSubscriberCallbacks(_curve);
  if (_curve->GetFunction())
    RemoveSubscriberCallbacks(_curve->GetFunction());
  if (_curve->GetEditor() && _curve->GetEditor()->GetAxisManager())
    RemoveSubscriberCallbacks(_curve->GetEditor()->GetAxisManager());
  // An erased ruler waits for its deletion after its curve may be gone.
  _curve = nullptr;
}

void KORRuler::CurveUpdated(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback) { Recompute(); }

// The callback data is the ruler itself, passed through the host's data pointer.
void KORRuler::ManipulateRuler(KORCommand* iManipulator, KORNotification*, void** iRuler)
{
  auto* ruler = reinterpret_cast<KORRuler*>(iRuler);
  if (!ruler || !iManipulator || ruler->IsDestructionRequested())
    return;
  const auto* manipulator = static_cast<KOR2DManipulator*>(iManipulator);
  ruler->SetPosition(static_cast<float>(manipulator->GetPosition().origin.GetX()));
}

void KORRuler::EditRuler(KORCommand*, KORNotification*, void** iRuler)
{
  auto* ruler = reinterpret_cast<KORRuler*>(iRuler);
  if (!ruler || !ruler->_curve || ruler->IsDestructionRequested())
    return;
  if (KORXYPlotDocument* document = ruler->_curve->GetEditor())
    new KORRulerPopup(document, ruler);
}
