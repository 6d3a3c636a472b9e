#include "KORFrFProfileMk2.h"

#include "KORConvertCcvToNurbs.h"
#include "KORCrvEvalCommand.h"
#include "KORCrvLimits.h"
#include "KORCurve.h"
#include "KORFrFCCvParam.h"
#include "KORFrFCompositeCurve.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORFrFOpeInputError.h"
#include "KORGeoFactory.h"
#include "KORITOVContainer.h"
#include "KORListPtrKORFrFNurbsMultiForm.h"
#include "KORMathAxis.h"
#include "KORMathLine.h"
#include "KORMathPlane.h"
#include "KORMathSetOfPoints.h"
#include "KORMathTransformation.h"
#include "KORNurbsCurve.h"

#include <algorithm>

namespace
{
KORMathPoint FrFProfileMove(const KORMathTransformation* iTransformation, const KORMathPoint& iPoint)
{
  return iTransformation ? iTransformation->Apply(iPoint) : iPoint;
}

// The end of a curve's whole parameter range, start (0) or end (1).
KORCrvParam FrFProfileRangeEnd(const KORCurve* iCurve, int iSide)
{
  KORCrvLimits limits;
  iCurve->GetMaxLimits(limits);
  return iSide == 0 ? limits.GetStartParam() : limits.GetEndParam();
}
} // namespace

KORFrFProfileMk2::KORFrFProfileMk2(KORGeoFactory* iFactory, KORFrFCompositeCurve* iCurve, const KORMathAxis* iAxis,
                                   KORListPtrKORFrFNurbsMultiForm* iSegments)
{
  try
  {
    Set(iFactory, iCurve, iAxis, iSegments);
  }
  catch (...)
  {
    // The segments given stay the caller's when the profile cannot be made.
    if (iSegments && _Segments)
      _Segments->RemoveAll();
    RemoveNurbsCurves();
    DeleteSegments();
    throw;
  }
}

KORFrFProfileMk2::KORFrFProfileMk2(long iCount, KORNurbsCurve** iCurves, const KORMathAxis* iAxis)
{
  if (iCount < 1)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "NbCurves");
  for (long i = 0; i < iCount; ++i)
    if (!iCurves[i])
      KORFrFRaise(0x20003, __FILE__, __LINE__, "KORFrFProfile", "KORNurbsCurve");
  try
  {
    Init(iCurves[0]->GetContainer(), iAxis);
    _Segments = std::make_unique<KORListPtrKORFrFNurbsMultiForm>();
    for (long i = 0; i < iCount; ++i)
      _Segments->Append(new KORFrFNurbsMultiForm(iCurves[i], nullptr));
    _NbSegments = iCount;
    ComputeNbPts();
    iCurves[0]->Eval(FrFProfileRangeEnd(iCurves[0], 0), KORCrvEvalCommand::EvalPoint, &_StartPoint, nullptr, nullptr,
                     nullptr);
    const KORNurbsCurve* last = iCurves[iCount - 1];
    last->Eval(FrFProfileRangeEnd(last, 1), KORCrvEvalCommand::EvalUpToFirstDerivative, &_EndPoint, &_EndTangent,
               nullptr, nullptr);
    BuildNurbsCurves();
    ComputePlane();
  }
  catch (...)
  {
    RemoveNurbsCurves();
    DeleteSegments();
    throw;
  }
}

KORFrFProfileMk2::KORFrFProfileMk2(const KORFrFProfileMk2& iOther)
  : KORFrFProfile(), _Factory(iOther._Factory), _Axis(std::make_unique<KORMathAxis>(*iOther._Axis)),
    _Curves(iOther._Curves), _NbCurves(iOther._NbCurves), _NbPoints(iOther._NbPoints),
    _NbSegments(iOther._NbSegments), _MultiProfile(iOther._MultiProfile), _StartPoint(iOther._StartPoint),
    _EndPoint(iOther._EndPoint), _EndTangent(iOther._EndTangent), _IsPlanar(iOther._IsPlanar),
    _IsLinear(iOther._IsLinear), _InitCcv(iOther._InitCcv)
{
  try
  {
    _Segments = std::make_unique<KORListPtrKORFrFNurbsMultiForm>();
    for (long i = 0; i < iOther._NbSegments; ++i)
      _Segments->Append(new KORFrFNurbsMultiForm(*iOther.SegmentAt(i)));
    if (iOther._Plane)
      _Plane = std::make_unique<KORMathPlane>(*iOther._Plane);
    if (iOther._Center)
      _Center = std::make_unique<KORMathPoint>(*iOther._Center);
    if (iOther._Converter)
      CopyConverter(*iOther._Converter);
    BuildNurbsCurves();
  }
  catch (...)
  {
    RemoveNurbsCurves();
    DeleteSegments();
    throw;
  }
}

KORFrFProfileMk2::~KORFrFProfileMk2()
{
  RemoveNurbsCurves();
  DeleteSegments();
}

void KORFrFProfileMk2::Init(KORGeoFactory* iFactory, const KORMathAxis* iAxis)
{
  _Factory = iFactory;
  _Axis = iAxis ? std::make_unique<KORMathAxis>(*iAxis) : std::make_unique<KORMathAxis>();
}

void KORFrFProfileMk2::Set(KORGeoFactory* iFactory, KORFrFCompositeCurve* iCurve, const KORMathAxis* iAxis,
                           KORListPtrKORFrFNurbsMultiForm* iSegments)
{
  const long nbCurves = iCurve->GetNumberOfCurves();
  if (nbCurves < 1 || (iSegments && iSegments->Size() < 1))
    KORFrFRaise(0x20008, __FILE__, __LINE__, "NbCurves");
  if (iSegments)
    for (KORFrFNurbsMultiForm* segment : *iSegments)
      if (!segment)
        KORFrFRaise(0x20003, __FILE__, __LINE__, "CreateFrFProfile", "KORFrFNurbsMultiForm");
  Init(iFactory, iAxis);
  _InitCcv = iCurve;
  _NbCurves = nbCurves;
  _Curves.resize(static_cast<size_t>(nbCurves));
  for (long i = 0; i < nbCurves; ++i)
    _Curves[static_cast<size_t>(i)] = iCurve->GetOneCurve(i);
  _StartPoint = iCurve->GetOneStartPoint(0);
  KORCrvParam end;
  iCurve->GetOneCrvLimit(nbCurves - 1, 1, end);
  iCurve->Eval(KORFrFCCvParam(nbCurves - 1, end, 0.), KORCrvEvalCommand::EvalUpToFirstDerivative, &_EndPoint,
               &_EndTangent, nullptr, nullptr);
  if (iSegments)
  {
    _Segments = std::make_unique<KORListPtrKORFrFNurbsMultiForm>();
    _Segments->Append(*iSegments);
  }
  else
  {
    _Converter = std::make_unique<KORConvertCcvToNurbs>(iFactory, iCurve);
    _Converter->SetOutputDimension(-3);
    _Converter->Run();
    _Segments.reset(_Converter->GetListOfNurbsMultiForm());
  }
  _NbSegments = _Segments ? _Segments->Size() : 0;
  ComputeNbPts();
  ComputePlane();
  BuildNurbsCurves();
}

void KORFrFProfileMk2::CopyConverter(KORConvertCcvToNurbs& iConverter)
{
  // The copy maps parameters only after its own run; the multiforms that run makes are not needed.
  _Converter = std::make_unique<KORConvertCcvToNurbs>(iConverter);
  _Converter->Run();
  std::unique_ptr<KORListPtrKORFrFNurbsMultiForm> forms(_Converter->GetListOfNurbsMultiForm());
  if (forms)
    for (KORFrFNurbsMultiForm* form : *forms)
      delete form;
  delete _Converter->GetNurbsMultiForm();
  delete _Converter->GetCcvNurbs();
}

KORFrFNurbsMultiForm* KORFrFProfileMk2::SegmentAt(long iIndex) const
{
  return _Segments ? (*_Segments)[static_cast<int>(iIndex + 1)] : nullptr;
}

void KORFrFProfileMk2::BuildNurbsCurves()
{
  RemoveNurbsCurves();
  _NurbsCurves.reserve(static_cast<size_t>(_NbSegments));
  for (long i = 0; i < _NbSegments; ++i)
    _NurbsCurves.push_back(SegmentAt(i)->ConvertToNurbsCurve(_Factory));
}

void KORFrFProfileMk2::RemoveNurbsCurves()
{
  for (KORNurbsCurve* curve : _NurbsCurves)
    if (curve && _Factory)
      _Factory->Remove(curve, KORITOVContainer::KORRemoveObjectOnly);
  _NurbsCurves.clear();
}

void KORFrFProfileMk2::DeleteSegments()
{
  if (_Segments)
    for (KORFrFNurbsMultiForm* segment : *_Segments)
      delete segment;
  _Segments.reset();
}

unsigned char KORFrFProfileMk2::Eval(double, KORMathTransformation* iTransformation, long iType, void* oValues)
{
  if (!oValues)
    return 0;
  switch (iType)
  {
  case 1:
    ApplyTransformation(iTransformation, static_cast<double*>(oValues));
    return 1;
  case 2:
    ApplyTransformation(iTransformation, static_cast<KORMathSetOfPoints*>(oValues));
    return 1;
  case 3:
    ApplyTransformation(iTransformation, static_cast<KORMathSetOfPoints**>(oValues));
    return 1;
  default:
    return 0;
  }
}

void KORFrFProfileMk2::ApplyTransformation(const KORMathTransformation* iTransformation, double* oValues) const
{
  if (!oValues)
    return;
  // The sweep moves every pole at every evaluation: no point objects made.
  double* out = oValues;
  for (long i = 0; i < _NbSegments; ++i)
  {
    const KORFrFNurbsMultiForm* segment = SegmentAt(i);
    const KORMathPoint* poles = segment->GetControlPoints();
    for (long k = 0; k < segment->GetNumberOfCPs(); ++k, out += 3)
    {
      const double p[3] = {poles[k].GetX(), poles[k].GetY(), poles[k].GetZ()};
      if (iTransformation)
        iTransformation->Apply(p, out);
      else
        std::copy(p, p + 3, out);
    }
  }
}

void KORFrFProfileMk2::ApplyTransformation(const KORMathTransformation* iTransformation,
                                           KORMathSetOfPoints* oPoints) const
{
  if (!oPoints)
    return;
  if (oPoints->GetNumberOfPoints() < _NbPoints)
    oPoints->SetNumberOfElements(_NbPoints);
  long index = 0;
  for (long i = 0; i < _NbSegments; ++i)
  {
    const KORFrFNurbsMultiForm* segment = SegmentAt(i);
    const KORMathPoint* poles = segment->GetControlPoints();
    for (long k = 0; k < segment->GetNumberOfCPs(); ++k)
      oPoints->SetPoint(FrFProfileMove(iTransformation, poles[k]), index++);
  }
}

void KORFrFProfileMk2::ApplyTransformation(const KORMathTransformation* iTransformation,
                                           KORMathSetOfPoints** oPointSets) const
{
  if (!oPointSets)
    return;
  for (long i = 0; i < _NbSegments; ++i)
  {
    const KORFrFNurbsMultiForm* segment = SegmentAt(i);
    const KORMathPoint* poles = segment->GetControlPoints();
    auto* set = new KORMathSetOfPoints(segment->GetNumberOfCPs());
    for (long k = 0; k < segment->GetNumberOfCPs(); ++k)
      set->SetPoint(FrFProfileMove(iTransformation, poles[k]), k);
    oPointSets[i] = set;
  }
}

void KORFrFProfileMk2::GetPoints(KORMathPoint* oPoints) const
{
  if (!oPoints)
    return;
  KORMathPoint* out = oPoints;
  for (long i = 0; i < _NbSegments; ++i)
  {
    const KORFrFNurbsMultiForm* segment = SegmentAt(i);
    out = std::copy_n(segment->GetControlPoints(), segment->GetNumberOfCPs(), out);
  }
}

void KORFrFProfileMk2::CollectPoints(KORMathSetOfPoints& oPoints) const
{
  oPoints.SetNumberOfElements(_NbPoints);
  ApplyTransformation(static_cast<const KORMathTransformation*>(nullptr), &oPoints);
}

KORFrFNurbsMultiForm* KORFrFProfileMk2::GetOneSegment(long iIndex) const
{
  if (iIndex < 0 || iIndex >= _NbSegments)
    return nullptr;
  return SegmentAt(iIndex);
}

KORCurve* KORFrFProfileMk2::GetOneCurve(long iIndex)
{
  if (iIndex < 0 || iIndex >= _NbCurves || _Curves.empty())
    return nullptr;
  return _Curves[static_cast<size_t>(iIndex)];
}

void KORFrFProfileMk2::SetCurves(KORCurve** iCurves, long iCount)
{
  const long count = iCurves ? std::max(iCount, 0L) : 0;
  _Curves.assign(iCurves, iCurves + count);
  _NbCurves = count;
}

void KORFrFProfileMk2::SetAxis(const KORMathAxis* iAxis)
{
  if (iAxis)
    _Axis = std::make_unique<KORMathAxis>(*iAxis);
}

long* KORFrFProfileMk2::GetTransfoIndex() const
{
  return _TransfoIndex.empty() ? nullptr : const_cast<long*>(_TransfoIndex.data());
}

void KORFrFProfileMk2::SetTransfoIndex(const long* iIndices)
{
  if (!iIndices)
    return;
  // Sized on the current point count: an appended segment has its indices too.
  _TransfoIndex.assign(iIndices, iIndices + _NbPoints);
}

void KORFrFProfileMk2::ComputeNbPts()
{
  _NbPoints = 0;
  for (long i = 0; i < _NbSegments; ++i)
    _NbPoints += SegmentAt(i)->GetNumberOfCPs();
}

void KORFrFProfileMk2::Append(KORNurbsCurve* iCurve)
{
  if (!iCurve)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORFrFProfile", "KORNurbsCurve");
  auto segment = std::make_unique<KORFrFNurbsMultiForm>(iCurve, nullptr);
  RemoveNurbsCurves();
  _NbPoints += segment->GetNumberOfCPs();
  _Segments->Append(segment.release());
  ++_NbSegments;
  BuildNurbsCurves();
}

void KORFrFProfileMk2::ChangeParametricSpace(KORCurve** iCurves, long iCount)
{
  SetCurves(iCurves, iCount);
  const long count = std::min(_NbCurves, _NbSegments);
  for (long i = 0; i < count; ++i)
  {
    const KORCurve* curve = _Curves[static_cast<size_t>(i)];
    if (!curve)
      continue;
    KORCrvLimits limits;
    curve->GetLimits(limits);
    SegmentAt(i)->ChangeParametricSpace(limits.GetLowParam(), limits.GetHighParam());
  }
  BuildNurbsCurves();
}

void KORFrFProfileMk2::ChangeOrientation(KORFrFCompositeCurve* iCurve)
{
  if (!iCurve)
    return;
  const long count = std::min(iCurve->GetNumberOfCurves(), _NbSegments);
  for (long i = 0; i < count; ++i)
    if (iCurve->GetOneCrvOrientation(i) == -1)
      SegmentAt(i)->Invert();
  BuildNurbsCurves();
}

void KORFrFProfileMk2::SetConvertProfileToCcv(KORConvertCcvToNurbs* iConverter)
{
  if (iConverter == _Converter.get())
    return;
  _Converter.reset(iConverter);
}

void KORFrFProfileMk2::SetTangency(KORFrFNurbsMultiForm** iTangents, long iCount)
{
  if (!iTangents)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "SetTangency", "KORFrFNurbsMultiForm");
  if (iCount < _NbSegments)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "NbTangents");
  // Each form pairs feet and tips pole by pole with its segment: checked before any is taken.
  for (long i = 0; i < _NbSegments; ++i)
  {
    const KORFrFNurbsMultiForm* form = iTangents[i];
    if (!form || form->GetNumberOfForms() < 2 || form->GetNumberOfCPsByForm() != SegmentAt(i)->GetNumberOfCPs())
      KORFrFRaise(0x20008, __FILE__, __LINE__, "NbTangents");
  }
  _TangentForms.resize(static_cast<size_t>(_NbSegments));
  for (long i = 0; i < _NbSegments; ++i)
    _TangentForms[static_cast<size_t>(i)].reset(iTangents[i]);
}

void KORFrFProfileMk2::SetTangency(const KORMathVector* iTangent)
{
  if (!iTangent)
    return;
  _TangentVector = std::make_unique<KORMathVector>(*iTangent);
}

long KORFrFProfileMk2::GetNumberOfTangents() const
{
  return !_TangentForms.empty() || _TangentVector ? _NbPoints : 0;
}

unsigned char KORFrFProfileMk2::GetTangents(double* oDirections) const
{
  if (!oDirections || (_TangentForms.empty() && !_TangentVector))
    return 0;
  double* out = oDirections;
  if (_TangentVector)
  {
    for (long k = 0; k < _NbPoints; ++k)
    {
      *out++ = _TangentVector->GetX();
      *out++ = _TangentVector->GetY();
      *out++ = _TangentVector->GetZ();
    }
    return 1;
  }
  for (long i = 0; i < _NbSegments; ++i)
  {
    const KORFrFNurbsMultiForm& form = *_TangentForms[static_cast<size_t>(i)];
    const long count = SegmentAt(i)->GetNumberOfCPs();
    for (long k = 1; k <= count; ++k)
    {
      KORMathVector direction = form.GetOneControlPoint(k, 2) - form.GetOneControlPoint(k, 1);
      direction.Normalize();
      *out++ = direction.GetX();
      *out++ = direction.GetY();
      *out++ = direction.GetZ();
    }
  }
  return 1;
}

void KORFrFProfileMk2::GetTangents(KORMathPoint* oFeet, KORMathPoint* oTips) const
{
  if (!oFeet || !oTips)
    return;
  if (!_TangentForms.empty())
  {
    long index = 0;
    for (long i = 0; i < _NbSegments; ++i)
    {
      const KORFrFNurbsMultiForm& form = *_TangentForms[static_cast<size_t>(i)];
      for (long k = 1; k <= SegmentAt(i)->GetNumberOfCPs(); ++k, ++index)
      {
        oFeet[index] = form.GetOneControlPoint(k, 1);
        oTips[index] = form.GetOneControlPoint(k, 2);
      }
    }
    return;
  }
  if (!_TangentVector)
    return;
  GetPoints(oFeet);
  for (long k = 0; k < _NbPoints; ++k)
    oTips[k] = oFeet[k] + *_TangentVector;
}

void KORFrFProfileMk2::GetTangents(KORMathLine* oLines) const
{
  if (!oLines || (_TangentForms.empty() && !_TangentVector))
    return;
  std::vector<KORMathPoint> feet(static_cast<size_t>(_NbPoints));
  std::vector<KORMathPoint> tips(static_cast<size_t>(_NbPoints));
  GetTangents(feet.data(), tips.data());
  for (long k = 0; k < _NbPoints; ++k)
  {
    const size_t at = static_cast<size_t>(k);
    oLines[k] = _TangentForms.empty() ? KORMathLine(feet[at], *_TangentVector) : KORMathLine(feet[at], tips[at]);
  }
}

void KORFrFProfileMk2::SetBreakInfo(const KORBreakInfo* iBreaks, long iCount)
{
  const long count = iBreaks ? std::max(iCount, 0L) : 0;
  // Copied first: the records given may be this profile's own array.
  const std::vector<KORBreakInfo> given(iBreaks, iBreaks + count);
  if (count > static_cast<long>(_BreakInfos.size()))
    _BreakInfos.assign(static_cast<size_t>(count), KORBreakInfo());
  std::copy(given.begin(), given.end(), _BreakInfos.begin());
  _NbBreakInfos = count;
}

void KORFrFProfileMk2::GetBreakInfo(KORBreakInfo*& oBreaks, long& oCount) const
{
  oBreaks = _BreakInfos.empty() ? nullptr : const_cast<KORBreakInfo*>(_BreakInfos.data());
  oCount = _NbBreakInfos;
}
