#include "KORFEAxisRep.h"

#include "KORFEAxis.h"
#include "KORFETraces.h"
#include "KORGraphicPrimitive.h"
#include "KORRender.h"
#include "KORTrace.h"

namespace
{
void AxisRepDebugLine(const char* iText)
{
  if (KORFEDebugTrace)
    KORFEDebugTrace->TraPutLN(iText);
}
}

KORFEAxisRep::KORFEAxisRep(KORFEAxis* iAxis) : _axis(iAxis) {}

KORFEAxisRep::~KORFEAxisRep()
{
  if (_axis)
    _axis->ResetRep();
  DestroyPrimitives();
}

KORFEAxis* KORFEAxisRep::GetAxis() { return _axis; }

void KORFEAxisRep::Update()
{
  DestroyPrimitives();
  CreateGP();
}

void KORFEAxisRep::AutoTest()
{
  AxisRepDebugLine("KORFEAxisRep::AutoTest Debut ");
  CreateGP();
  AxisRepDebugLine("KORFEAxisRep::AutoTest Fin ");
}

void KORFEAxisRep::CreateGP() { AxisRepDebugLine("KORFEAxisRep::CreateGP : ne fait rien appeler la methode d'un de ses fils"); }

void KORFEAxisRep::DrawShading(KORRender& iRender, int)
{
  if (!iRender.AcceptRepresentation(this))
    return;
  iRender.SetCurrentAttribute(GetGraphicAttributeSet());
  for (KORGraphicPrimitive* primitive : _primitives)
  {
    if (primitive)
      iRender.Draw2DPrimitive(primitive);
  }
}

KORGraphicPrimitive* KORFEAxisRep::GetPrimitive(int iIndex) const
{
  return iIndex >= 0 && iIndex < PrimitiveCount ? _primitives[static_cast<size_t>(iIndex)] : nullptr;
}

void KORFEAxisRep::SetPrimitive(int iIndex, KORGraphicPrimitive* iPrimitive)
{
  if (iIndex < 0 || iIndex >= PrimitiveCount)
  {
    KORGraphicPrimitive::Destroy(iPrimitive);
    return;
  }
  KORGraphicPrimitive::Destroy(_primitives[static_cast<size_t>(iIndex)]);
  _primitives[static_cast<size_t>(iIndex)] = iPrimitive;
}

void KORFEAxisRep::DestroyPrimitives()
{
  for (KORGraphicPrimitive*& primitive : _primitives)
  {
    KORGraphicPrimitive::Destroy(primitive);
    primitive = nullptr;
  }
}
