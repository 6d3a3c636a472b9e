#include "KORHLRPlaneView.h"

#include "KOR3DViewpoint.h"
#include "KORBaseUnknown.h"
#include "KORHLROutput.h"

#include <algorithm>

KORModelIdentificator::KORModelIdentificator(KORBaseUnknown* iObject) : _object(iObject)
{
  if (_object)
    _object->AddRef();
}

KORModelIdentificator::KORModelIdentificator(const KORModelIdentificator& iOther)
  : KORModelIdentificator(iOther._object)
{
}

KORModelIdentificator& KORModelIdentificator::operator=(const KORModelIdentificator& iOther)
{
  if (iOther._object)
    iOther._object->AddRef();
  if (_object)
    _object->Release();
  _object = iOther._object;
  return *this;
}

KORModelIdentificator::~KORModelIdentificator()
{
  if (_object)
    _object->Release();
}

KORHLROutput::~KORHLROutput() = default;

void KORHLROutput::SetRepresentations(const KORHLRPlaneView& iView)
{
  _representationCount = iView.GetRepresentationCount();
}

void KORHLROutput::AddPolyline(int iRepresentation, int iCount, const float* iPoints)
{
  if (iCount < 1 || !iPoints)
    return;
  _polylines.push_back({iRepresentation, std::vector<float>(iPoints, iPoints + 3 * static_cast<size_t>(iCount))});
}

void KORHLROutput::AddFailure(int iRepresentation) { _failures.push_back(iRepresentation); }

void KORHLROutput::Clear()
{
  _representationCount = 0;
  _polylines.clear();
  _failures.clear();
}

KORHLRPlaneView::~KORHLRPlaneView() = default;

void KORHLRPlaneView::SetViewPoint(KOR3DViewpoint* iViewpoint)
{
  if (!iViewpoint)
    return;
  _eye = iViewpoint->GetEyePosition();
  _target = iViewpoint->GetTarget();
  _projection = iViewpoint->GetProjectionType() == KOR3DViewpoint::Conic ? 1 : 0;
}

void KORHLRPlaneView::ComputeHLR() { ComputeHiddenLines(); }

int KORHLRPlaneView::AddRepresentation(KORBaseUnknown* iObject, const float* iPlacement)
{
  Representation representation{KORModelIdentificator(iObject), {}};
  if (iPlacement)
    std::copy(iPlacement, iPlacement + 16, representation.placement.begin());
  else
    for (size_t k : {0u, 5u, 10u, 15u})
      representation.placement[k] = 1.f;
  _representations.push_back(representation);
  return static_cast<int>(_representations.size()) - 1;
}
