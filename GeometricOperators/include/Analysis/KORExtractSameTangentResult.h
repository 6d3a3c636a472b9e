#ifndef KORExtractSameTangentResult_h
#define KORExtractSameTangentResult_h

#include "KORCrvParam.h"
#include "KOROperatorResult.h"

// A point of a curve whose tangent is parallel to the direction searched: its parameter.
class KORExtractSameTangentResult : public KOROperatorResult
{
public:
  explicit KORExtractSameTangentResult(KOROperatorResult* iNext = nullptr) : KOROperatorResult(iNext) {}
  explicit KORExtractSameTangentResult(const KORCrvParam& iParam) : _param(iParam) {}
  // A copy keeps the link of its source.
  KORExtractSameTangentResult(const KORExtractSameTangentResult&) = default;

  // Appends ioNode at the tail of the chain that starts at this node and returns this node.
  KORExtractSameTangentResult* Add(KORExtractSameTangentResult*& ioNode)
  {
    ioNode->SetNext(nullptr);
    KOROperatorResult* tail = this;
    while (tail->GetNext())
      tail = tail->GetNext();
    tail->SetNext(ioNode);
    return this;
  }

  const KORCrvParam& GetParam() const { return _param; }
  KORCrvParam& GetParam() { return _param; }
  void SetParam(const KORCrvParam& iParam) { _param = iParam; }

private:
  KORCrvParam _param;
};

#endif
