#include "BodyVisu/KORGviLinkedExtension.h"
#include "GeoVisuBase/KORGviBagChild.h"
#include "GeoVisuBase/KORGviExtensionMacros.h"
#include "KOR3DBagRep.h"
#include "KOR3DBoundingSphere.h"
#include "KOR3DCustomRep.h"
#include "KOR3DLineGP.h"
#include "KORCell.h"
#include "KORCellHashTable.h"
#include "KORCellTessellator.h"
#include "KORDomain.h"
#include "KOREdge.h"
#include "KORExtI3DGeoVisuDomain.h"
#include "KORExtI3DGeoVisuEdge.h"
#include "KORExtI3DGeoVisuFactory.h"
#include "KORGeoFactory.h"
#include "KORI3DGeoVisu.h"
#include "KORIEdgeGraphicProperties.h"
#include "KORIMeshGraphicProperties.h"
#include "KORIPointGraphicProperties.h"
#include "KORMathConstants.h"
#include "KORModifyAttribut.h"
#include "KORTrace.h"
#include "TIE_KORI3DGeoVisu.h"

#include <memory>
#include <unordered_set>

// An edge keeps its extension, so that the representation shown in a domain lives as long as the edge.
KORGviImplementExtensionMadeBy(KORExtI3DGeoVisuEdge, KORI3DGeoVisu, &KORGviLinkedExtension<KORExtI3DGeoVisuEdge>,
                               "KORMKEdge")
KORGviImplementExtension(KORExtI3DGeoVisuDomain, KORI3DGeoVisu, "KORMKDomain")
KORGviImplementExtension(KORExtI3DGeoVisuFactory, KORI3DGeoVisu, "KORRootContainerTOV")

namespace
{
// The type code every object of a container satisfies.
constexpr unsigned int TopoVisuAnyType = 1;

void TopoVisuTrace(const char* iText)
{
  const KORTrace& trace = KORExtIGeoVisu::Trace();
  if (trace.IsActive())
    trace.TraPutLN(iText);
}

template <class Itf>
Itf* TopoVisuQuery(KORBaseUnknown& iObject, const IID& iIID)
{
  Itf* answer = nullptr;
  if (FAILED(iObject.QueryInterface(iIID, reinterpret_cast<void**>(&answer))))
    return nullptr;
  return answer;
}

// The cell behind an interface of a topological object: one reference, or null for a removed cell.
KORCell* TopoVisuCell(KORBaseUnknown& iObject)
{
  KORCell* cell = TopoVisuQuery<KORCell>(iObject, IID_KORCell);
  if (cell && cell->IsNull())
  {
    cell->Release();
    return nullptr;
  }
  return cell;
}

// The edge properties of a change, with a reference of their own; null for another change.
KORIEdgeGraphicProperties* TopoVisuEdgeProperties(const KORModifyAttribut& iChange)
{
  if (iChange.GetInterfaceIID() != IID_KORIEdgeGraphicProperties || !iChange.GetAttribut())
    return nullptr;
  return TopoVisuQuery<KORIEdgeGraphicProperties>(*iChange.GetAttribut(), IID_KORIEdgeGraphicProperties);
}

// The dimension of the cells a change of these properties is for; -1 for none.
short TopoVisuDimensionOf(const IID& iProperties)
{
  if (iProperties == IID_KORIPointGraphicProperties)
    return 0;
  if (iProperties == IID_KORIEdgeGraphicProperties)
    return 1;
  if (iProperties == IID_KORIMeshGraphicProperties)
    return 2;
  return -1;
}

// The change passed to the 3D visualisation of every cell of one dimension of the domain.
void TopoVisuForward(const KORDomain& iDomain, short iDimension, const KORNotification& iNotification)
{
  const std::unique_ptr<KORCellHashTable> cells(iDomain.GetCellTable(iDimension));
  if (!cells)
    return;
  for (KORCell* cell = cells->Next(nullptr); cell; cell = cells->Next(cell))
  {
    if (KORI3DGeoVisu* visu = KORGviQuery<KORI3DGeoVisu>(cell, IID_KORI3DGeoVisu))
    {
      visu->ModifyRep(iNotification);
      visu->Release();
    }
  }
}
} // namespace

// Edge.

KORRep* KORExtI3DGeoVisuEdge::BuildRep()
{
  TopoVisuTrace("KORExtI3DGeoVisuEdge::BuildRep");
  KOREdge* edge = TopoVisuQuery<KOREdge>(*this, IID_KOREdge);
  if (!edge)
    return nullptr;
  KORCell* cell = TopoVisuCell(*this);
  KOR3DCustomRep* rep = nullptr;
  if (cell)
  {
    KOR3DBoundingSphere sphere;
    float sag = 0.f;
    ComputeBoundingAndSag(cell, sphere, &sag, nullptr);
    KORCellTessellator tessellator(cell, sag, KORPIBY4);
    tessellator.Run();
    long count = 0;
    const float* points = nullptr;
    tessellator.GetEdge(cell, count, points);
    // A polyline needs two points.
    if (points && count >= 2)
    {
      rep = new KOR3DCustomRep;
      rep->AddGP(new KOR3DLineGP(points, static_cast<int>(count), 1, 1), DefaultAttributeSet());
      rep->SetBoundingElement(sphere);
    }
    cell->Release();
  }
  edge->Release();
  return rep;
}

int KORExtI3DGeoVisuEdge::ModifyRep(const KORNotification& iNotification)
{
  TopoVisuTrace("KORExtI3DGeoVisuEdge::ModifyRep");
  const KORModifyAttribut* change = iNotification.AsModifyAttribut();
  if (!change)
    return KORExtIGeoVisu::ModifyRep(iNotification);
  KORIEdgeGraphicProperties* properties = TopoVisuEdgeProperties(*change);
  if (!properties)
    return 1;
  int red = 0, green = 0, blue = 0;
  properties->GetColor(red, green, blue);
  const int lineType = properties->GetLineType();
  const int thickness = properties->GetThickness();
  const KORPickMode pick = properties->GetPickMode();
  properties->Release();
  // The edge's representation is a custom one of one polyline.
  auto* rep = static_cast<KORCustomRep*>(GetRep());
  KORGraphicAttributeSet* set = rep ? rep->GetAttribut(0) : nullptr;
  if (!set)
    return 1;
  set->SetFlagByte(0xFF);
  set->SetColorRGBA(static_cast<unsigned>(red), static_cast<unsigned>(green), static_cast<unsigned>(blue), 255u);
  set->SetLineType(lineType >= 0 && lineType < 64 ? lineType : 1);
  set->SetThickness(thickness >= 0 && thickness < 16 ? thickness : 1);
  set->SetNotPickable(pick == KORNoPick ? 1 : 0);
  return 1;
}

// Domain.

KORExtI3DGeoVisuDomain::KORExtI3DGeoVisuDomain() = default;

KORExtI3DGeoVisuDomain::KORExtI3DGeoVisuDomain(KORBaseUnknown* iExtended) : KORExtIGeoVisu(iExtended) {}

KORExtI3DGeoVisuDomain::~KORExtI3DGeoVisuDomain() = default;

KORRep* KORExtI3DGeoVisuDomain::BuildRep()
{
  KORIModelEvents* events = KORGviModelEventsOf(this);
  KORDomain* domain = TopoVisuQuery<KORDomain>(*this, IID_KORDomain);
  if (!domain)
  {
    if (events)
      events->Release();
    return nullptr;
  }
  auto* bag = new KOR3DBagRep;
  for (short dimension = 0; dimension <= 2; ++dimension)
  {
    const std::unique_ptr<KORCellHashTable> cells(domain->GetCellTable(dimension));
    if (!cells)
      continue;
    for (KORCell* cell = cells->Next(nullptr); cell; cell = cells->Next(cell))
      KORGviAddBagChild<KORI3DGeoVisu>(cell, IID_KORI3DGeoVisu, *bag, events);
  }
  if (events)
    events->Release();
  domain->Release();
  return bag;
}

int KORExtI3DGeoVisuDomain::ModifyRep(const KORNotification& iNotification)
{
  const KORModifyAttribut* change = iNotification.AsModifyAttribut();
  if (!change)
    return KORExtIGeoVisu::ModifyRep(iNotification);
  KORDomain* domain = TopoVisuQuery<KORDomain>(*this, IID_KORDomain);
  if (!domain)
    return 1;
  const short dimension = TopoVisuDimensionOf(change->GetInterfaceIID());
  if (dimension >= 0)
    TopoVisuForward(*domain, dimension, iNotification);
  domain->Release();
  return 1;
}

// Factory.

KORExtI3DGeoVisuFactory::KORExtI3DGeoVisuFactory() = default;

KORExtI3DGeoVisuFactory::KORExtI3DGeoVisuFactory(KORBaseUnknown* iExtended) : KORExtIGeoVisu(iExtended) {}

KORExtI3DGeoVisuFactory::~KORExtI3DGeoVisuFactory() = default;

KORRep* KORExtI3DGeoVisuFactory::BuildRep()
{
  KORIModelEvents* events = KORGviModelEventsOf(this);
  KORGeoFactory* factory = TopoVisuQuery<KORGeoFactory>(*this, IID_KORGeoFactory);
  if (!factory)
  {
    if (events)
      events->Release();
    return nullptr;
  }
  auto* bag = new KOR3DBagRep;
  // A container's ring ends at null; an object met twice ends the walk too.
  std::unordered_set<const KORGeometry*> seen;
  for (KORGeometry* object = factory->Next(nullptr, TopoVisuAnyType); object && seen.insert(object).second;
       object = factory->Next(object, TopoVisuAnyType))
    KORGviAddBagChild<KORI3DGeoVisu>(object, IID_KORI3DGeoVisu, *bag, events);
  factory->Release();
  if (events)
    events->Release();
  return bag;
}
