#include "KOR2DRep.h"

#include "KOR2DBagRep.h"
#include "KOR2DBoundingBox.h"
#include "KORRender.h"

#include <algorithm>
#include <cmath>
#include <limits>

KOR2DRep::~KOR2DRep()
{
  // A bag keeps raw pointers: leave every bag before going.
  const std::vector<KOR2DBagRep*> parents = _parents;
  for (KOR2DBagRep* bag : parents)
    bag->RemoveChild(this);
}

void KOR2DRep::UpdateParentsBounding()
{
  for (KOR2DBagRep* bag : _parents)
    bag->ChildBoundsChanged(this);
}

void KOR2DRep::AddParent(KOR2DBagRep* iBag)
{
  if (std::find(_parents.begin(), _parents.end(), iBag) == _parents.end())
    _parents.push_back(iBag);
}

void KOR2DRep::RemoveParent(KOR2DBagRep* iBag)
{
  _parents.erase(std::remove(_parents.begin(), _parents.end(), iBag), _parents.end());
}

KOR2DBagRep::~KOR2DBagRep()
{
  for (KORRep* child : GetChildList())
    if (KOR2DRep* rep = child->As2DRep())
      rep->RemoveParent(this);
}

void KOR2DBagRep::AddChild(KOR2DRep* iChild)
{
  if (!iChild)
    return;
  const size_t before = GetChildList().size();
  KORBagRep::AddChild(static_cast<KORRep*>(iChild));
  if (GetChildList().size() != before)
    iChild->AddParent(this);
}

void KOR2DBagRep::RemoveChild(KOR2DRep* iChild)
{
  if (!iChild)
    return;
  KORBagRep::RemoveChild(iChild);
  iChild->RemoveParent(this);
}

void KOR2DBagRep::ComputeBoundingElement()
{
  float box[4] = {std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest(),
                  std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest()};
  bool any = false;
  for (KORRep* child : GetChildList())
  {
    const auto* bounding = dynamic_cast<const KOR2DBoundingBox*>(child->GetBoundingElement());
    if (!bounding)
      continue;
    any = true;
    box[0] = std::min({box[0], bounding->GetUMin(), bounding->GetUMax()});
    box[1] = std::max({box[1], bounding->GetUMin(), bounding->GetUMax()});
    box[2] = std::min({box[2], bounding->GetVMin(), bounding->GetVMax()});
    box[3] = std::max({box[3], bounding->GetVMin(), bounding->GetVMax()});
  }
  SetBoundingElement(any ? KOR2DBoundingBox(box[0], box[1], box[2], box[3]) : KOR2DBoundingBox());
  _bounded = any;
}

void KOR2DBagRep::ChildBoundsChanged(const KORRep* iChild)
{
  const auto* child = iChild ? dynamic_cast<const KOR2DBoundingBox*>(iChild->GetBoundingElement()) : nullptr;
  if (!child)
    return;
  const auto* own = _bounded ? dynamic_cast<const KOR2DBoundingBox*>(GetBoundingElement()) : nullptr;
  if (!own)
  {
    SetBoundingElement(*child);
    _bounded = true;
    return;
  }
  const float u[4] = {own->GetUMin(), own->GetUMax(), child->GetUMin(), child->GetUMax()};
  const float v[4] = {own->GetVMin(), own->GetVMax(), child->GetVMin(), child->GetVMax()};
  SetBoundingElement(KOR2DBoundingBox(std::min({u[0], u[1], u[2], u[3]}), std::max({u[0], u[1], u[2], u[3]}),
                                      std::min({v[0], v[1], v[2], v[3]}), std::max({v[0], v[1], v[2], v[3]})));
}

void KOR2DBagRep::DrawShading(KORRender& iRender, int iInside)
{
  if (!iRender.AcceptRepresentation(this))
    return;
  KORRep::DrawShading(iRender, iInside);
  for (KORRep* child : GetChildList())
  {
    iRender.SetCurrentAttribute(_set);
    child->DrawShading(iRender, iInside);
  }
}
