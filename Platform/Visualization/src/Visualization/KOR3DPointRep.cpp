#include "KOR3DPointRep.h"

#include "KOR3DMarkerGP.h"

KOR3DPointRep::KOR3DPointRep(const float iPoint[3], int iSymbol)
  : _marker(new KOR3DMarkerGP(iPoint, iPoint ? 1 : 0, iSymbol)),
    _point(iPoint ? std::array<float, 3>{iPoint[0], iPoint[1], iPoint[2]} : std::array<float, 3>{})
{
}

KOR3DPointRep::~KOR3DPointRep()
{
  KORGraphicPrimitive::Destroy(_marker);
}

const std::array<float, 3>& KOR3DPointRep::GetPoint() const
{
  return _point;
}

int KOR3DPointRep::GetSymbol() const
{
  return _marker->GetSymbol();
}

const KORGraphicPrimitive* KOR3DPointRep::GetGraphicPrimitive(int iIndex) const
{
  return iIndex == 0 ? _marker : nullptr;
}

const KORGraphicAttributeSet* KOR3DPointRep::GetGraphicPrimitiveAttribut(int iIndex) const
{
  return iIndex == 0 ? &_set : nullptr;
}
