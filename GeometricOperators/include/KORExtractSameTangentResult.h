#ifndef KORExtractSameTangentResult_h
#define KORExtractSameTangentResult_h

#include "KORCrvParam.h"
#include "KOROperatorResult.h"

// A point of a curve whose tangent is parallel to the direction searched: its parameter.
class KORExtractSameTangentResult : public KOROperatorResult
{
public:
  explicit KORExtractSameTangentResult(KOROperatorResult* iNext = nullptr) : KOROperatorResult(iNext) {}

  // Puts ioNode in front of this node and returns it.
  KORExtractSameTangentResult* Add(KORExtractSameTangentResult*& ioNode)
  {
    ioNode->SetNext(this);
    return ioNode;
  }

  const KORCrvParam& GetParam() const { return _param; }
  KORCrvParam& GetParam() { return _param; }
  void SetParam(const KORCrvParam& iParam) { _param = iParam; }

private:
  KORCrvParam _param;
};

#endif
