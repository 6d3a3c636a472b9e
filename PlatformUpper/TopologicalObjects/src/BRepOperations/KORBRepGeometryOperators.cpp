#include "KORSkinOperator.h"
#include "KORVertexOperator.h"
#include "KORWireOperator.h"

#include "KORBRepBody.h"
#include "KORBRepEdge.h"
#include "KORBRepVertex.h"
#include "KORBRepJournal.h"
#include "KORBRepMakers.h"
#include "KORCrvEvalCommand.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORLine.h"
#include "KORMathPoint.h"
#include "KORPlane.h"
#include "KORPoint.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"

#include <cmath>

namespace
{
// The result not handed over is released with its operator.
void KORBRepDropResult(KORBRepBody*& ioResult)
{
  if (ioResult)
    ioResult->Release();
  ioResult = nullptr;
}

KORBRepBody* KORBRepHandOver(KORBRepBody*& ioResult)
{
  KORBRepBody* result = ioResult;
  ioResult = nullptr;
  return result;
}
} // namespace

KORVertexOperator::KORVertexOperator(KORBRepFactory& iFactory, const KORPoint* iPoint, KORTOVJournalList* iJournal)
  : _factory(iFactory), _point(iPoint), _journal(iJournal)
{
}

KORVertexOperator::~KORVertexOperator() { KORBRepDropResult(_result); }

void KORVertexOperator::Run()
{
  if (!_point)
    KORBRepRaiseInput("KORVertexOperator", "a point");
  KORMathPoint point;
  _point->GetMathPoint(point);
  KORBRepBody* body = KORBRepMakers::MakeVertex(_factory, point, _journal);
  KORBRepDropResult(_result);
  _result = body;
}

KORBRepBody* KORVertexOperator::GetResult() { return KORBRepHandOver(_result); }

KORWireOperator::KORWireOperator(KORBRepFactory& iFactory, const KORLine* iLine, KORTOVJournalList* iJournal)
  : _factory(iFactory), _line(iLine), _journal(iJournal)
{
}

KORWireOperator::~KORWireOperator() { KORBRepDropResult(_result); }

KORWireOperator::KORWireOperator(KORBRepFactory& iFactory, const KORCell* iEdge, KORTOVJournalList* iJournal)
  : _factory(iFactory), _edge(iEdge), _journal(iJournal)
{
}

void KORWireOperator::Run()
{
  if (_edge)
  {
    const KORBRepEdge* edge = KORBRepBody::EdgeFrom(_edge);
    if (!edge || edge->IsNull())
      KORBRepRaiseInput("KORWireOperator", "an edge of the B-rep");
    KORBRepBody* body = KORBRepMakers::MakeEdgeWire(_factory, edge->GetBRepVertex(1)->GetPoint(),
                                                    edge->GetBRepVertex(-1)->GetPoint(), edge->GetCurve(), _journal);
    KORBRepDropResult(_result);
    _result = body;
    return;
  }
  if (!_line)
    KORBRepRaiseInput("KORWireOperator", "a line");
  KORCrvLimits limits;
  _line->GetLimits(limits);
  KORCrvParam low, high;
  limits.GetExtremities(low, high);
  KORMathPoint start, end;
  _line->Eval(low, KORCrvEvalCommand::EvalPoint, &start, nullptr, nullptr, nullptr);
  _line->Eval(high, KORCrvEvalCommand::EvalPoint, &end, nullptr, nullptr, nullptr);
  KORBRepBody* body = KORBRepMakers::MakeWire(_factory, {start, end}, _journal);
  KORBRepDropResult(_result);
  _result = body;
}

KORBRepBody* KORWireOperator::GetResult() { return KORBRepHandOver(_result); }

KORSkinOperator::KORSkinOperator(KORBRepFactory& iFactory, const KORPlane* iPlane, KORTOVJournalList* iJournal)
  : _factory(iFactory), _plane(iPlane), _journal(iJournal)
{
}

KORSkinOperator::~KORSkinOperator() { KORBRepDropResult(_result); }

void KORSkinOperator::Run()
{
  if (!_plane)
    KORBRepRaiseInput("KORSkinOperator", "a plane");
  KORSurLimits limits;
  _plane->GetLimits(limits);
  double uLow = 0., vLow = 0., uHigh = 0., vHigh = 0.;
  limits.GetExtremities(uLow, vLow, uHigh, vHigh);
  if (!std::isfinite(uLow) || !std::isfinite(vLow) || !std::isfinite(uHigh) || !std::isfinite(vHigh) ||
      !(uLow < uHigh) || !(vLow < vHigh))
    KORBRepRaiseInput("KORSkinOperator", "finite limits bounding an area");
  auto at = [&](double iU, double iV) {
    KORSurParam param;
    _plane->CreateParam(iU, iV, param);
    KORMathPoint point;
    _plane->EvalPoint(param, point);
    return point;
  };
  const KORMathPoint origin = at(uLow, vLow);
  const KORMathPoint alongU = at(uHigh, vLow);
  const KORMathPoint alongV = at(uLow, vHigh);
  KORBRepBody* body = KORBRepMakers::MakeSkin(_factory, origin, alongU - origin, alongV - origin, _journal);
  KORBRepDropResult(_result);
  _result = body;
}

KORBRepBody* KORSkinOperator::GetResult() { return KORBRepHandOver(_result); }
