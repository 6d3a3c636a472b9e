// The body representation's reactions: graphic-property changes, highlight and pick decoding.
#include "KORExtI3DGeoVisuBody.h"

#include "KOR3DCustomRep.h"
#include "KOR3DMarkerGP.h"
#include "KORBRepBody.h"
#include "KORBRepEdge.h"
#include "KORBRepFace.h"
#include "KORBRepLoop.h"
#include "KORBRepVertex.h"
#include "KORCell.h"
#include "KORIEdgeGraphicProperties.h"
#include "KORILineicGraphicProperties.h"
#include "KORIMeshGraphicProperties.h"
#include "KORIPointGraphicProperties.h"
#include "KORISurfacicGraphicProperties.h"
#include "KORModifyAttribut.h"
#include "KORPathElement.h"
#include "KORPickPath.h"
#include "KORRepPath.h"
#include "KORSurfacicRep.h"
#include "KORTrace.h"
#include "KORVisSettings.h"

#include <algorithm>
#include <cstdint>

namespace
{
// A change's kind of attribute that changes nothing here.
constexpr int bodyChangeIgnoredKind = 4;

void BodyChangeColour(KORGraphicAttributeSet& ioSet, int iRed, int iGreen, int iBlue)
{
  ioSet.SetFlagByte(0xFF);
  ioSet.SetColorRGBA(static_cast<unsigned>(iRed), static_cast<unsigned>(iGreen), static_cast<unsigned>(iBlue), 255u);
}

// The opacity is the alpha; below 255 the set is transparent. A second word whose alpha still reads
// 255 after the colour is written is shown at 0xB3: that cannot follow an opacity below 255, which
// stays as given.
void BodyChangeColourOpacity(KORGraphicAttributeSet& ioSet, int iRed, int iGreen, int iBlue, int iOpacity)
{
  ioSet.SetFlagByte(0xFF);
  ioSet.SetColorRGBA(static_cast<unsigned>(iRed), static_cast<unsigned>(iGreen), static_cast<unsigned>(iBlue),
                     static_cast<unsigned>(iOpacity));
  const bool transparent = iOpacity < 255;
  ioSet.SetTransparent(transparent ? 1 : 0);
  if (transparent && ioSet.GetAlpha() == 255u)
    ioSet.SetWord(1, (ioSet.GetWord(1) & ~0xFFu) | 0xB3u);
}

// Values beyond the fields (negative ones too) are shown as 1.
void BodyChangeLineType(KORGraphicAttributeSet& ioSet, int iLineType)
{
  ioSet.SetLineType(iLineType >= 0 && iLineType <= 63 ? iLineType : 1);
}

void BodyChangeThickness(KORGraphicAttributeSet& ioSet, int iThickness)
{
  ioSet.SetThickness(iThickness >= 0 && iThickness <= 15 ? iThickness : 1);
}

void BodyChangePick(KORGraphicAttributeSet& ioSet, KORPickMode iPick)
{
  ioSet.SetNotPickable(iPick == KORNoPick ? 1 : 0);
}

// The colour, thickness and line type of lineic or edge properties.
struct BodyLineValues
{
  int red = 0, green = 0, blue = 0, thickness = 0, lineType = 0;
  KORPickMode pick = KORPick;

  template <class Properties>
  explicit BodyLineValues(Properties* iProperties)
  {
    iProperties->GetColor(red, green, blue);
    lineType = iProperties->GetLineType();
    thickness = iProperties->GetThickness();
    pick = iProperties->GetPickMode();
  }
  void Apply(KORGraphicAttributeSet& ioSet, bool iStyle) const
  {
    if (iStyle)
    {
      BodyChangeColour(ioSet, red, green, blue);
      BodyChangeThickness(ioSet, thickness);
      BodyChangeLineType(ioSet, lineType);
    }
    BodyChangePick(ioSet, pick);
  }
};

// The body's own properties of the kind changed take the new values, when the body has them.
template <class Var, class Properties>
void BodyTakeValues(KORBaseUnknown* iBody, Properties* iNew)
{
  Var own(iBody);
  if (own)
    own->SetValue(iNew);
}

// A marker with the old one's points and another symbol.
KOR3DMarkerGP* BodyRemarked(const KORGraphicPrimitive* iOld, int iSymbol)
{
  const auto* marker = static_cast<const KOR3DMarkerGP*>(iOld);
  if (!marker || marker->GetType() != KORGraphicPrimitive::Type::Marker3D || marker->GetSymbol() == iSymbol)
    return nullptr;
  return new KOR3DMarkerGP(marker->GetPoints().data(), marker->GetPointCount(), iSymbol);
}

const char* BodyClassName(const KORBaseUnknown* iObject)
{
  const char* name = iObject ? iObject->IsA() : nullptr;
  return name ? name : "";
}
} // namespace

int KORExtI3DGeoVisuBody::SubElementOf(int iType, const KORBaseUnknown* iCell) const
{
  if (!iCell)
    return -1;
  for (int i = 0; i < _identificators.GetCount(); ++i)
  {
    if (_identificators.GetType(i) == iType && _identificators.GetIdent(i) == iCell)
      return i;
  }
  return -1;
}

int KORExtI3DGeoVisuBody::ModifyRep(const KORNotification& iNotification)
{
  ModifyTrace().TraPrint("KORExtI3DGeoVisuBody::ModifyRep\n");
  const KORModifyAttribut* change = iNotification.AsModifyAttribut();
  if (!change)
    return KORExtIGeoVisu::ModifyRep(iNotification);
  _display = KORVisGetSettings();
  if (!GetRep() || change->GetAttributKind() == bodyChangeIgnoredKind)
    return KORExtIGeoVisu::ModifyRep(iNotification);

  // The picked cell; an object below the body that is no cell of it has no identificator and
  // changes nothing.
  KORPathElement path = change->GetPathElement();
  path.InitToTopElement();
  KORBaseUnknown* child = path.NextChildElement();
  KORCell* cell = KORBRepBody::CellFrom(child);
  const KORBaseUnknown* picked = cell ? cell : child;
  const IID& changed = change->GetInterfaceIID();
  if (changed == IID_KORISurfacicGraphicProperties)
  {
    KORISurfacicGraphicProperties_var values(change->GetAttribut());
    if (values && dynamic_cast<KORSurfacicRep*>(GetRep()))
      BodyTakeValues<KORISurfacicGraphicProperties_var>(GetExtendedObject(),
                                                        static_cast<KORISurfacicGraphicProperties*>(values));
    return 0;
  }
  if (changed == IID_KORIMeshGraphicProperties)
    ChangeMesh(*change, picked);
  else if (changed == IID_KORIEdgeGraphicProperties)
    ChangeEdges(*change);
  else if (changed == IID_KORIPointGraphicProperties)
    ChangePoints(*change, picked);
  else if (changed == IID_KORILineicGraphicProperties)
    ChangeLines(*change, picked);
  return 1;
}

void KORExtI3DGeoVisuBody::ChangeMesh(const KORModifyAttribut& iChange, const KORBaseUnknown* iPicked)
{
  auto* rep = dynamic_cast<KORSurfacicRep*>(GetRep());
  KORIMeshGraphicProperties_var values(iChange.GetAttribut());
  if (!rep || !values)
    return;
  int red = 0, green = 0, blue = 0;
  values->GetColor(red, green, blue);
  const int opacity = values->GetOpacity();
  const KORPickMode pick = values->GetPickMode();
  const bool colour = iChange.GetAttributKind() == 0;
  const auto apply = [&](KORGraphicAttributeSet* ioSet) {
    if (!ioSet)
      return;
    if (colour)
      BodyChangeColourOpacity(*ioSet, red, green, blue, opacity);
    BodyChangePick(*ioSet, pick);
  };
  if (iPicked)
  {
    const int index = _identificators.GetIndex(KORIdentFace, iPicked);
    if (index >= 0)
      apply(rep->GetFaceAttribut(index));
    return;
  }
  BodyTakeValues<KORIMeshGraphicProperties_var>(GetExtendedObject(), static_cast<KORIMeshGraphicProperties*>(values));
  for (int i = rep->GetFaceCount() - 1; i >= 0; --i)
    apply(rep->GetFaceAttribut(i));
  for (int i = rep->GetLodCount() - 1; i >= 0; --i)
    apply(rep->GetLodAttribut(i));
}

void KORExtI3DGeoVisuBody::ChangeEdges(const KORModifyAttribut& iChange)
{
  auto* rep = dynamic_cast<KORSurfacicRep*>(GetRep());
  KORIEdgeGraphicProperties_var values(iChange.GetAttribut());
  if (!rep || !values || iChange.GetAttributKind() != 0)
    return;
  BodyTakeValues<KORIEdgeGraphicProperties_var>(GetExtendedObject(), static_cast<KORIEdgeGraphicProperties*>(values));
  const BodyLineValues line(static_cast<KORIEdgeGraphicProperties*>(values));
  const auto coloured = [&line] {
    KORGraphicAttributeSet set(0xFF014010u, 0x000000FFu);
    set.SetColorRGBA(static_cast<unsigned>(line.red), static_cast<unsigned>(line.green),
                     static_cast<unsigned>(line.blue), 255u);
    return set;
  };
  for (int type : {0, 1, 2})
  {
    // Shared attributes of internal sharp edges only where there are some.
    if (type == 1 && rep->GetGeomEltCount(1) == 0)
      continue;
    KORGraphicAttributeSet set = coloured();
    BodyChangeThickness(set, line.thickness);
    BodyChangeLineType(set, line.lineType);
    BodyChangePick(set, line.pick);
    rep->SetGeomEltAttribut(type, set);
  }
  KORGraphicAttributeSet points = coloured();
  BodyChangePick(points, line.pick);
  rep->SetGeomEltAttribut(6, points);
}

void KORExtI3DGeoVisuBody::ChangePoints(const KORModifyAttribut& iChange, const KORBaseUnknown* iPicked)
{
  KORIPointGraphicProperties_var values(iChange.GetAttribut());
  if (!values || iChange.GetAttributKind() != 0)
    return;
  int red = 0, green = 0, blue = 0;
  values->GetColor(red, green, blue);
  const int symbol = values->GetPointType();
  const KORPickMode pick = values->GetPickMode();
  auto* newValues = static_cast<KORIPointGraphicProperties*>(values);
  if (auto* custom = dynamic_cast<KOR3DCustomRep*>(GetRep()))
  {
    // Only the marker of a body of one vertex is a point.
    KORGraphicAttributeSet* set = custom->GetAttribut(0);
    if (_identificators.GetCount(KORIdentFreePoint) == 0 || !set)
      return;
    BodyTakeValues<KORIPointGraphicProperties_var>(GetExtendedObject(), newValues);
    BodyChangeColour(*set, red, green, blue);
    BodyChangePick(*set, pick);
    KORGraphicPrimitive* old = custom->GetGP(0);
    if (KOR3DMarkerGP* marker = BodyRemarked(old, symbol))
    {
      if (custom->Modify(old, marker, nullptr))
        KORGraphicPrimitive::Destroy(old);
      else
        KORGraphicPrimitive::Destroy(marker);
    }
    return;
  }
  auto* rep = dynamic_cast<KORSurfacicRep*>(GetRep());
  if (!rep)
    return;
  const auto restyle = [&](int iIndex) {
    KORGraphicAttributeSet* set = rep->GeomEltAttribut(7, iIndex);
    if (!set)
      return;
    BodyChangeColour(*set, red, green, blue);
    BodyChangePick(*set, pick);
    if (KOR3DMarkerGP* marker = BodyRemarked(rep->GetGeomElt(7, iIndex), symbol))
      rep->ReplaceGeomElt(7, marker, iIndex);
  };
  if (iPicked)
  {
    const int index = _identificators.GetIndex(KORIdentFreePoint, iPicked);
    if (index >= 0)
      restyle(index);
    return;
  }
  BodyTakeValues<KORIPointGraphicProperties_var>(GetExtendedObject(), newValues);
  for (int i = 0; i < rep->GetGeomEltCount(7); ++i)
    restyle(i);
}

void KORExtI3DGeoVisuBody::ChangeLines(const KORModifyAttribut& iChange, const KORBaseUnknown* iPicked)
{
  KORILineicGraphicProperties_var values(iChange.GetAttribut());
  if (!values)
    return;
  auto* newValues = static_cast<KORILineicGraphicProperties*>(values);
  const BodyLineValues line(newValues);
  if (auto* custom = dynamic_cast<KOR3DCustomRep*>(GetRep()))
  {
    // Only the symbol of a plane body is lineic.
    KORGraphicAttributeSet* set = custom->GetAttribut(0);
    if (_identificators.GetCount(KORIdentPlaneFace) == 0 || !set)
      return;
    BodyTakeValues<KORILineicGraphicProperties_var>(GetExtendedObject(), newValues);
    line.Apply(*set, true);
    return;
  }
  auto* rep = dynamic_cast<KORSurfacicRep*>(GetRep());
  if (!rep)
    return;
  const bool style = iChange.GetAttributKind() == 0;
  if (iPicked)
  {
    const int index = _identificators.GetIndex(KORIdentFreeEdge, iPicked);
    KORGraphicAttributeSet* set = index >= 0 ? rep->GeomEltAttribut(8, index) : nullptr;
    if (set)
      line.Apply(*set, style);
    return;
  }
  BodyTakeValues<KORILineicGraphicProperties_var>(GetExtendedObject(), newValues);
  for (int i = rep->GetGeomEltCount(8) - 1; i >= 0; --i)
  {
    if (KORGraphicAttributeSet* set = rep->GeomEltAttribut(8, i))
      line.Apply(*set, style);
  }
}

bool KORExtI3DGeoVisuBody::StartSurfacicPath(const char* iTraceLine, KORRepPath& oRepPath)
{
  DecodeTrace().TraPrint("%s", iTraceLine);
  KORRep* rep = GetRep();
  if (!rep)
    return false;
  oRepPath.AddRep(rep);
  return _bodyKind == Surfacic;
}

int KORExtI3DGeoVisuBody::BuildRepPath(KORPathElement& iPath, KORRepPath& oRepPath)
{
  if (!StartSurfacicPath("KORExtI3DGeoVisuBody::BuildRepPath\n", oRepPath))
    return 0;
  const int index = _identificators.GetIndex(KORBRepBody::CellFrom(iPath.NextChildElement()));
  if (index >= 0)
    oRepPath.GetSubElementList().push_back(index);
  return 0;
}

int KORExtI3DGeoVisuBody::BuildHighlightLook(KORPathElement& iPath, KORRepPath& oRepPath)
{
  if (!StartSurfacicPath("KORExtI3DGeoVisuBody::BuildHighlightLook\n", oRepPath))
    return 0;
  std::vector<int>& list = oRepPath.GetSubElementList();
  const auto append = [&list](int iIndex) {
    if (iIndex >= 0 && std::find(list.begin(), list.end(), iIndex) == list.end())
      list.push_back(iIndex);
  };
  if (KORCell* cell = KORBRepBody::CellFrom(iPath.NextChildElement()))
  {
    DecodeTrace().TraPrint(" selected cell (tag=%d) is a %s\n", static_cast<int>(cell->GetPersistentTag()),
                           BodyClassName(cell));
    const KORBRepFace* face = KORBRepBody::FaceFrom(cell);
    // Sub-element numbers throughout: the face's mesh, else its isoparametric group.
    int faceIndex = face ? SubElementOf(KORIdentFace, cell) : -1;
    if (face && faceIndex < 0)
      faceIndex = SubElementOf(KORIdentIsoFace, cell);
    if (faceIndex >= 0)
    {
      for (int l = 0; l < face->GetNumberOfLoops(); ++l)
      {
        for (const auto& [edge, orientation] : face->GetLoop(l)->GetEdges())
        {
          append(_identificators.GetIndex(edge));
          append(_identificators.GetIndex(edge->GetBRepVertex(1)));
          append(_identificators.GetIndex(edge->GetBRepVertex(-1)));
        }
      }
      append(faceIndex);
    }
    else
      append(_identificators.GetIndex(cell));
  }
  DecodeTrace().TraPrint(" highlighted sub-element(s) : ");
  for (int index : list)
    DecodeTrace().TraPrint(" %d ", index);
  DecodeTrace().TraPrint("\n");
  return 0;
}

int KORExtI3DGeoVisuBody::DecodeGraphic(KORPickPath& iPickPath, KORPathElement& oPathElt)
{
  DecodeTrace().TraPrint("KORExtI3DGeoVisuBody::DecodeGraphic\n");
  iPickPath.InitToLeafRep();
  const KORRep* rep = GetRep();
  if (!rep || iPickPath.NextFatherRep() != rep)
    return 0;
  const int subElement = iPickPath.GetCurrentSubElement();
  KORBaseUnknown* picked = _bodyKind == MonoVertex ? _identificators.GetIdent(KORIdentFreePoint, 0)
                           : _bodyKind == PlaneBody ? _identificators.GetIdent(KORIdentPlaneFace, 0)
                                                    : _identificators.GetIdent(subElement);
  oPathElt.AddChildElement(GetExtendedObject(), 0);
  if (!picked)
    return 0;
  if (const KORCell* cell = KORBRepBody::CellFrom(picked))
    DecodeTrace().TraPrint("sub-element %d (%s %d) added to oPathElt\n", subElement, BodyClassName(cell),
                           static_cast<int>(cell->GetPersistentTag()));
  else
    DecodeTrace().TraPrint("sub-element %d (%s 0x%lx) added to oPathElt\n", subElement, BodyClassName(picked),
                           static_cast<unsigned long>(reinterpret_cast<uintptr_t>(picked)));
  oPathElt.AddChildElement(picked, 0);
  return 0;
}
