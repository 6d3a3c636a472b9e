#ifndef KORExtractTangentCommon_h
#define KORExtractTangentCommon_h

#include "KORExtractTangentResult.h"

class KORCurve;
class KORGeoFactory;
class KORPointOnCurve;
class KORTOVOperator;

// What both tangent extractions share: the curve and the limit points they reference, the chains of
// results with their iteration, the checks before a run and the points handed out.

// A chain of results, newest first, read by Beginning and Next.
class KORExtractTangentChain
{
public:
  KORExtractTangentChain() = default;
  KORExtractTangentChain(const KORExtractTangentChain&) = delete;
  KORExtractTangentChain& operator=(const KORExtractTangentChain&) = delete;
  ~KORExtractTangentChain() { Clear(); }

  void Clear();
  // Raises the host's resource error 0x20001 when no node can be had.
  template <class Payload>
  void Add(const Payload& iPayload);
  // Drops the newest result.
  void RemoveHead();
  long GetCount() const { return _count; }
  void Beginning() { _current = nullptr; _started = false; }
  unsigned char Next();
  const KORExtractTangentResult* GetCurrent() const { return _current; }

private:
  void Push(KORExtractTangentResult* iNode);

  KORExtractTangentResult* _head = nullptr;
  KORExtractTangentResult* _current = nullptr;
  bool _started = false;
  long _count = 0;
};

// The curve and the two points between which it is searched, each referenced while held.
class KORExtractTangentInputs
{
public:
  KORExtractTangentInputs(KORCurve* iCurve, KORPointOnCurve* iStart, KORPointOnCurve* iEnd);
  KORExtractTangentInputs(const KORExtractTangentInputs&) = delete;
  KORExtractTangentInputs& operator=(const KORExtractTangentInputs&) = delete;
  ~KORExtractTangentInputs();

  void SetCurve(KORCurve* iCurve);
  void SetLimits(KORPointOnCurve* iStart, KORPointOnCurve* iEnd);
  KORCurve* GetCurve() const { return _curve; }
  // Raises 0x2000b (iOperator) when an input was set to null, 0x20002 when a limit point is on another
  // curve, 0x20003 when the end comes before the start.
  void Check(const char* iOperator) const;
  void GetParams(KORCrvParam& oStart, KORCrvParam& oEnd) const;
  // The start or end point itself when the point at iParam lies within the resolution of it, else a new
  // point of the factory.
  KORPointOnCurve* PointAt(KORGeoFactory* iFactory, const KORCrvParam& iParam) const;

private:
  KORCurve* _curve;
  KORPointOnCurve* _start;
  KORPointOnCurve* _end;
};

// One log-book line of a call: the indent, the operator's identifier, the text.
void KORExtractTangentLog(const KORTOVOperator& iOperator, const char* iIndent, const char* iText);

// The logged readings of a chain: its count ("   " indent), Beginning and Next ("    " indent).
long KORExtractTangentCount(const KORTOVOperator& iOperator, const KORExtractTangentChain& iChain, const char* iText);
void KORExtractTangentBeginning(const KORTOVOperator& iOperator, KORExtractTangentChain& ioChain, const char* iText);
unsigned char KORExtractTangentNext(const KORTOVOperator& iOperator, KORExtractTangentChain& ioChain,
                                    const char* iText);

// GetPointOnCurve of either operator: the log-book lines around the point of the current result, and
// 0x20005 without a current result.
KORPointOnCurve* KORExtractTangentPointOnCurve(const KORTOVOperator& iOperator, const KORExtractTangentInputs& iInputs,
                                               const KORExtractTangentChain& iPoints);

template <class Payload>
void KORExtractTangentChain::Add(const Payload& iPayload)
{
  Push(new KORExtractTangentResult(iPayload));
}

#endif
