#include "KORRep.h"

#include "KORBoundingElement.h"

#include <algorithm>
#include <cmath>
#include <utility>

KORRep::KORRep() = default;

KORRep::~KORRep() = default;

bool KORRep::AddPrimitive(Kind iKind, std::vector<double> iCoordinates, std::array<int, 3> iColour)
{
  const size_t points = iCoordinates.size() / 3;
  if (points == 0 || iCoordinates.size() % 3 != 0)
    return false;
  if ((iKind == Kind::Polyline && points < 2) || (iKind == Kind::Triangles && points % 3 != 0))
    return false;
  if (iKind != Kind::Points && iKind != Kind::Polyline && iKind != Kind::Triangles)
    return false;
  if (!std::all_of(iCoordinates.begin(), iCoordinates.end(), [](double iValue) { return std::isfinite(iValue); }))
    return false;
  if (!std::all_of(iColour.begin(), iColour.end(), [](int iValue) { return iValue >= 0 && iValue <= 255; }))
    return false;
  _primitives.push_back(Primitive{iKind, iColour, std::move(iCoordinates)});
  return true;
}

void KORRep::AddChild(std::unique_ptr<KORRep> iChild)
{
  if (iChild)
    _children.push_back(std::move(iChild));
}

void KORRep::DrawShading(KORRender& iRender, int iInside)
{
  for (const auto& child : _children)
    child->DrawShading(iRender, iInside);
}

void KORRep::ListChildren(std::vector<const KORRep*>& oChildren) const
{
  for (const auto& child : _children)
    oChildren.push_back(child.get());
}

const KORGraphicPrimitive* KORRep::GetGraphicPrimitive(int) const
{
  return nullptr;
}

const KORGraphicAttributeSet* KORRep::GetGraphicPrimitiveAttribut(int) const
{
  return nullptr;
}

int KORRep::GetGraphicPrimitiveSubElement(int) const
{
  return -1;
}

void KORRep::SetBoundingElement(const KORBoundingElement& iBounding)
{
  _bounding = iBounding.Clone();
}
