#include "KORTangentLineOperator.h"

#include "KORCrvLimits.h"
#include "KORCrvParamPairResult.h"
#include "KORGeoFactory.h"
#include "KORGeoOpeThrow.h"
#include "KORLine.h"
#include "KORMathVector2D.h"
#include "KORPLine.h"
#include "KORParameterPlaneLogItem.h"
#include "KORSurParam.h"
#include "KORSurface.h"
#include "KORTangentLinePCrvPCrv.h"
#include "KORTangentLinePtPCrv.h"
#include "Frame/KORCurveEvaluation.h"
#include "Frame/KORSurfaceEvaluation.h"

template <class Public>
KORTangentLineOperator<Public>::KORTangentLineOperator(KORGeoFactory* iFactory) : Public(iFactory)
{
}

template <class Public>
KORTangentLineOperator<Public>::~KORTangentLineOperator()
{
  Destroy(_results);
}

template <class Public>
int KORTangentLineOperator<Public>::Run()
{
  const KORParameterPlaneLogItem item;
  item.LogCall("    ", LogId(), "->Run();");
  Destroy(_results);
  _results = _current = nullptr;
  _count = 0;
  _singular = 0;
  _seen.clear();
  Compute();
  _current = nullptr;
  return 0;
}

template <class Public>
long KORTangentLineOperator<Public>::GetNumberOfTangentLines() const
{
  const KORParameterPlaneLogItem item;
  item.LogCall("   ", LogId(), "->GetNumberOfTangentLines ();");
  return _count;
}

template <class Public>
void KORTangentLineOperator<Public>::BeginningTangentLine()
{
  const KORParameterPlaneLogItem item;
  item.LogCall("    ", LogId(), "->BeginningTangentLine();");
  _current = nullptr;
}

template <class Public>
unsigned char KORTangentLineOperator<Public>::NextTangentLine()
{
  const KORParameterPlaneLogItem item;
  item.LogCall("    ", LogId(), "->NextTangentLine();");
  _current = static_cast<KORCrvParamPairResult*>(_current ? _current->GetNext() : _results);
  return _current ? 1 : 0;
}

template <class Public>
void KORTangentLineOperator<Public>::Store(const KORCrvParam& iFirst, const KORCrvParam& iSecond,
                                           const KORMathPoint& iA, const KORMathPoint& iB)
{
  const double tolerance = Resolution();
  for (std::size_t k = 0; k + 1 < _seen.size(); k += 2)
    if (_seen[k].DistanceTo(iA) <= tolerance && _seen[k + 1].DistanceTo(iB) <= tolerance)
      return;
  _seen.push_back(iA);
  _seen.push_back(iB);
  ++_count;
  KORInsertByFirstParam(_results, new KORCrvParamPairResult(iFirst, iSecond));
}

template <class Public>
const KORCrvParamPairResult& KORTangentLineOperator<Public>::Current(const char* iGetter) const
{
  if (!_current)
    KORGeoOpeThrowInputError(0x20005, "NextTangentLine", iGetter);
  return *_current;
}

template <class Public>
double KORTangentLineOperator<Public>::Resolution() const
{
  return this->GetFactory()->GetResolution();
}

template <class Public>
KORPLine* KORTangentLineOperator<Public>::PLine() const
{
  Current("GetPLine");
  KORSurParam start, end, contact;
  KORMathVector2D tangent;
  KORSurface* surface = nullptr;
  CurrentLine(start, end, contact, tangent, surface);
  // Ends that are one point give no direction: the line runs along the tangent instead.
  if (KORSurfacePointAt(*surface, start).DistanceTo(KORSurfacePointAt(*surface, end)) < Resolution())
  {
    double u, v;
    contact.GetParams(u, v);
    surface->CreateParam(u - tangent.GetX(), v - tangent.GetY(), start);
    surface->CreateParam(u + tangent.GetX(), v + tangent.GetY(), end);
  }
  return this->GetFactory()->CreatePLine(start, end, surface);
}

template <class Public>
KORPLine* KORTangentLineOperator<Public>::GetPLine() const
{
  const KORParameterPlaneLogItem item;
  KORPLine* line = PLine();
  item.LogGetter(line, "KORPLine", LogId(), "->GetPLine(");
  return line;
}

template <class Public>
KORLine* KORTangentLineOperator<Public>::Get3DLine() const
{
  const KORParameterPlaneLogItem item;
  const KORPLine* pLine = PLine();
  KORCrvLimits limits;
  pLine->GetLimits(limits);
  KORCrvParam start, end;
  limits.GetExtremities(start, end);
  KORLine* line = this->GetFactory()->CreateLine(KORPointAt(pLine, start), KORPointAt(pLine, end));
  item.LogGetter(line, "KORLine", LogId(), "->Get3DLine(");
  return line;
}

template class KORTangentLineOperator<KORTangentLinePCrvPCrv>;
template class KORTangentLineOperator<KORTangentLinePtPCrv>;
