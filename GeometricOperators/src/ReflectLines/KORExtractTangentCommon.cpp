#include "KORExtractTangentCommon.h"

#include "KORCurve.h"
#include "KORCurvePointAt.h"
#include "KORError.h"
#include "KORGeoFactory.h"
#include "KORGeoOpeThrow.h"
#include "KORMathPoint.h"
#include "KORPointOnCurve.h"
#include "KORTOVLogBook.h"
#include "KORTOVLogItems.h"
#include "KORTOVOperator.h"
#include "KORTOVOutput.h"
#include "ParameterPlane/KORParameterPlaneLogItem.h"

#include <new>

void KORExtractTangentChain::Clear()
{
  Destroy(_head);
  _head = _current = nullptr;
  _started = false;
  _count = 0;
}

void KORExtractTangentChain::Push(KORExtractTangentResult* iNode)
{
  if (!iNode)
    KORResourceError(0x20001).Throw(__FILE__, __LINE__);
  _head = static_cast<KORExtractTangentResult*>(::Add(_head, iNode));
  ++_count;
}

void KORExtractTangentChain::RemoveHead()
{
  if (!_head)
    return;
  KORExtractTangentResult* head = _head;
  _head = head->Next();
  delete head;
  --_count;
  Beginning();
}

unsigned char KORExtractTangentChain::Next()
{
  _current = _started ? (_current ? _current->Next() : nullptr) : _head;
  _started = true;
  return _current ? 1 : 0;
}

KORExtractTangentInputs::KORExtractTangentInputs(KORCurve* iCurve, KORPointOnCurve* iStart, KORPointOnCurve* iEnd)
  : _curve(nullptr), _start(nullptr), _end(nullptr)
{
  SetCurve(iCurve);
  SetLimits(iStart, iEnd);
}

KORExtractTangentInputs::~KORExtractTangentInputs()
{
  SetCurve(nullptr);
  SetLimits(nullptr, nullptr);
}

namespace
{
// Takes a reference on the new object before the old one goes, so that giving the same object works.
template <class Object>
void ReplaceHeld(Object*& ioHeld, Object* iNew)
{
  if (iNew)
    iNew->AddRef();
  if (ioHeld)
    ioHeld->Release();
  ioHeld = iNew;
}
} // namespace

void KORExtractTangentInputs::SetCurve(KORCurve* iCurve) { ReplaceHeld(_curve, iCurve); }

void KORExtractTangentInputs::SetLimits(KORPointOnCurve* iStart, KORPointOnCurve* iEnd)
{
  ReplaceHeld(_start, iStart);
  ReplaceHeld(_end, iEnd);
}

void KORExtractTangentInputs::Check(const char* iOperator) const
{
  if (!_curve || !_start || !_end)
    KORGeoOpeThrowInputError(0x2000b, iOperator, "KORCurve, KORPointOnCurve");
  if (_start->GetCurve() != _curve || _end->GetCurve() != _curve)
    KORGeoOpeThrowInputError(0x20002, "KORCurve", "KORPointOnCurve");
  KORCrvParam start, end;
  GetParams(start, end);
  if (end.GetParam() < start.GetParam())
    KORGeoOpeThrowInputError(0x20003);
}

void KORExtractTangentInputs::GetParams(KORCrvParam& oStart, KORCrvParam& oEnd) const
{
  _start->GetParam(oStart);
  _end->GetParam(oEnd);
}

KORPointOnCurve* KORExtractTangentInputs::PointAt(KORGeoFactory* iFactory, const KORCrvParam& iParam) const
{
  KORCrvParam start, end;
  GetParams(start, end);
  const KORMathPoint point = KORPointAt(_curve, iParam);
  const double resolution = iFactory->GetResolution();
  if (point.DistanceTo(KORPointAt(_curve, start)) < resolution)
    return _start;
  if (point.DistanceTo(KORPointAt(_curve, end)) < resolution)
    return _end;
  return iFactory->CreatePointOnCurve(iParam, _curve);
}

namespace
{
const char* OperatorIdText(const KORTOVOperator& iOperator)
{
  const KORString* id = iOperator.GetOperatorId();
  return id ? id->CastToCharPtr() : "NULL";
}
} // namespace

void KORExtractTangentLog(const KORTOVOperator& iOperator, const char* iIndent, const char* iText)
{
  KORTOVLogBook::GetStream() << iIndent << OperatorIdText(iOperator) << iText << "\n";
}

long KORExtractTangentCount(const KORTOVOperator& iOperator, const KORExtractTangentChain& iChain, const char* iText)
{
  KORParameterPlaneLogItem item;
  if (item.Opened())
    KORExtractTangentLog(iOperator, "   ", iText);
  return iChain.GetCount();
}

void KORExtractTangentBeginning(const KORTOVOperator& iOperator, KORExtractTangentChain& ioChain, const char* iText)
{
  KORParameterPlaneLogItem item;
  if (item.Opened())
    KORExtractTangentLog(iOperator, "    ", iText);
  ioChain.Beginning();
}

unsigned char KORExtractTangentNext(const KORTOVOperator& iOperator, KORExtractTangentChain& ioChain, const char* iText)
{
  KORParameterPlaneLogItem item;
  if (item.Opened())
    KORExtractTangentLog(iOperator, "    ", iText);
  return ioChain.Next();
}

KORPointOnCurve* KORExtractTangentPointOnCurve(const KORTOVOperator& iOperator, const KORExtractTangentInputs& iInputs,
                                               const KORExtractTangentChain& iPoints)
{
  KORParameterPlaneLogItem item;
  KORString name;
  if (item.Opened())
  {
    name = KORTOVDeclarItem("KORPointOnCurve");
    const KORString curve = KORTOVInitItem(iInputs.GetCurve(), nullptr);
    KORTOVLogBook::GetStream() << "   " << name.CastToCharPtr() << "= " << OperatorIdText(iOperator)
                               << "->GetPointOnCurve(" << curve.CastToCharPtr() << ");" << "\n";
  }
  const KORExtractTangentResult* current = iPoints.GetCurrent();
  if (!current)
    KORGeoOpeThrowInputError(0x20005, "NextPoint", "GetPointOnCurve");
  KORPointOnCurve* point = iInputs.PointAt(iOperator.GetFactory(), current->GetParam());
  if (item.Opened())
    KORTOVStoreItem(point, name);
  return point;
}
