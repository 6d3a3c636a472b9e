#include "KORMacroPointTOV.h"

#include "Geometry/KORGeometricTests.h"
#include "KORCurve.h"
#include "KORGeoThrow.h"
#include "KORMK_FREEZE.h"
#include "KORMacroPoint.h"
#include "KORMathBox.h"
#include "KORMathPoint.h"
#include "KORPoint.h"
#include "KORPointOnCurve.h"
#include "KORPointOnSurface.h"
#include "KORSurface.h"
#include "KORTOVClassTailImpl.h"
#include "KORTOVDebug.h"
#include "KORTOVTypeCodes.h"
#include "KORTOVTypeRegistration.h"
#include "KORTransfoManager.h"
#include "KORWriteUneSeuleFois.h"
#include "Points/KORPointServices.h"
#include "TIE_KORMacroPoint.h"

#include <atomic>
#include <set>
#include <vector>

KORImplementTOVClass(KORMacroPointTOV, KORGeometryTOV)
KORImplementTIE(KORMacroPoint, KORMacroPointTOV)
KORRegisterTOVType(KORMacroPointTOV)

namespace
{
const KORMacroPoint* MacroPointOf(const KORPoint* iPoint)
{
  return iPoint && iPoint->IsATypeOf(KORMacroPointType) ? dynamic_cast<const KORMacroPoint*>(iPoint) : nullptr;
}

// The components of another macro point, through its interface.
std::vector<KORPoint*> ComponentsOf(const KORMacroPoint& iMacroPoint)
{
  std::vector<KORPoint*> components;
  for (KORPoint* point = iMacroPoint.Next(nullptr); point; point = iMacroPoint.Next(point))
    components.push_back(point);
  return components;
}

// The support of a point on a curve or on a surface; null for other points.
const KORGeometry* SupportOf(const KORPoint* iPoint)
{
  if (iPoint->IsATypeOf(KORPointOnCurveType))
    if (const auto* onCurve = dynamic_cast<const KORPointOnCurve*>(iPoint))
      return onCurve->GetCurve();
  if (iPoint->IsATypeOf(KORPointOnSurfaceType))
    if (const auto* onSurface = dynamic_cast<const KORPointOnSurface*>(iPoint))
      return onSurface->GetSurface();
  return nullptr;
}
} // namespace

KORMacroPointTOV::KORMacroPointTOV() : _bestPoint(nullptr)
{
  BindInterfaceInPlace<TIEKORMacroPoint<KORMacroPointTOV>>(this);
}

KORMacroPointTOV::~KORMacroPointTOV() = default;

// --- Components --------------------------------------------------------------------------------

KORPoint* KORMacroPointTOV::Next(KORPoint* iCurrent) const
{
  const int position = iCurrent ? _data.Locate(iCurrent) : 0;
  if (iCurrent && !position)
    return nullptr;
  return position < _data.Size() ? _data[position + 1] : nullptr;
}

KORPoint* KORMacroPointTOV::Next(KORPoint* iCurrent, KORGeometry* iSupport) const
{
  for (KORPoint* point = Next(iCurrent); point; point = Next(point))
  {
    const KORGeometry* support = SupportOf(point);
    if (support && support == iSupport)
      return point;
  }
  return nullptr;
}

int KORMacroPointTOV::Holds(const KORPoint* iPoint) const
{
  // Macro points form no cycle, so the walk ends; each macro point is looked into once.
  std::vector<const KORPoint*> pending{iPoint};
  std::set<const KORMacroPoint*> seen;
  while (!pending.empty())
  {
    const KORPoint* point = pending.back();
    pending.pop_back();
    if (GetImpl(point) == this)
      return 1;
    const KORMacroPoint* macroPoint = MacroPointOf(point);
    if (!macroPoint || !seen.insert(macroPoint).second)
      continue;
    for (KORPoint* component : ComponentsOf(*macroPoint))
      pending.push_back(component);
  }
  return 0;
}

void KORMacroPointTOV::AppendComponent(KORPoint* iPoint)
{
  if (_data.Size() >= KORMacroPointTOVData::MaxSize)
    KORGeoThrowInputError(0x20006, "Number of components", 0, KORMacroPointTOVData::MaxSize);
  SubscribeTo(iPoint, nullptr, KORUseCountOnly);
  _data.Append(iPoint);
}

KORPoint* KORMacroPointTOV::Append(const KORPoint* iPoint)
{
  auto* point = const_cast<KORPoint*>(iPoint);
  KORPointServices::CheckPointer(point, "Point pointer");
  if (_data.Locate(point))
    return point;
  // A macro point inside itself would stand for itself without end.
  if (Holds(point))
    KORGeoThrowInputError(0x2000e, "KORMacroPoint", "KORPoint");
  GetImplTOV(point);
  if (const KORMacroPoint* macroPoint = MacroPointOf(point))
  {
    const bool wasEmpty = GetBestPoint(0) == nullptr;
    for (KORPoint* component : ComponentsOf(*macroPoint))
      if (wasEmpty || SupportOf(component))
        Append(component);
  }
  AppendComponent(point);
  IsModified();
  if (KORTOVDebug::CheckPOECActive())
    Completed(0, "KORMacroPointTOV::Append");
  return point;
}

void KORMacroPointTOV::Remove(KORPoint* iPoint)
{
  if (!iPoint)
    return;
  if (iPoint == _bestPoint)
    _bestPoint = nullptr;
  if (!_data.Locate(iPoint))
    return;
  const bool removing = IsRemoved() != 0;
  // A frozen macro point is reported before it changes, so that a refusal leaves it whole.
  if (!removing && !IsModifiable())
    KORMK_FREEZE::Error(this, "Remove", 0);
  _data.RemoveValue(iPoint);
  SubscribeTo(nullptr, iPoint, KORUseCountOnly);
  if (removing)
    return;
  IsModified();
  if (KORTOVDebug::CheckPOECActive() && _data.Size() > 0)
    Completed(0, "KORMacroPointTOV::Remove");
}

KORPoint* KORMacroPointTOV::GetBestPoint(int iRaise) const
{
  if (_bestPoint)
    return _bestPoint;
  for (KORPoint* point : _data.Items())
  {
    if (point->IsATypeOf(KORPointServices::CartesianPointKind))
    {
      _bestPoint = point;
      return point;
    }
  }
  if (_data.Size() > 0)
    return _data[1];
  if (iRaise)
    KORGeoThrowInputError(0x2000f, "KORMacroPoint", "KORPoint");
  return nullptr;
}

// --- Position ----------------------------------------------------------------------------------

KORMathPoint KORMacroPointTOV::Position() const
{
  KORMathPoint point;
  GetBestPoint(1)->GetMathPoint(point);
  return point;
}

void KORMacroPointTOV::GetCoord(double& oX, double& oY, double& oZ) const { Position().GetCoord(oX, oY, oZ); }

double KORMacroPointTOV::GetX() const { return Position().GetX(); }

double KORMacroPointTOV::GetY() const { return Position().GetY(); }

double KORMacroPointTOV::GetZ() const { return Position().GetZ(); }

void KORMacroPointTOV::GetMathPoint(KORMathPoint& oPoint) const { oPoint = Position(); }

KORMathPoint KORMacroPointTOV::GetMathPoint() const
{
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(warned, "Warning.  ne plus utiliser KORMathPoint KORMacroPointTOV::GetMathPoint (). Remplacer "
                               "par void KORMacroPointTOV::GetMathPoint (). Merci.");
  return Position();
}

void KORMacroPointTOV::GetBoundingBox(KORMathBox& oBox) const
{
  oBox.SetToEmpty();
  for (KORPoint* point : _data.Items())
  {
    if (MacroPointOf(point))
    {
      KORMathBox box;
      point->GetBoundingBox(box);
      oBox.AddInside(box);
      continue;
    }
    KORMathPoint position;
    point->GetMathPoint(position);
    oBox.AddInside(position);
  }
}

KORMathBox KORMacroPointTOV::GetBoundingBox() const
{
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser KORMathBox KORMacroPointTOV::GetBoundingBox(...). "
                               "Remplacer par void KORMacroPointTOV::GetBoundingBox(...).");
  KORMathBox box;
  GetBoundingBox(box);
  return box;
}

// --- Transformation ----------------------------------------------------------------------------

void KORMacroPointTOV::Move3D(KORTransfoManager& iManager)
{
  // Every image is known before anything changes.
  const std::vector<KORPoint*> components = _data.Items();
  std::vector<KORPoint*> images;
  for (KORPoint* component : components)
  {
    KORGeometry* image = nullptr;
    iManager.Compute(component, image);
    auto* imagePoint = dynamic_cast<KORPoint*>(image);
    images.push_back(imagePoint ? imagePoint : component);
  }
  _bestPoint = nullptr;
  _data.RemoveAll();
  for (std::size_t i = 0; i < components.size(); ++i)
  {
    // Two components moved onto one image leave one component.
    if (_data.Locate(images[i]))
    {
      SubscribeTo(nullptr, components[i], KORUseCountOnly);
      continue;
    }
    SubscribeTo(images[i], components[i], KORUseCountOnly);
    _data.Append(images[i]);
  }
  IsModified();
}

KORGeometry* KORMacroPointTOV::CloneAndMove3D(KORTransfoManager& iManager)
{
  auto* clone = dynamic_cast<KORGeometry*>(Clone(iManager));
  if (KORTOVObject* cloneImpl = GetImpl(clone))
    cloneImpl->IsModified();
  return clone;
}

unsigned char KORMacroPointTOV::IsDeepConfused(KORTransfoManager& iManager, const KORGeometry* iOther) const
{
  if (!iOther || !iOther->IsATypeOf(KORPointServices::PointKind))
    return 0;
  KORMathPoint image;
  KORMathPoint other;
  if (!KORPointServices::ImageAndOther(iManager, Position(), iOther, image, other))
    return 0;
  return KORAreConfused(image, other) ? 1 : 0;
}
