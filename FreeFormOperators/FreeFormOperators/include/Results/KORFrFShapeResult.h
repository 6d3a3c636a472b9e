#ifndef KORFrFShapeResult_h
#define KORFrFShapeResult_h

// The result of a shape evaluation; kind 1 is the multiform result.
class KORFrFShapeResult
{
public:
  virtual ~KORFrFShapeResult() = default;
  virtual long GetType() const = 0;
  virtual void Add(KORFrFShapeResult* iOther) = 0;
};

#endif
