#include "KORBRepBody.h"
#include "KORBRepEdge.h"
#include "KORBRepFace.h"
#include "KORBRepShell.h"
#include "KORBRepVertex.h"
#include "KORBRepVolume.h"
#include "KORBody.h"
#include "KORBoundedCellsIterator.h"
#include "KORCell.h"
#include "KOREdge.h"
#include "KORError.h"
#include "KORExtensionAdapter.h"
#include "KORPoint.h"
#include "KORVertex.h"
#include "TIE_KOREdge.h"
#include "TIE_KORGeometry.h"
#include "TIE_KORILinkableObject.h"
#include "TIE_KORPoint.h"
#include "TIE_KORVertex.h"

#include <algorithm>
#include <cmath>

KORImplementClass(KORBRepVertex, Implementation, KORCell, TopologicalObjects)
KORImplementClass(KORBRepEdge, Implementation, KORCell, TopologicalObjects)
KORImplementClass(KORBRepFace, Implementation, KORFace, TopologicalObjects)
KORImplementClass(KORBRepVolume, Implementation, KORVolume, TopologicalObjects)

KORImplementTIE(KORVertex, KORBRepVertex)
KORImplementTIE(KORPoint, KORBRepVertex)
KORImplementTIE(KOREdge, KORBRepEdge)
KORImplementTIE(KORILinkableObject, KORBRepVertex)
KORImplementTIE(KORILinkableObject, KORBRepEdge)
KORImplementTIE(KORILinkableObject, KORBRepFace)
KORImplementTIE(KORILinkableObject, KORBRepVolume)

void KORBRepRaiseUnavailable(const char* iOperation)
{
  KORInputError error(0x20001);
  error.SetParameters(2, iOperation, "the B-rep changes only through its operations");
  error.Throw(__FILE__, __LINE__);
}

namespace
{
// The upward walk of a cell in a body: null when the body is not the cell's.
KORBoundedCellsIterator* KORBRepUpwardOf(const KORCell* iCell, const KORBRepBody* iOwner, const KORBody* iBody)
{
  if (!iOwner || !iBody || KORBRepBody::From(iBody) != iOwner)
    return nullptr;
  return new KORBoundedCellsIterator(iOwner->GetUpward(iCell));
}

// Queries one interface of an object and keeps the answer (one reference).
template <class Itf>
Itf* KORBRepQuery(KORBaseUnknown* iObject)
{
  void* answer = nullptr;
  if (iObject->QueryInterface(Itf::ClassId(), &answer) != S_OK)
    return nullptr;
  return static_cast<Itf*>(answer);
}
} // namespace

// Vertex.

KORBRepVertex::KORBRepVertex(unsigned long iTag, const KORMathPoint& iPoint) : KORBRepObject(iTag), _point(iPoint) {}

KORBRepVertex::~KORBRepVertex() = default;

KORBoundedCellsIterator* KORBRepVertex::CreateBoundedCellsIterator(const KORBody* iBody) const
{
  return KORBRepUpwardOf(this, GetBody(), iBody);
}

void KORBRepVertex::GetBoundingBox(KORMathBox& oBox) const
{
  oBox.SetToEmpty();
  oBox.AddInside(_point);
}

KORVertex* KORBRepVertex::GetVertexInterface() const
{
  if (_interface || IsRemoved())
    return _interface;
  auto* self = const_cast<KORBRepVertex*>(this);
  void* vertex = nullptr;
  void* point = nullptr;
  if (self->KORBRepObject::QueryInterface(KORVertex::ClassId(), &vertex) != S_OK)
    return nullptr;
  _interface = static_cast<KORVertex*>(vertex);
  if (self->KORBRepObject::QueryInterface(KORPoint::ClassId(), &point) == S_OK)
    _pointInterface = static_cast<KORPoint*>(point);
  _interface->SetPoint(_pointInterface);
  return _interface;
}

HRESULT KORBRepVertex::QueryInterface(const IID& iIID, void** oPPV)
{
  // Every caller gets the one KORVertex that knows the vertex's point.
  if (!oPPV || !(iIID == KORVertex::ClassId()))
    return KORBRepObject::QueryInterface(iIID, oPPV);
  *oPPV = nullptr;
  KORVertex* vertex = GetVertexInterface();
  if (!vertex)
    return E_NOINTERFACE;
  vertex->AddRef();
  *oPPV = vertex;
  return S_OK;
}

void KORBRepVertex::MarkRemoved()
{
  KORBRepObject::MarkRemoved();
  KORVertex* adapter = std::exchange(_interface, nullptr);
  // A caller may still hold the vertex interface: it no longer answers a point.
  if (adapter)
    adapter->SetPoint(nullptr);
  if (KORPoint* point = std::exchange(_pointInterface, nullptr))
    point->Release();
  if (adapter)
    adapter->Release();
}

// Edge.

KORBRepEdge::KORBRepEdge(unsigned long iTag, KORBRepVertex* iStart, KORBRepVertex* iEnd, const KORBRepCurve& iCurve)
  : KORBRepObject(iTag), _start(iStart), _end(iEnd), _curve(iCurve)
{
}

KORBRepEdge::~KORBRepEdge() = default;

KORBoundedCellsIterator* KORBRepEdge::CreateBoundedCellsIterator(const KORBody* iBody) const
{
  return KORBRepUpwardOf(this, GetBody(), iBody);
}

void KORBRepEdge::GetBoundingBox(KORMathBox& oBox) const
{
  oBox.SetToEmpty();
  if (_start)
    oBox.AddInside(_start->GetPoint());
  if (_end)
    oBox.AddInside(_end->GetPoint());
  if (_curve.kind == KORBRepCurve::Free)
  {
    // Dense points of the curve: the box of a display, not a bound to the last digit.
    constexpr int kPieces = 64;
    for (int k = 1; k < kPieces; ++k)
      oBox.AddInside(KORBRepFreeCurvePoint(_curve, static_cast<double>(k) / kPieces));
    return;
  }
  if (_curve.kind == KORBRepCurve::Circle)
  {
    // The whole circle's box: along each world axis it reaches r sqrt(1 - n^2) from its centre, n the
    // axis's component (a cube of side 2r would stick out of the body and coarsen its display sag).
    const double length = _curve.axis.Norm();
    const double n[3] = {_curve.axis.GetX(), _curve.axis.GetY(), _curve.axis.GetZ()};
    double half[3] = {_curve.radius, _curve.radius, _curve.radius};
    if (length > 0. && std::isfinite(length))
      for (int k = 0; k < 3; ++k)
        half[k] = _curve.radius * std::sqrt(std::max(0., 1. - (n[k] / length) * (n[k] / length)));
    const KORMathVector diagonal(half[0], half[1], half[2]);
    oBox.AddInside(_curve.center + diagonal);
    oBox.AddInside(_curve.center - diagonal);
  }
}

KOREdge* KORBRepEdge::GetEdgeInterface() const
{
  if (!_interface && !IsRemoved())
    _interface = KORBRepQuery<KOREdge>(const_cast<KORBRepEdge*>(this));
  return _interface;
}

KORVertex* KORBRepEdge::GetVertex(short iSide) const
{
  KORBRepVertex* vertex = GetBRepVertex(iSide);
  return vertex ? vertex->GetVertexInterface() : nullptr;
}

void KORBRepEdge::MarkRemoved()
{
  KORBRepObject::MarkRemoved();
  _start = _end = nullptr;
  if (KOREdge* adapter = std::exchange(_interface, nullptr))
    adapter->Release();
}

// Face.

KORBRepFace::KORBRepFace(unsigned long iTag, const KORBRepSurface& iSurface, short iOrientation)
  : KORBRepObject(iTag), _surface(iSurface), _orientation(iOrientation < 0 ? -1 : 1)
{
}

KORBRepFace::~KORBRepFace() = default;

KORBoundedCellsIterator* KORBRepFace::CreateBoundedCellsIterator(const KORBody* iBody) const
{
  return KORBRepUpwardOf(this, GetBody(), iBody);
}

void KORBRepFace::GetBoundingBox(KORMathBox& oBox) const
{
  oBox.SetToEmpty();
  for (const auto& loop : _loops)
  {
    for (const auto& [edge, orientation] : loop->GetEdges())
      oBox.AddInside(edge->GetBox());
  }
}

int KORBRepFace::GetPointOnFace(KORMathPoint& oPoint) const
{
  if (_loops.empty() || _loops.front()->GetEdges().empty())
    return 0;
  const auto& [edge, orientation] = _loops.front()->GetEdges().front();
  const KORBRepVertex* start = edge ? edge->GetBRepVertex(orientation < 0 ? -1 : 1) : nullptr;
  if (!start)
    return 0;
  oPoint = start->GetPoint();
  return 1;
}

void KORBRepFace::AddLoop(std::vector<std::pair<KORBRepEdge*, short>> iEdges)
{
  _loops.push_back(std::make_unique<KORBRepLoop>(std::move(iEdges)));
}

void KORBRepFace::MarkRemoved()
{
  KORBRepObject::MarkRemoved();
  _loops.clear();
  _shell = nullptr;
}

// Volume.

KORBRepVolume::KORBRepVolume(unsigned long iTag) : KORBRepObject(iTag) {}

KORBRepVolume::~KORBRepVolume() = default;

KORBoundedCellsIterator* KORBRepVolume::CreateBoundedCellsIterator(const KORBody* iBody) const
{
  return KORBRepUpwardOf(this, GetBody(), iBody);
}

void KORBRepVolume::GetBoundingBox(KORMathBox& oBox) const
{
  oBox.SetToEmpty();
  for (const KORBRepShell* shell : _shells)
  {
    for (const auto& [face, orientation] : shell->GetFaces())
      oBox.AddInside(face->GetBox());
  }
}

void KORBRepVolume::RemoveShell(KORBRepShell* iShell) { std::erase(_shells, iShell); }

// Extension links.

KORExtensionAdapter* KORBRepExtensionLinks::Find(const KORMetaClass* iClass) const
{
  for (KORExtensionAdapter* extension : _extensions)
  {
    if (extension->GetMetaObject() == iClass)
    {
      extension->AddRef();
      return extension;
    }
  }
  return nullptr;
}

void KORBRepExtensionLinks::Link(KORExtensionAdapter* iExtension)
{
  if (!iExtension)
    return;
  iExtension->AddRef();
  _extensions.push_back(iExtension);
}

void KORBRepExtensionLinks::Drop()
{
  // Taken out first: an extension's end may come back to its object.
  std::vector<KORExtensionAdapter*> extensions;
  extensions.swap(_extensions);
  for (KORExtensionAdapter* extension : extensions)
    extension->Release();
}
