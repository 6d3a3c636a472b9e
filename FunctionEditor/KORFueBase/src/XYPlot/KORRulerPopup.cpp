#include "KORRulerPopup.h"

#include "KORRuler.h"

#include <cmath>

KORRulerPopup::KORRulerPopup(KORDialog* iParent, KORRuler* iRuler)
  : KORFEPopup(iParent, "KORRulerPopup", 0), _ruler(iRuler), _x(iRuler ? iRuler->GetX() : 0.0)
{
  SetVisibility(2);
}

void KORRulerPopup::Apply()
{
  if (_ruler && !_ruler->IsDestructionRequested() && std::isfinite(_x))
    _ruler->SetPosition(static_cast<float>(_x));
}

void KORRulerPopup::ApplyAndExit()
{
  Apply();
  CloseWindow();
}
