#include "KORExtrude.h"

#include "ExtrusionDefinitions/KORExtrudeGeometry.h"
#include "KOREdgeCurve.h"
#include "KOREdgeCurveIterator.h"
#include "KORExtrudeSingle.h"
#include "KORGeoThrow.h"
#include "KORMacroPoint.h"
#include "KORMathBox.h"
#include "KORPointOnCurve.h"
#include "KORPointOnEdgeCurve.h"
#include "KORPointOnSurface.h"

namespace
{
double KORExtrudeDiagonalOf(const KORGeometry* iGeometry)
{
  KORMathBox box;
  iGeometry->GetBoundingBox(box);
  return box.IsEmpty() ? 0. : box.GetDiagonalLength();
}

// True when a single extrusion of the previous extrusions has this profile.
bool KORExtrudeIsPreviousProfile(KORListPtrKORExtrude& iPrevious, const KORGeometry* iProfile)
{
  for (KORExtrude* previous : iPrevious)
  {
    for (long i = 0; previous && i < previous->GetSinglesCount(); ++i)
    {
      if (previous->GetSingle(i)->GetProfile() == iProfile)
        return true;
    }
  }
  return false;
}
} // namespace

KORExtrude::KORExtrude(KORGeometry* iProfile, KORGeometry* iCenter, KORListPtrKORExtrude& iPrevious,
                       KORExtrudeDef* iDefinition)
  : _definition(iDefinition), _profile(iProfile), _center(iCenter), _previous(iPrevious)
{
  if (!_definition)
    KORGeoThrowInputError(0x20001, "KORExtrudeDef* iDefinition");
  KORListPtrKORGeometry profileElements;
  KORListPtrKORGeometry profileSupports;
  KORListPtrKORGeometry centerElements;
  KORListPtrKORGeometry centerSupports;
  const short profileDimension = MakeListFromMacro(_profile, profileElements, profileSupports, _previous);
  if (profileDimension == 0)
    _length = KORExtrudeDiagonalOf(_profile);
  const short centerDimension = MakeListFromMacro(_center, centerElements, centerSupports, _previous);
  if (centerDimension == 0)
    _length = KORExtrudeDiagonalOf(_center);
  _dimension = profileDimension + centerDimension;

  bool unconnected = false;
  for (int i = 1; i <= profileElements.Size(); ++i)
  {
    KORGeometry* p = profileElements[i];
    KORGeometry* a = profileSupports[i];
    for (int j = 1; j <= centerElements.Size(); ++j)
    {
      KORGeometry* c = centerElements[j];
      KORGeometry* b = centerSupports[j];
      int index = 0;
      if (!a && !b)
      {
        AddSingle(p, c, nullptr, KORExtrudeDef::NoConnexion, 0);
        unconnected = true;
      }
      if (b)
      {
        if (KORExtrudeSingle* previous = SearchForPrevExtrude(_previous, p, b, index))
          AddSingle(p, c, previous, KORExtrudeDef::CenterConnexion, index);
      }
      if (a)
      {
        if (KORExtrudeSingle* previous = SearchForPrevExtrude(_previous, a, c, index))
          AddSingle(p, c, previous, KORExtrudeDef::ProfileConnexion, index);
      }
      if (a && b)
      {
        if (KORExtrudeSingle* previous = SearchForPrevExtrude(_previous, a, b, index))
          AddSingle(p, c, previous, KORExtrudeDef::ProfileAndCenterConnexion, index);
      }
    }
  }
  if (profileDimension == 1 && centerDimension == 1 && !unconnected && profileElements.Size() > 0 &&
      centerElements.Size() > 0)
    AddSingle(profileElements[1], centerElements[1], nullptr, KORExtrudeDef::NoConnexion, 0);
}

KORExtrude::~KORExtrude()
{
  _singles.clear();
  _definition = nullptr;
  _profile = nullptr;
  _center = nullptr;
  _result = nullptr;
}

void KORExtrude::AddSingle(KORGeometry* iProfile, KORGeometry* iCenter, KORExtrudeSingle* iPrevious,
                           KORExtrudeDef::ConnexionType iConnexion, int iIndex)
{
  _singles.push_back(std::make_unique<KORExtrudeSingle>(iProfile, iCenter, iPrevious, iConnexion, _definition));
  _previousIndices.Append(iIndex);
}

short KORExtrude::MakeListFromMacro(KORGeometry* iGeometry, KORListPtrKORGeometry& oElements,
                                    KORListPtrKORGeometry& oSupports, KORListPtrKORExtrude& iPrevious)
{
  if (auto* macro = KORGeometryAs<KORMacroPoint>(iGeometry, KORCurveTypeCode::MacroPoint))
  {
    for (KORPoint* point = macro->Next(nullptr); point; point = macro->Next(point))
      MakeListFromMacro(point, oElements, oSupports, iPrevious);
    return 0;
  }
  if (auto* onCurve = KORGeometryAs<KORPointOnCurve>(iGeometry, KORCurveTypeCode::PointOnCurve))
  {
    oElements.Append(iGeometry);
    oSupports.Append(onCurve->GetCurve());
    return 0;
  }
  if (auto* onSurface = KORGeometryAs<KORPointOnSurface>(iGeometry, KORCurveTypeCode::PointOnSurface))
  {
    oElements.Append(iGeometry);
    oSupports.Append(onSurface->GetSurface());
    return 0;
  }
  if (iGeometry && iGeometry->IsATypeOf(KORCurveTypeCode::Point))
  {
    oElements.Append(iGeometry);
    oSupports.Append(nullptr);
    return 0;
  }
  if (auto* edge = KORGeometryAs<KOREdgeCurve>(iGeometry, KORCurveTypeCode::EdgeCurve))
  {
    KORGeometry* support = nullptr;
    KOREdgeCurveIterator members(edge);
    for (KORCurve* member = members.Next(); member && !support; member = members.Next())
    {
      auto* pcurve = KORGeometryAs<KORPCurve>(member, KORCurveTypeCode::PCurve);
      if (pcurve && KORExtrudeIsPreviousProfile(iPrevious, pcurve->GetSurface()))
        support = pcurve->GetSurface();
    }
    oElements.Append(iGeometry);
    oSupports.Append(support);
    return 1;
  }
  if (auto* pcurve = KORGeometryAs<KORPCurve>(iGeometry, KORCurveTypeCode::PCurve))
  {
    oElements.Append(iGeometry);
    oSupports.Append(pcurve->GetSurface());
    return 1;
  }
  if (iGeometry && iGeometry->IsATypeOf(KORCurveTypeCode::Curve))
  {
    oElements.Append(iGeometry);
    oSupports.Append(nullptr);
    return 1;
  }
  if (iGeometry && iGeometry->IsATypeOf(KORSurfaceTypeCode::Surface))
  {
    oElements.Append(iGeometry);
    oSupports.Append(nullptr);
    return 2;
  }
  KORGeoThrowInputError(0x2000C, "KORGeometry* iProfile");
}

void KORExtrude::MakeListFromCurve(const KORCurve* iCurve, KORListPtrKORCurve& oList)
{
  if (!iCurve)
    return;
  oList.Append(const_cast<KORCurve*>(iCurve));
  if (const auto* edge = KORGeometryAs<KOREdgeCurve>(iCurve, KORCurveTypeCode::EdgeCurve))
  {
    for (const KORCurve* member = edge->Next(nullptr); member; member = edge->Next(member))
      MakeListFromCurve(member, oList);
  }
}

KORExtrudeSingle* KORExtrude::SearchForPrevExtrude(KORListPtrKORExtrude& iPrevious, const KORGeometry* iProfile,
                                                   const KORGeometry* iCenter, int& oIndex)
{
  oIndex = 0;
  for (int k = 1; k <= iPrevious.Size(); ++k)
  {
    KORExtrude* previous = iPrevious[k];
    for (long i = 0; previous && i < previous->GetSinglesCount(); ++i)
    {
      KORExtrudeSingle* single = previous->GetSingle(i);
      if (single->GetProfile() == iProfile && single->GetCenter() == iCenter && single->GetResult())
      {
        oIndex = k;
        return single;
      }
    }
  }
  return nullptr;
}

KORGeometry* KORExtrude::GetResult()
{
  if (_result)
    return _result;
  if (_dimension == 1)
  {
    KORListPtrKORCurve curves;
    for (const std::unique_ptr<KORExtrudeSingle>& single : _singles)
    {
      if (auto* curve = KORGeometryAs<KORCurve>(single->GetResult(), KORCurveTypeCode::Curve))
        curves.Append(curve);
    }
    if (curves.Size() > 0)
      _result = _definition->MakeEdgeCurve(_profile, _center, curves, _length);
  }
  else if (_dimension == 2)
  {
    for (const std::unique_ptr<KORExtrudeSingle>& single : _singles)
    {
      KORGeometry* result = single->GetResult();
      if (!result)
        continue;
      if (_result)
        KORGeoThrowInputError(0x20012);
      _result = result;
    }
  }
  else if (_dimension == 0)
    _result = AssemblePoints();
  return _result;
}

KORGeometry* KORExtrude::AssemblePoints()
{
  KORMacroPoint* macro = _definition->MakeMacroPoint();
  std::vector<bool> done(_singles.size(), false);
  for (KORExtrude* previous : _previous)
  {
    KORGeometry* previousResult = previous ? previous->GetResult() : nullptr;
    if (!previousResult)
      continue;
    auto* edge = KORGeometryAs<KOREdgeCurve>(previousResult, KORCurveTypeCode::EdgeCurve);
    KORListPtrKORCurve curves;
    MakeListFromCurve(KORGeometryAs<KORCurve>(previousResult, KORCurveTypeCode::Curve), curves);
    for (bool took = true; took;)
    {
      took = false;
      const KORGeometry* key = nullptr;
      KORPointOnEdgeCurve* point = nullptr;
      KORPointOnEdgeCurve* last = nullptr;
      for (size_t i = 0; i < _singles.size(); ++i)
      {
        KORExtrudeSingle& single = *_singles[i];
        KORGeometry* result = done[i] ? nullptr : single.GetResult();
        if (!result || (key && single.GetProfile() != key))
          continue;
        auto* onCurve = KORGeometryAs<KORPointOnCurve>(result, KORCurveTypeCode::PointOnCurve);
        if (onCurve && edge)
        {
          KORCurve* curve = onCurve->GetCurve();
          if (!curves.Locate(curve))
            continue;
          if (auto* onEdge = KORGeometryAs<KORPointOnEdgeCurve>(result, KORCurveTypeCode::PointOnEdgeCurve))
          {
            for (long s = 0; s < onEdge->GetSpecsCount(); ++s)
            {
              const KORCurve* specCurve = nullptr;
              KORCrvParam specParam;
              onEdge->GetSpec(s, specCurve, specParam);
              _definition->AppendInPointOnEdgeCurve(edge, point, specCurve, specParam);
            }
          }
          KORCrvParam param;
          onCurve->GetParam(param);
          _definition->AppendInPointOnEdgeCurve(edge, point, curve, param);
          last = point;
          single.ReplaceResultBy(point);
        }
        else if (auto* loose = KORGeometryAs<KORPoint>(result, KORCurveTypeCode::Point))
          macro->Append(loose);
        key = single.GetProfile();
        done[i] = true;
        took = true;
      }
      if (last)
        macro->Append(last);
    }
  }
  return macro;
}

KORGeometry* KORExtrude::GetResult(KORGeometry* iProfileElement, KORGeometry* iCenterElement, KORExtrude* iPrevious)
{
  const auto previousOf = [&](size_t iIndex) {
    const int index = _previousIndices[static_cast<int>(iIndex) + 1];
    return index > 0 ? _previous[index] : nullptr;
  };
  for (size_t i = 0; i < _singles.size(); ++i)
  {
    KORExtrudeSingle& single = *_singles[i];
    if (single.GetProfile() != iProfileElement || single.GetCenter() != iCenterElement)
      continue;
    if (iPrevious)
    {
      KORExtrude* previous = previousOf(i);
      if (!previous || (previous != iPrevious && previous->GetResult() != iPrevious->GetResult()))
        continue;
    }
    if (KORGeometry* result = single.GetResult())
      return result;
    break;
  }
  for (size_t i = 0; i < _singles.size(); ++i)
  {
    if (_singles[i]->GetProfile() == iProfileElement && (!iPrevious || previousOf(i) == iPrevious))
    {
      if (KORGeometry* result = _singles[i]->GetResult())
        return result;
      break;
    }
  }
  for (const std::unique_ptr<KORExtrudeSingle>& single : _singles)
  {
    if (single->GetProfile() == iProfileElement)
      return single->GetResult();
  }
  return nullptr;
}

unsigned char KORExtrude::IsOrientationChanged()
{
  return _singles.empty() ? 0 : _singles.front()->IsOrientationChanged();
}
