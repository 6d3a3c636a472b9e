#include "KORPointOnEdgeCurveTOV.h"

#include "Curves/KORCurveServices.h"
#include "KORCrvParam.h"
#include "KORCurve.h"
#include "KOREdgeCurve.h"
#include "KORGeoThrow.h"
#include "KORMK_FREEZE.h"
#include "KORMathBox.h"
#include "KORMathPoint.h"
#include "KORPointOnEdgeCurve.h"
#include "KORTOVClassTailImpl.h"
#include "KORTOVDebug.h"
#include "KORTOVOutput.h"
#include "KORTOVTypeCodes.h"
#include "KORTOVTypeRegistration.h"
#include "KORWriteUneSeuleFois.h"
#include "ObjectModel/KORDebugPassThrough.h"
#include "Points/KORPointServices.h"
#include "TIE_KORPointOnEdgeCurve.h"

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>

KORImplementTOVClass(KORPointOnEdgeCurveTOV, KORGeometryTOV)
KORImplementTIE(KORPointOnEdgeCurve, KORPointOnEdgeCurveTOV)
KORRegisterTOVType(KORPointOnEdgeCurveTOV)

namespace
{
// An address in hexadecimal digits.
std::string PointOnEdgeCurveAddress(const void* iAddress)
{
  char text[32];
  std::snprintf(text, sizeof(text), "%llx", static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(iAddress)));
  return text;
}

// The class name of a curve's implementation (of its interface without one).
const char* CurveClassName(const KORCurve* iCurve)
{
  const KORTOVObject* impl = KORTOVObject::GetImpl(iCurve);
  return impl ? impl->IsA() : iCurve->IsA();
}
} // namespace

KORPointOnEdgeCurveTOV::KORPointOnEdgeCurveTOV()
{
  BindInterfaceInPlace<TIEKORPointOnEdgeCurve<KORPointOnEdgeCurveTOV>>(this);
}

KORPointOnEdgeCurveTOV::~KORPointOnEdgeCurveTOV() = default;

// --- Entries -----------------------------------------------------------------------------------

KORCrvParam KORPointOnEdgeCurveTOV::ParamOf(const Entry& iEntry)
{
  KORCrvParam param;
  iEntry.curve->CreateParam(iEntry.localParam, iEntry.arcNumber, param);
  return param;
}

KORMathPoint KORPointOnEdgeCurveTOV::PointOf(const Entry& iEntry) { return KORPointAt(*iEntry.curve, ParamOf(iEntry)); }

const KORPointOnEdgeCurveTOV::Entry& KORPointOnEdgeCurveTOV::EdgeEntry() const
{
  if (_data.entries.empty())
    KORGeoThrowInputError(0x20001, "EdgeCurve pointer");
  return _data.entries.front();
}

const KOREdgeCurve& KORPointOnEdgeCurveTOV::EdgeCurve() const
{
  const KORCurve* curve = EdgeEntry().curve;
  const auto* edgeCurve = dynamic_cast<const KOREdgeCurve*>(curve);
  if (!edgeCurve || !curve->IsATypeOf(KOREdgeCurveType))
    KORGeoThrowInputError(0x2000e, CurveClassName(curve), KOREdgeCurve::ClassName());
  return *edgeCurve;
}

void KORPointOnEdgeCurveTOV::ReplaceEntries(std::vector<Entry> iEntries)
{
  for (const Entry& entry : iEntries)
    GetImplTOV(entry.curve);
  for (const Entry& entry : iEntries)
    SubscribeTo(entry.curve, nullptr, SubscribeMode);
  std::vector<Entry> old = std::move(_data.entries);
  _data.entries = std::move(iEntries);
  for (const Entry& entry : old)
    SubscribeTo(nullptr, entry.curve, SubscribeMode);
}

void KORPointOnEdgeCurveTOV::ReportIncoherentSpec(long iIndex, const KORCurve* iCurve, const KORCrvParam& iParam) const
{
  KORTOVOutput& out = KORTOVOutput::_std_err;
  out << "**>> KORPointOnEdgeCurveTOV::Set, incohenrent Specs detected " << KORTOVOutput::endl;
  out << "**>> POEC=" << GetPersistentTag() << ", i=" << iIndex << ", SpecCurve Ref=0x"
      << PointOnEdgeCurveAddress(iCurve->GetParamReference()).c_str() << ", ParamRef=0x"
      << PointOnEdgeCurveAddress(iParam.GetReference()).c_str() << KORTOVOutput::endl;
}

// --- Setting -----------------------------------------------------------------------------------

void KORPointOnEdgeCurveTOV::Set(long iCount, const KORCurve** const iCurves, const KORCrvParam* const iParams,
                                 const KOREdgeCurve* iEdgeCurve, short iModification)
{
  if (iCount < 1)
    KORGeoThrowInputError(0x20005, "number of specified parameters", 1);
  KORPointServices::CheckPointer(iEdgeCurve, "EdgeCurve pointer");
  KORPointServices::CheckPointer(iCurves, "Curves pointer");
  KORPointServices::CheckPointer(iParams, "Parameters pointer");
  for (long i = 0; i < iCount; ++i)
  {
    KORPointServices::CheckPointer(iCurves[i], "Curve pointer");
  }
  const KORCurve* edgeCurve = iEdgeCurve;
  KORCrvParam onEdge;
  if (iCount == 1 && iCurves[0] == edgeCurve)
    onEdge = iParams[0];
  else if (iCount == 1)
    iEdgeCurve->GetEquivalentPoint(iParams[0], iCurves[0], edgeCurve, onEdge, 1);
  else
    iEdgeCurve->GetEquivalentParam(iCount, iCurves, iParams, onEdge);
  // A frozen point is reported before it changes.
  if (!IsModifiable())
    KORMK_FREEZE::Error(this, "Set", 0);

  std::vector<Entry> entries;
  entries.push_back({KORDebugPassThrough(edgeCurve), onEdge.GetArcNumber(), onEdge.GetLocalParam()});
  for (long i = 0; i < iCount; ++i)
    entries.push_back({KORDebugPassThrough(iCurves[i]), iParams[i].GetArcNumber(), iParams[i].GetLocalParam()});
  ReplaceEntries(std::move(entries));
  for (long i = 0; i < iCount; ++i)
    if (iParams[i].GetReference() != _data.entries[static_cast<std::size_t>(i + 1)].curve->GetParamReference())
      ReportIncoherentSpec(i, _data.entries[static_cast<std::size_t>(i + 1)].curve, iParams[i]);
  if (iModification)
    IsModified();
  if (KORTOVDebug::CheckPOECActive())
    Completed(0, "POEC::Set");
}

KORCurve* KORPointOnEdgeCurveTOV::GetCurve() const
{
  return _data.entries.empty() ? nullptr : _data.entries.front().curve;
}

void KORPointOnEdgeCurveTOV::SetCurve(KORCurve* iCurve)
{
  if (iCurve == GetCurve())
    return;
  KORPointServices::CheckPointer(iCurve, "EdgeCurve pointer");
  const auto* edgeCurve = dynamic_cast<const KOREdgeCurve*>(iCurve);
  if (!edgeCurve || !iCurve->IsATypeOf(KOREdgeCurveType))
    KORGeoThrowInputError(0x2000e, CurveClassName(iCurve), KOREdgeCurve::ClassName());
  std::vector<const KORCurve*> curves;
  std::vector<KORCrvParam> params;
  for (std::size_t i = 1; i < _data.entries.size(); ++i)
  {
    const Entry& entry = _data.entries[i];
    if (!edgeCurve->IsContaining(entry.curve))
      continue;
    curves.push_back(entry.curve);
    params.push_back(ParamOf(entry));
  }
  Set(static_cast<long>(curves.size()), curves.data(), params.data(), edgeCurve, 1);
}

void KORPointOnEdgeCurveTOV::GetParam(KORCrvParam& oParam) const { oParam = ParamOf(EdgeEntry()); }

KORCrvParam KORPointOnEdgeCurveTOV::GetParam() const
{
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(warned, "Warning.  ne plus utiliser KORCrvParam  KORPointOnEdgeCurveTOV::GetParam() . "
                               "Remplacer par void KORPointOnEdgeCurveTOV::GetParam(...) . Merci.");
  return ParamOf(EdgeEntry());
}

void KORPointOnEdgeCurveTOV::SetParam(const KORCrvParam& iParam)
{
  EdgeEntry();
  Entry& entry = _data.entries.front();
  entry.localParam = iParam.GetLocalParam();
  entry.arcNumber = iParam.GetArcNumber();
  IsModified();
}

// --- Placements ----------------------------------------------------------------------------

long KORPointOnEdgeCurveTOV::GetSpecsCount() const { return _data.Count() > 0 ? _data.Count() - 1 : 0; }

void KORPointOnEdgeCurveTOV::GetSpec(long iIndex, const KORCurve*& oCurve, KORCrvParam& oParam) const
{
  const long last = GetSpecsCount() - 1;
  if (iIndex < 0 || iIndex > last)
    KORGeoThrowInputError(0x20006, "Spec number", 0, last);
  const Entry& entry = _data.entries[static_cast<std::size_t>(iIndex + 1)];
  oCurve = entry.curve;
  oParam = ParamOf(entry);
}

unsigned char KORPointOnEdgeCurveTOV::GetParamOn(const KORCurve* iCurve, KORCrvParam& oParam) const
{
  for (const Entry& entry : _data.entries)
  {
    if (entry.curve == iCurve)
    {
      oParam = ParamOf(entry);
      return 1;
    }
  }
  const KOREdgeCurve& edgeCurve = EdgeCurve();
  edgeCurve.GetEquivalentPoint(ParamOf(EdgeEntry()), &edgeCurve, iCurve, oParam, 1);
  return 0;
}

KORCrvParam KORPointOnEdgeCurveTOV::GetParamOn(const KORCurve* iCurve) const
{
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(warned, "Warning.  ne plus utiliser KORCrvParam  KORPointOnEdgeCurveTOV::GetParamOn(...) . "
                               "Remplacer par void KORPointOnEdgeCurveTOV::GetParamOn(...) . Merci.");
  KORCrvParam param;
  GetParamOn(iCurve, param);
  return param;
}

void KORPointOnEdgeCurveTOV::SetParamOn(const KORCurve* iCurve, const KORCrvParam& iParam)
{
  if (!IsModifiable())
    KORMK_FREEZE::Error(this, "SetParamOn", 0);
  bool found = false;
  for (Entry& entry : _data.entries)
  {
    if (entry.curve != iCurve)
      continue;
    entry.localParam = iParam.GetLocalParam();
    entry.arcNumber = iParam.GetArcNumber();
    found = true;
    break;
  }
  if (found)
    IsModified();
  else
  {
    if (!EdgeCurve().IsContaining(iCurve))
      KORGeoThrowInputError(0x20019);
    std::vector<Entry> entries = _data.entries;
    entries.push_back({KORDebugPassThrough(iCurve), iParam.GetArcNumber(), iParam.GetLocalParam()});
    ReplaceEntries(std::move(entries));
  }
  if (KORTOVDebug::CheckPOECActive())
    Completed(0, "POEC::SetParamOn");
}

// --- Position ----------------------------------------------------------------------------------

void KORPointOnEdgeCurveTOV::GetCoord(double& oX, double& oY, double& oZ) const
{
  PointOf(EdgeEntry()).GetCoord(oX, oY, oZ);
}

double KORPointOnEdgeCurveTOV::GetX() const { return PointOf(EdgeEntry()).GetX(); }

double KORPointOnEdgeCurveTOV::GetY() const { return PointOf(EdgeEntry()).GetY(); }

double KORPointOnEdgeCurveTOV::GetZ() const { return PointOf(EdgeEntry()).GetZ(); }

void KORPointOnEdgeCurveTOV::GetMathPoint(KORMathPoint& oPoint) const { oPoint = PointOf(EdgeEntry()); }

KORMathPoint KORPointOnEdgeCurveTOV::GetMathPoint() const
{
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(warned, "Warning.  ne plus utiliser KORMathPoint KORPointOnEdgeCurveTOV::GetMathPoint (). "
                               "Remplacer par void KORPointOnEdgeCurveTOV::GetMathPoint (). Merci.");
  return PointOf(EdgeEntry());
}

void KORPointOnEdgeCurveTOV::GetBoundingBox(KORMathBox& oBox) const
{
  oBox.SetToEmpty();
  for (const Entry& entry : _data.entries)
    oBox.AddInside(PointOf(entry));
}

KORMathBox KORPointOnEdgeCurveTOV::GetBoundingBox() const
{
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser KORMathBox KORPointOnEdgeCurveTOV::GetBoundingBox(...). "
                               "Remplacer par void KORPointOnEdgeCurveTOV::GetBoundingBox(...).");
  KORMathBox box;
  GetBoundingBox(box);
  return box;
}
