#include "KORPointOnEdgeCurveTOV.h"

#include "Curves/KORCurveServices.h"
#include "Geometry/KORGeometricTests.h"
#include "KORCloneManager.h"
#include "KORCrvEvalCommand.h"
#include "KORCrvParam.h"
#include "KORCrvParamReference.h"
#include "KORCurve.h"
#include "KORGeoThrow.h"
#include "KORListPtrKORITOVObject.h"
#include "KORListValKORString.h"
#include "KORMathPoint.h"
#include "KORMathTransformation1D.h"
#include "KORPCurve.h"
#include "KORPointOnCurve.h"
#include "KORRawCollint.h"
#include "KORSurParam.h"
#include "KORSurface.h"
#include "KORTOVDebug.h"
#include "KORTOVOutput.h"
#include "KORTOVRecordValues.h"
#include "KORTOVStream.h"
#include "KORTOVTypeCodes.h"
#include "KORTransfoManager.h"
#include "Points/KORPointServices.h"

#include <cmath>
#include <vector>

// Dump, record, size, links, moves and copies of the point on an edge curve.

namespace
{
// A coordinate of the dump: rounded to the resolution, 0 within it.
double PointOnEdgeCurveDumped(double iValue, double iResolution)
{
  if (iResolution <= 0.0)
    return iValue;
  if (std::fabs(iValue) <= iResolution)
    return 0.0;
  return std::round(iValue / iResolution) * iResolution;
}
} // namespace

long KORPointOnEdgeCurveTOV::GetSize() const { return static_cast<long>(sizeof(KORPointOnEdgeCurveTOV)); }

int KORPointOnEdgeCurveTOV::GetType() const { return KORPointOnEdgeCurveTOVConstants.typeNumber; }

void KORPointOnEdgeCurveTOV::Clear()
{
  ReplaceEntries({});
  KORGeometryTOV::Clear();
}

void KORPointOnEdgeCurveTOV::GetLinksTOV(KORListPtrKORITOVObject& oLinks, KORTOVLinkType iLinkType,
                                         KORRawCollint* oTypes, KORListValKORString* oNames) const
{
  KORGeometryTOV::GetLinksTOV(oLinks, iLinkType, oTypes, oNames);
  for (const Entry& entry : _data.entries)
  {
    oLinks.Append(entry.curve);
    if (oTypes)
      oTypes->Append(0);
    if (oNames)
      oNames->Append(KORString(&entry == &_data.entries.front() ? "EdgeCurve" : "Specified Curve"));
  }
}

// --- Copies and moves --------------------------------------------------------------------------

KORITOVObject* KORPointOnEdgeCurveTOV::Clone(KORCloneManager& iManager) const
{
  std::vector<Entry> entries;
  for (const Entry& entry : _data.entries)
  {
    auto* image = dynamic_cast<KORCurve*>(iManager.ComputeImage(entry.curve));
    if (!image)
      KORGeoThrowInternalError(0x20002, IsA());
    // The parameter goes over through its global value.
    const KORParamData local{entry.localParam, entry.arcNumber};
    double global = 0.0;
    entry.curve->GetParamReference()->ConvertLocalToGlobal(&local, 1, &global);
    KORParamData onImage;
    image->GetParamReference()->ConvertGlobalToLocal(&global, 1, &onImage);
    entries.push_back({image, onImage.arcNumber, onImage.localParam});
  }
  auto* copy = KORCurveServices::NewInFactory<KORPointOnEdgeCurveTOV>(iManager.GetFactory());
  copy->ReplaceEntries(std::move(entries));
  return static_cast<KORITOVObject*>(copy->GetInterface());
}

namespace
{
// The entry of a moved curve: its image with the parameter mapped by iMap (kept without one).
KORPointOnEdgeCurveTOVData::Entry PointOnEdgeCurveMoved(const KORPointOnEdgeCurveTOVData::Entry& iEntry,
                                                        const KORCrvParam& iParam, KORCurve* iImage,
                                                        const KORMathTransformation1D* iMap)
{
  if (!iMap)
    return {iImage, iEntry.arcNumber, iEntry.localParam};
  KORCrvParam onImage;
  iImage->CreateParam((iParam * *iMap).GetParam(), onImage);
  return {iImage, onImage.GetArcNumber(), onImage.GetLocalParam()};
}
} // namespace

void KORPointOnEdgeCurveTOV::Move3D(KORTransfoManager& iManager)
{
  std::vector<Entry> entries;
  for (const Entry& entry : _data.entries)
  {
    KORCurve* image = nullptr;
    KORMathTransformation1D* map = nullptr;
    iManager.ComputeW(entry.curve, image, map);
    entries.push_back(PointOnEdgeCurveMoved(entry, ParamOf(entry), image ? image : entry.curve, map));
  }
  ReplaceEntries(std::move(entries));
  IsModified();
}

KORGeometry* KORPointOnEdgeCurveTOV::CloneAndMove3D(KORTransfoManager& iManager)
{
  std::vector<Entry> entries;
  for (const Entry& entry : _data.entries)
  {
    KORCurve* image = nullptr;
    KORMathTransformation1D* map = nullptr;
    iManager.ComputeW(entry.curve, image, map);
    if (!image)
      image = dynamic_cast<KORCurve*>(iManager.ComputeImage(entry.curve));
    if (!image)
      KORGeoThrowInternalError(0x20002, IsA());
    entries.push_back(PointOnEdgeCurveMoved(entry, ParamOf(entry), image, map));
  }
  auto* copy = KORCurveServices::NewInFactory<KORPointOnEdgeCurveTOV>(iManager.GetFactory());
  copy->ReplaceEntries(std::move(entries));
  copy->IsModified();
  return dynamic_cast<KORGeometry*>(copy->GetInterface());
}

unsigned char KORPointOnEdgeCurveTOV::IsDeepConfused(KORTransfoManager& iManager, const KORGeometry* iOther) const
{
  KORMathPoint image;
  KORMathPoint other;
  if (!KORPointServices::ImageAndOther(iManager, PointOf(EdgeEntry()), iOther, image, other) ||
      !KORAreConfused(image, other))
    return 0;
  const auto* otherPoint = dynamic_cast<const KORPointOnCurve*>(iOther);
  if (otherPoint && iOther->IsATypeOf(KORPointOnCurveType) && otherPoint->GetCurve())
    iManager.Add(EdgeEntry().curve, otherPoint->GetCurve());
  return 1;
}

// --- Dump and record ---------------------------------------------------------------------------

void KORPointOnEdgeCurveTOV::Dump(KORTOVOutput& oOutput) const
{
  oOutput << " Dump PointOnEdgeCurve Values :" << KORTOVOutput::endl;
  oOutput << " ______________________________" << KORTOVOutput::endl;
  for (const Entry& entry : _data.entries)
  {
    const KORTOVObject* curve = GetImpl(entry.curve);
    oOutput << (&entry == &_data.entries.front() ? " Supporting EdgeCurve is " : " Spec Curve is ")
            << (curve ? curve->IsA() : "") << " " << (curve ? curve->GetPersistentTag() : 0UL) << " with [ LocalParam "
            << entry.localParam << ", on ArcNumber " << entry.arcNumber << " ] ";
    const auto* pcurve = dynamic_cast<const KORPCurve*>(entry.curve);
    if (!KORTOVDebug::XotStreamOn && pcurve && entry.curve->IsATypeOf(KORPCurveType))
    {
      KORSurParam uv;
      pcurve->EvalUV(ParamOf(entry), KORCrvEvalCommand::EvalPoint, &uv, nullptr, nullptr, nullptr);
      const KORTOVObject* surface = GetImpl(pcurve->GetSurface());
      oOutput << " ( U=" << uv.GetParamU() << " V=" << uv.GetParamV() << " on " << (surface ? surface->IsA() : "")
              << " " << (surface ? surface->GetPersistentTag() : 0UL) << " ) ";
    }
    oOutput << KORTOVOutput::endl;
  }
  if (_data.entries.empty())
    return;
  const KORMathPoint point = PointOf(_data.entries.front());
  const double resolution = GetResolution(KORResolutionC0);
  oOutput << " Geometric location : " << "( x=" << PointOnEdgeCurveDumped(point.GetX(), resolution)
          << ", y=" << PointOnEdgeCurveDumped(point.GetY(), resolution)
          << ", z=" << PointOnEdgeCurveDumped(point.GetZ(), resolution) << " )" << KORTOVOutput::endl;
}

void KORPointOnEdgeCurveTOV::Stream(KORTOVStream& ioStream) const
{
  ioStream.WriteLinkedObjectsCount(static_cast<unsigned long>(_data.Count()));
  for (const Entry& entry : _data.entries)
    ioStream.WriteObject(entry.curve);
  ioStream.WriteLong(_data.Count());
  for (const Entry& entry : _data.entries)
  {
    ioStream.WriteDouble(entry.localParam);
    ioStream.WriteLong(entry.arcNumber);
  }
}

void KORPointOnEdgeCurveTOV::UnStream(KORTOVStream& ioStream)
{
  KORListPtrKORITOVObject links;
  ioStream.ReadListOfLinkedObjects(links);
  long count = 0;
  ioStream.ReadLong(count);
  KORTOVRecordValues::Require(count >= 1 && count <= links.Size());
  std::vector<Entry> entries;
  for (long rank = 1; rank <= count; ++rank)
  {
    Entry entry;
    entry.curve = dynamic_cast<KORCurve*>(links[static_cast<int>(rank)]);
    KORTOVRecordValues::Require(entry.curve != nullptr);
    entry.localParam = KORTOVRecordValues::ReadFinite(ioStream);
    ioStream.ReadLong(entry.arcNumber);
    entries.push_back(entry);
  }
  ReplaceEntries(std::move(entries));
}
