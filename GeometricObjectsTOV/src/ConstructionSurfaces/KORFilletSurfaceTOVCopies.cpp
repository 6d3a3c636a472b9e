#include "KORFilletSurfaceTOV.h"

#include "Curves/KORCurveServices.h"
#include "KORCloneManager.h"
#include "KORCurve.h"
#include "KORFilletSurface.h"
#include "KORFilletSurfaceTOVToolData.h"
#include "KORGeoFactory.h"
#include "KORGeoThrow.h"
#include "KORLaw.h"
#include "KORLinearTransfoSurface.h"
#include "KORMathConstants.h"
#include "KORMathTransformation2D.h"
#include "KORSurface.h"
#include "KORTOVTypeCodes.h"
#include "KORTransfoManager.h"

#include <cmath>

// Copies and moves of the fillet surface, and its confusion with the image of another.

namespace
{
KORLaw* FilletLawCopy(const KORLaw* iLaw, KORGeoFactory* iTarget, double iRatio)
{
  if (!iLaw)
    return nullptr;
  KORLaw* copy = iLaw->Duplicate(iTarget);
  if (copy && std::fabs(iRatio - 1.0) > KOREpsg)
    copy->ApplyScaling(iRatio);
  return copy;
}

const KORFilletSurfaceTOV* FilletOf(const KORGeometry* iGeometry)
{
  const KORTOVObject* impl = iGeometry ? KORTOVObject::GetImpl(iGeometry) : nullptr;
  if (!impl || impl->GetType() != KORFilletSurfaceTOVConstants.typeNumber)
    return nullptr;
  return static_cast<const KORFilletSurfaceTOV*>(impl);
}
} // namespace

KORFilletSurfaceTOV* KORFilletSurfaceTOV::NewCopy(KORGeoFactory* iTarget, KORSurface* iSurface,
                                                  const Inputs& iInputs) const
{
  auto* copy = KORCurveServices::NewInFactory<KORFilletSurfaceTOV>(iTarget);
  try
  {
    copy->_data = _data;
    // The copied pointers are not held by the copy until it takes them.
    copy->_data.toolData = nullptr;
    copy->_data.support1 = copy->_data.support2 = copy->_data.support3 = nullptr;
    copy->_data.contact1 = copy->_data.contact2 = copy->_data.contact3 = nullptr;
    copy->LinkRepresented(iSurface, KORUseCountOnly);
    copy->TakeInputs(iInputs);
  }
  catch (...)
  {
    copy->Clear();
    KORCurveServices::Discard(iTarget, copy->GetInterface());
    throw;
  }
  return copy;
}

void KORFilletSurfaceTOV::SetToolOf(const KORFilletSurfaceTOV& iSource, const Inputs& iInputs, double iRatio)
{
  const KORFilletSurfaceTOVToolData* tool = iSource._data.toolData;
  if (!tool)
    return;
  switch (tool->kind)
  {
  case KORFilletSurfaceTOVToolData::Constant:
    SetConstantFilletData(tool->GetRadius() * iRatio);
    break;
  case KORFilletSurfaceTOVToolData::Variable:
    SetVariableFilletData(iInputs.spine, iInputs.radiusLaw, iInputs.mappingLaw);
    break;
  case KORFilletSurfaceTOVToolData::TriTangent:
    SetTriTangentFilletData();
    break;
  default:
    break;
  }
}

KORFilletSurfaceTOV::Inputs KORFilletSurfaceTOV::ClonedInputs(KORCloneManager& iManager) const
{
  Inputs inputs;
  if (!_data.toolData)
    return inputs;
  const Inputs own = GetInputs();
  inputs.support1 = ImageOf(iManager, own.support1);
  inputs.support2 = ImageOf(iManager, own.support2);
  inputs.support3 = ImageOf(iManager, own.support3);
  inputs.contact1 = ImageOf(iManager, own.contact1);
  inputs.contact2 = ImageOf(iManager, own.contact2);
  inputs.contact3 = ImageOf(iManager, own.contact3);
  inputs.spine = dynamic_cast<KORCurve*>(ImageOf(iManager, own.spine));
  // A law is no modeler object of the manager's set: the copy takes laws of its own.
  inputs.radiusLaw = FilletLawCopy(own.radiusLaw, iManager.GetFactory(), 1.0);
  inputs.mappingLaw = FilletLawCopy(own.mappingLaw, iManager.GetFactory(), 1.0);
  return inputs;
}

KORITOVObject* KORFilletSurfaceTOV::Clone(KORCloneManager& iManager) const
{
  auto* image = dynamic_cast<KORSurface*>(ImageOf(iManager, GetRepresentedSurface()));
  const Inputs inputs = ClonedInputs(iManager);
  KORFilletSurfaceTOV* copy = NewCopy(iManager.GetFactory(), image, inputs);
  copy->SetToolOf(*this, inputs, 1.0);
  return static_cast<KORITOVObject*>(copy->GetInterface());
}


KORFilletSurfaceTOV::Inputs KORFilletSurfaceTOV::MovedInputs(KORTransfoManager& iManager,
                                                             long oOrientations[3]) const
{
  Inputs moved = GetInputs();
  const long own[3] = {_data.orientation1, _data.orientation2, _data.orientation3};
  for (int k = 0; k < 3; ++k)
    oOrientations[k] = own[k];
  if (!_data.toolData)
    return moved;
  long change = 1;
  iManager.GetOrientationChange(change);
  KORGeometry** const supports[3] = {&moved.support1, &moved.support2, &moved.support3};
  for (int k = 0; k < 3; ++k)
  {
    KORGeometry*& support = *supports[k];
    if (!support)
      continue;
    KORMathTransformation2D* map = nullptr;
    if (support->IsATypeOf(KORSurfaceType))
    {
      KORSurface* image = nullptr;
      iManager.ComputeUV(dynamic_cast<KORSurface*>(support), image, map);
      if (image)
        support = image;
    }
    else if (support->IsATypeOf(KORCurveType))
    {
      KORCurve* image = nullptr;
      KORMathTransformation1D* curveMap = nullptr;
      iManager.ComputeW(dynamic_cast<KORCurve*>(support), image, curveMap);
      if (image)
        support = image;
    }
    else if (KORGeometry* image = dynamic_cast<KORGeometry*>(iManager.ComputeImage(support)))
      support = image;
    oOrientations[k] = own[k] * change * MapSign(map);
  }
  for (KORGeometry** contact : {&moved.contact1, &moved.contact2, &moved.contact3})
    if (KORGeometry* image = *contact ? dynamic_cast<KORGeometry*>(iManager.ComputeImage(*contact)) : nullptr)
      *contact = image;
  if (moved.spine)
  {
    KORCurve* image = nullptr;
    KORMathTransformation1D* map = nullptr;
    iManager.ComputeW(moved.spine, image, map);
    if (image)
      moved.spine = image;
  }
  return moved;
}

void KORFilletSurfaceTOV::Move3D(KORTransfoManager& iManager)
{
  double ratio = 1.0;
  if (!iManager.IsSimilitude(&ratio))
    KORGeoThrowInternalError(0x20008, "KORFilletSurfaceTOV::Move3D");
  KORSurface* surface = MovedRepresented(iManager);
  long orientations[3] = {0, 0, 0};
  Inputs inputs = MovedInputs(iManager, orientations);
  LinkRepresented(surface, KORUseCountOnly);
  TakeInputs(inputs);
  _data.orientation1 = orientations[0];
  _data.orientation2 = orientations[1];
  _data.orientation3 = orientations[2];
  KORFilletSurfaceTOVToolData* tool = _data.toolData;
  if (tool && tool->kind == KORFilletSurfaceTOVToolData::Constant)
    tool->SetRadius(tool->GetRadius() * ratio);
  else if (tool && tool->kind == KORFilletSurfaceTOVToolData::Variable)
  {
    KORLaw* radiusLaw = tool->GetRadiusLaw();
    const KORTOVObject* lawImpl = radiusLaw ? KORTOVObject::GetImpl(radiusLaw) : nullptr;
    const bool scaled = lawImpl && std::fabs(ratio - 1.0) > KOREpsg;
    // A law that others hold too is not scaled under them: this fillet takes a scaled copy.
    if (scaled && lawImpl->GetUseCount() > 1)
      SetVariableFilletData(inputs.spine, FilletLawCopy(radiusLaw, GetContainer(), ratio), inputs.mappingLaw);
    else
    {
      if (scaled)
        radiusLaw->ApplyScaling(ratio);
      if (inputs.spine != tool->GetSpine())
      {
        SubscribeTo(inputs.spine, tool->GetSpine(), KORUseCountOnly);
        tool->SetSpine(inputs.spine);
      }
    }
  }
  IsModified();
}

KORGeometry* KORFilletSurfaceTOV::CloneAndMove3D(KORTransfoManager& iManager)
{
  KORGeometry* linearImage = nullptr;
  KORGeoFactory* target = CopyTarget(iManager, "KORFilletSurfaceTOV::CloneAndMove3D", linearImage);
  if (!target)
    return linearImage;
  double ratio = 1.0;
  iManager.IsSimilitude(&ratio);
  KORSurface* surface = MovedRepresented(iManager);
  long orientations[3] = {0, 0, 0};
  Inputs inputs = MovedInputs(iManager, orientations);
  inputs.radiusLaw = FilletLawCopy(inputs.radiusLaw, target, ratio);
  inputs.mappingLaw = FilletLawCopy(inputs.mappingLaw, target, 1.0);
  KORFilletSurfaceTOV* copy = NewCopy(target, surface, _data.toolData ? inputs : Inputs{});
  copy->_data.orientation1 = orientations[0];
  copy->_data.orientation2 = orientations[1];
  copy->_data.orientation3 = orientations[2];
  copy->SetToolOf(*this, inputs, ratio);
  copy->IsModified();
  return static_cast<KORGeometry*>(static_cast<KORFilletSurface*>(copy->GetInterface()));
}

unsigned char KORFilletSurfaceTOV::IsDeepConfused(KORTransfoManager& iManager, const KORGeometry* iOther) const
{
  if (!KORSpecSurfaceTOV::IsDeepConfused(iManager, iOther))
    return 0;
  // Another fillet runs the other way: its supports and contacts pair crosswise with these.
  const KORFilletSurfaceTOV* other = FilletOf(iOther);
  if (!other)
    return 1;
  const struct
  {
    KORGeometry* own;
    KORGeometry* image;
  } pairs[] = {{_data.support1, other->_data.support2},
               {_data.support2, other->_data.support1},
               {_data.contact1, other->_data.contact2},
               {_data.contact2, other->_data.contact1}};
  for (const auto& pair : pairs)
    if (pair.own && pair.image)
      iManager.Add(pair.own, pair.image);
  return 1;
}
