#ifndef KORFrFOperatorResult_h
#define KORFrFOperatorResult_h

// Base of the chained results of the blend, fill and sweep operators. A result is destroyed through
// its own derived type.
class KORFrFOperatorResult
{
public:
  explicit KORFrFOperatorResult(KORFrFOperatorResult* iNext = nullptr) : _next(iNext) {}

  virtual KORFrFOperatorResult* GetNext() const { return _next; }
  virtual void SetNext(KORFrFOperatorResult* iNext) { _next = iNext; }

protected:
  ~KORFrFOperatorResult() = default;

private:
  KORFrFOperatorResult* _next;
};

#endif
